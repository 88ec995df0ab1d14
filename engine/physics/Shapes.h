#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

enum class ShapeType : uint8_t { Sphere, Box, Capsule };

// A collider's shape in world space. Physics caches one per collider and refreshes it when the
// collider's pose or parameters change.
struct WorldShape {
    ShapeType type = ShapeType::Sphere;
    glm::vec3 center{0.0f};
    // Box: its unit axes. Capsule: axis[0] is the unit direction of the core segment.
    glm::vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Box: half extents. Capsule: half.x is half the core segment's length.
    glm::vec3 half{0.0f};
    float radius = 0.0f;       // sphere and capsule
    float boundRadius = 0.0f;  // of a sphere around center that holds the shape
    glm::vec3 min{0.0f}, max{0.0f};

    static WorldShape Sphere(const glm::vec3& center, float radius);
    static WorldShape Box(const glm::vec3& center, const glm::quat& rotation,
                          const glm::vec3& half);
    static WorldShape Capsule(const glm::vec3& center, const glm::vec3& direction,
                              float halfSegment, float radius);
};

// Where a ray or a sweep first touched a shape: distance along the unit direction, the touching
// point and the shape's outward normal there.
struct ShapeHit {
    float distance = 0.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

// An oriented box given by centre, unit axes and half extents (the moving shape of a box cast).
struct OrientedBox {
    glm::vec3 center{0.0f};
    glm::vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    glm::vec3 half{0.0f};
};

namespace Shapes {

// Touching counts as overlapping.
bool Overlap(const WorldShape& a, const WorldShape& b);
glm::vec3 ClosestPoint(const WorldShape& s, const glm::vec3& p);
// True when p is inside or on the shape.
bool Contains(const WorldShape& s, const glm::vec3& p);

// A ray from inside a shape does not hit it. dir must be unit length.
bool Raycast(const WorldShape& s, const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
             ShapeHit& hit);
// The box moved along dir (unit) up to maxDistance: the first contact with s. A shape the box
// already overlaps at the start is not hit.
bool BoxSweep(const OrientedBox& box, const glm::vec3& dir, float maxDistance, const WorldShape& s,
              ShapeHit& hit);

// Squared distances between cores, exposed for tests.
float SegmentSegmentDistanceSq(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                               const glm::vec3& q2);
// From the segment a-b, both in the box's own frame, to the box [-half, half].
float SegmentBoxDistanceSq(const glm::vec3& a, const glm::vec3& b, const glm::vec3& half,
                           float* atParam = nullptr);

}  // namespace Shapes
}  // namespace Engine

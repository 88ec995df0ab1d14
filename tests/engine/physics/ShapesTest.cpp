/*
 * Checks the overlap, distance, raycast and sweep functions for spheres, boxes and capsules in two
 * ways. Tables of hand-worked cases pin down boundaries and hit values, while random shapes are
 * compared with slow references: dense sampling, alternating projection, and marching with
 * bisection. Fixed seeds make the random cases repeat from run to run. The references have limited
 * resolution, so a step count and the tolerance that goes with it must change together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Shapes.h"
#include "engine/util/Random.h"

namespace Engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Four random components make a rotation once scaled to length 1. A quaternion too close to zero
// has no usable direction and becomes the identity.
glm::quat RandomRotation(Random& rng) {
    glm::quat q(rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f),
                rng.Range(-1.0f, 1.0f));
    return glm::length(q) < 1e-3f ? glm::quat(1, 0, 0, 0) : glm::normalize(q);
}

glm::vec3 RandomPoint(Random& rng, float extent) {
    return {rng.Range(-extent, extent), rng.Range(-extent, extent), rng.Range(-extent, extent)};
}

WorldShape RandomShape(Random& rng, float extent) {
    glm::vec3 c = RandomPoint(rng, extent);
    switch (rng.Range(0, 3)) {
        case 0:
            return WorldShape::Sphere(c, rng.Range(0.1f, 1.0f));
        case 1:
            return WorldShape::Box(
                c, RandomRotation(rng),
                {rng.Range(0.1f, 1.0f), rng.Range(0.1f, 1.0f), rng.Range(0.1f, 1.0f)});
        // Takes all remaining values. The number after the axis is half the length of the core
        // segment, without the round ends.
        default:
            return WorldShape::Capsule(c, RandomRotation(rng) * glm::vec3(0, 1, 0),
                                       rng.Range(0.0f, 1.0f), rng.Range(0.1f, 0.6f));
    }
}

// The bounds must shift along with the centre, or they would still describe the old place. A pure
// shift changes neither size nor rotation, so nothing else needs recomputing.
WorldShape Moved(const WorldShape& s, const glm::vec3& by) {
    WorldShape m = s;
    m.center += by;
    m.min += by;
    m.max += by;
    return m;
}

TEST(Shapes, OverlapCasesAtTheBoundary) {
    glm::quat turn45 = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    float diag = std::sqrt(2.0f) * 0.5f;  // half diagonal of a unit square
    struct Case {
        const char* name;
        WorldShape a, b;
        bool overlap;
    };
    // Touching counts as overlap. The sphere at (1.4, 1.4) is only 0.4 past the box on x and z,
    // but 0.566 from its corner, more than the radius 0.5, so comparing axis by axis would wrongly
    // accept it. The capsule across the edge passes that edge at 0.3 * sqrt(2) = 0.424, within its
    // radius. In the corner gap case the boxes reach 0.707 and 0.5 along x, which leaves 0.01
    // between them.
    const Case cases[] = {
        {"spheres touching", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({2, 0, 0}, 1),
         true},
        {"spheres apart", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({2.001f, 0, 0}, 1),
         false},
        {"sphere near box corner, outside", WorldShape::Sphere({1.4f, 0, 1.4f}, 0.5f),
         WorldShape::Box({0, 0, 0}, glm::quat(1, 0, 0, 0), {1, 1, 1}), false},
        {"sphere on box face", WorldShape::Sphere({1.5f, 0, 0}, 0.5f),
         WorldShape::Box({0, 0, 0}, glm::quat(1, 0, 0, 0), {1, 1, 1}), true},
        {"sphere against turned box corner", WorldShape::Sphere({diag + 0.29f, 0, 0}, 0.3f),
         WorldShape::Box({0, 0, 0}, turn45, {0.5f, 0.5f, 0.5f}), true},
        {"sphere clear of turned box corner", WorldShape::Sphere({diag + 0.31f, 0, 0}, 0.3f),
         WorldShape::Box({0, 0, 0}, turn45, {0.5f, 0.5f, 0.5f}), false},
        {"boxes edge to edge, turned", WorldShape::Box({0, 0, 0}, turn45, {0.5f, 0.5f, 0.5f}),
         WorldShape::Box({2 * diag - 0.01f, 0, 0}, turn45, {0.5f, 0.5f, 0.5f}), true},
        {"boxes corner gap, turned", WorldShape::Box({0, 0, 0}, turn45, {0.5f, 0.5f, 0.5f}),
         WorldShape::Box({diag + 0.51f, 0, 0}, glm::quat(1, 0, 0, 0), {0.5f, 0.5f, 0.5f}), false},
        {"capsule end over sphere", WorldShape::Capsule({0, 0, 0}, {0, 1, 0}, 1, 0.5f),
         WorldShape::Sphere({0, 1.99f, 0}, 0.5f), true},
        {"capsule beside box", WorldShape::Capsule({1.6f, 0, 0}, {0, 1, 0}, 1, 0.5f),
         WorldShape::Box({0, 0, 0}, glm::quat(1, 0, 0, 0), {1, 1, 1}), false},
        {"capsule across box edge", WorldShape::Capsule({1.3f, 1.3f, 0}, {1, -1, 0}, 1, 0.5f),
         WorldShape::Box({0, 0, 0}, glm::quat(1, 0, 0, 0), {1, 1, 1}), true},
        {"parallel capsules apart", WorldShape::Capsule({0, 0, 0}, {0, 1, 0}, 1, 0.5f),
         WorldShape::Capsule({1.01f, 0.5f, 0}, {0, 1, 0}, 1, 0.5f), false},
        {"crossed capsules", WorldShape::Capsule({0, 0, 0}, {1, 0, 0}, 1, 0.2f),
         WorldShape::Capsule({0, 0.39f, 0}, {0, 0, 1}, 1, 0.2f), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shapes::Overlap(c.a, c.b), c.overlap) << c.name;
        EXPECT_EQ(Shapes::Overlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

// A segment's distance to a box against dense sampling of the segment.
TEST(Shapes, SegmentBoxDistanceMatchesSampling) {
    Random rng(11);
    glm::vec3 half(0.7f, 0.4f, 1.1f);
    for (int k = 0; k < 300; ++k) {
        glm::vec3 a = RandomPoint(rng, 3), b = RandomPoint(rng, 3);
        float sampled = kInf;
        for (int i = 0; i <= 4000; ++i) {
            glm::vec3 p = a + (b - a) * (static_cast<float>(i) / 4000.0f);
            // Clamping to the half sizes gives the closest point of a box centred on the origin,
            // or the point itself when it lies inside.
            glm::vec3 q = glm::clamp(p, -half, half);
            sampled = std::min(sampled, glm::dot(p - q, p - q));
        }
        // A segment can be about 10.4 long, so samples lie at most 0.0026 apart and one is within
        // 0.0013 of the true closest point, which 2e-3 covers. Roots are taken so that the
        // tolerance applies to distances, not squares.
        EXPECT_NEAR(std::sqrt(Shapes::SegmentBoxDistanceSq(a, b, half)), std::sqrt(sampled), 2e-3f);
    }
}

// Overlap decisions agree with sampling the closest distance between the two shapes' cores.
TEST(Shapes, OverlapAgreesWithClosestPointIteration) {
    Random rng(5);
    int disagreements = 0;
    for (int k = 0; k < 2000; ++k) {
        WorldShape a = RandomShape(rng, 1.5f), b = RandomShape(rng, 1.5f);
        // Alternating projections converge to a pair of closest points of two convex sets.
        glm::vec3 p = a.center;
        float gap = 0.0f;
        for (int i = 0; i < 400; ++i) {
            glm::vec3 q = Shapes::ClosestPoint(b, p);
            p = Shapes::ClosestPoint(a, q);
            gap = glm::length(p - q);
        }
        if (gap < 1e-3f && gap > 0.0f) continue;  // too close to call by iteration
        // p is a point of a, so finding it in b as well proves an overlap. A gap of 1e-3 or more
        // after the iteration counts as apart.
        if (Shapes::Overlap(a, b) != (gap == 0.0f || Shapes::Contains(b, p))) ++disagreements;
    }
    EXPECT_EQ(disagreements, 0);
}

TEST(Shapes, RaycastHitsSurfaceWithOutwardNormal) {
    struct Case {
        const char* name;
        WorldShape shape;
        glm::vec3 origin, dir;
        bool hit;
        float distance;
        glm::vec3 normal;
    };
    // A quarter turn about z swaps the box's x and y sizes, so half size 2 faces the ray and the
    // surface lies at 5 - 2 = 3.
    glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    // Distances run to the surface: the capsule's cap lies at 3 - 1 - 0.5 = 1.5. The missed
    // capsule ends at height 1.5, below the ray at height 2.
    const Case cases[] = {
        {"sphere", WorldShape::Sphere({0, 0, 5}, 1), {0, 0, 0}, {0, 0, 1}, true, 4, {0, 0, -1}},
        {"sphere behind", WorldShape::Sphere({0, 0, -5}, 1), {0, 0, 0}, {0, 0, 1}, false, 0, {}},
        {"from inside sphere",
         WorldShape::Sphere({0, 0, 0}, 1),
         {0, 0, 0},
         {0, 0, 1},
         false,
         0,
         {}},
        {"box face",
         WorldShape::Box({5, 0, 0}, glm::quat(1, 0, 0, 0), {1, 2, 2}),
         {0, 0, 0},
         {1, 0, 0},
         true,
         4,
         {-1, 0, 0}},
        {"turned box",
         WorldShape::Box({0, 5, 0}, turn, {2, 0.5f, 1}),
         {0, 0, 0},
         {0, 1, 0},
         true,
         3,
         {0, -1, 0}},
        {"capsule side",
         WorldShape::Capsule({3, 0, 0}, {0, 1, 0}, 1, 0.5f),
         {0, 0.5f, 0},
         {1, 0, 0},
         true,
         2.5f,
         {-1, 0, 0}},
        {"capsule cap",
         WorldShape::Capsule({0, 3, 0}, {0, 1, 0}, 1, 0.5f),
         {0, 0, 0},
         {0, 1, 0},
         true,
         1.5f,
         {0, -1, 0}},
        {"capsule missed",
         WorldShape::Capsule({3, 0, 0}, {0, 1, 0}, 1, 0.5f),
         {0, 2, 0},
         {1, 0, 0},
         false,
         0,
         {}},
    };
    for (const Case& c : cases) {
        ShapeHit hit;
        ASSERT_EQ(Shapes::Raycast(c.shape, c.origin, c.dir, 100.0f, hit), c.hit) << c.name;
        if (!c.hit) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
        EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-4f) << c.name;
        EXPECT_NEAR(glm::length(hit.point - (c.origin + c.dir * c.distance)), 0.0f, 1e-4f)
            << c.name;
    }
    ShapeHit hit;
    // The surface is at 5 - 1 = 4, just beyond the limit.
    EXPECT_FALSE(Shapes::Raycast(WorldShape::Sphere({0, 0, 5}, 1), {0, 0, 0}, {0, 0, 1}, 3.9f, hit))
        << "beyond the ray's length";
}

// The sweep's first contact against marching the box and bisecting the first overlap.
TEST(Shapes, BoxSweepMatchesMarchingReference) {
    Random rng(21);
    int hits = 0, misses = 0;
    for (int k = 0; k < 600; ++k) {
        WorldShape target = RandomShape(rng, 2.0f);
        OrientedBox box;
        box.center = RandomPoint(rng, 3.0f);
        box.half = {rng.Range(0.1f, 0.8f), rng.Range(0.1f, 0.8f), rng.Range(0.1f, 0.8f)};
        glm::mat3 m = glm::mat3_cast(RandomRotation(rng));
        // The matrix columns are the box's axes in world space. The moving shape below is built
        // from the same matrix, so both describe one box.
        for (int i = 0; i < 3; ++i) box.axis[i] = m[i];
        // Aims near the target instead of straight at its centre, so the run yields both hits and
        // misses.
        glm::vec3 dir = glm::normalize(target.center - box.center + RandomPoint(rng, 1.0f));
        const float maxDistance = 8.0f;
        WorldShape moving = WorldShape::Box(box.center, glm::quat_cast(m), box.half);
        bool startsInside = Shapes::Overlap(moving, target);

        float first = -1.0f;
        const int steps = 4000;
        for (int i = 0; i <= steps && !startsInside; ++i) {
            float t = maxDistance * static_cast<float>(i) / steps;
            if (Shapes::Overlap(Moved(moving, dir * t), target)) {
                // The overlap began within the last step of 0.002. The start is known to be clear,
                // so i is at least 1 here and lo is not negative.
                float lo = t - maxDistance / steps, hi = t;
                // Each round keeps hi overlapping and lo clear while halving the interval, so hi
                // closes in on the first contact from above.
                for (int b = 0; b < 40; ++b) {
                    float mid = 0.5f * (lo + hi);
                    (Shapes::Overlap(Moved(moving, dir * mid), target) ? hi : lo) = mid;
                }
                first = hi;
                break;
            }
        }
        ShapeHit hit;
        bool got = Shapes::BoxSweep(box, dir, maxDistance, target, hit);
        if (startsInside) {
            EXPECT_FALSE(got) << "case " << k << ": a shape overlapped at the start is not hit";
            continue;
        }
        // A graze thinner than the marching step can escape the reference.
        if (got && first < 0.0f) {
            // Rounding may leave the box just short of touching at the reported distance, while a
            // thin graze may already be over 1e-3 further on, so an overlap at either place
            // confirms the hit.
            EXPECT_TRUE(Shapes::Overlap(Moved(moving, dir * (hit.distance + 1e-3f)), target) ||
                        Shapes::Overlap(Moved(moving, dir * hit.distance), target))
                << "case " << k;
            continue;
        }
        // With the unseen grazes handled above, the only mismatch left is a contact that the march
        // found and the sweep missed.
        ASSERT_EQ(got, first >= 0.0f) << "case " << k;
        if (!got) {
            ++misses;
            continue;
        }
        ++hits;
        EXPECT_NEAR(hit.distance, first, 2e-3f) << "case " << k;
        // The small margin allows a graze whose normal is almost at a right angle to the motion.
        EXPECT_LT(glm::dot(hit.normal, dir), 1e-3f) << "case " << k << ": normal faces the box";
        EXPECT_NEAR(glm::length(hit.normal), 1.0f, 1e-3f) << "case " << k;
    }
    // Makes sure that the random cases exercise both outcomes. Starts inside the target and grazes
    // that the march missed are in neither count.
    EXPECT_GT(hits, 100);
    EXPECT_GT(misses, 50);
}

}  // namespace
}  // namespace Engine

#pragma once

#include <deque>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace Engine {

struct LineRibbon;

// Leaves a fading ribbon behind its moving object: the positions of the last `time` seconds of
// game time, wide and opaque at the object, narrow and clear at the tail.
class TrailRenderer : public Component {
public:
    struct Point {
        glm::vec3 position{0.0f};
        double time = 0.0;
    };

    float time = 0.25f;  // seconds a point stays
    float startWidth = 0.12f;
    float endWidth = 0.0f;
    glm::vec4 color{1.0f};
    float minVertexDistance = 0.05f;
    bool emitting = true;

    // Forgets the trail, so a pooled object put somewhere else draws no streak from its old place.
    void Clear() { points_.clear(); }
    const std::deque<Point>& Points() const { return points_; }
    // The trail as of game time now (oldest point first), or false when it is too short to see.
    bool Ribbon(LineRibbon& out, double now) const;

protected:
    void LateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    std::deque<Point> points_;
};

}  // namespace Engine

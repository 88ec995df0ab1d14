#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/tween/TweenTypes.h"

namespace Engine {

// A path through points, straight or a Catmull-Rom curve, measured by arc length so that a
// tween moves along it at constant speed.
class PathCurve {
public:
    PathCurve() = default;
    // resolution: samples per segment for the length table (at least 1).
    PathCurve(std::vector<glm::vec3> points, PathType type, int resolution);

    // The point at `fraction` of the length (clamped to [0, 1]).
    glm::vec3 PointAt(float fraction) const;
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    std::size_t PointCount() const { return points_.size(); }

private:
    glm::vec3 Evaluate(std::size_t segment, float t) const;

    std::vector<glm::vec3> points_;
    std::vector<float> lengths_;  // cumulative, at every sample
    PathType type_ = PathType::Linear;
    int resolution_ = 1;
};

}  // namespace Engine

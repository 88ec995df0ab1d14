/*
 * Measures a path once, in the constructor, by sampling each segment and summing the chord
 * lengths. PointAt then goes the other way: from a fraction to a distance, by binary search to a
 * pair of samples, and from there to a segment and its local parameter for Evaluate.
 */
#include "engine/tween/PathCurve.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Engine {

PathCurve::PathCurve(std::vector<glm::vec3> points, PathType type, int resolution)
    : type_(type), resolution_(std::max(1, resolution)) {
    // Repeated points would make zero-length segments.
    for (const glm::vec3& p : points)
        if (points_.empty() || glm::distance(points_.back(), p) > 1e-6f) points_.push_back(p);
    // Leaves lengths_ empty, so Length() is 0 and PointAt answers with the single point, or the
    // origin if there is none.
    if (points_.size() < 2) return;
    const std::size_t segments = points_.size() - 1;
    // One extra entry for the leading 0: 3 points at resolution 10 give 21 entries.
    lengths_.reserve(segments * static_cast<std::size_t>(resolution_) + 1);
    lengths_.push_back(0.0f);
    glm::vec3 previous = points_.front();
    for (std::size_t s = 0; s < segments; ++s)
        for (int i = 1; i <= resolution_; ++i) {
            const glm::vec3 p =
                Evaluate(s, static_cast<float>(i) / static_cast<float>(resolution_));
            lengths_.push_back(lengths_.back() + glm::distance(previous, p));
            previous = p;
        }
}

// The segment must be at most points_.size() - 2. For either path type t = 0 gives its first point
// and t = 1 its second.
glm::vec3 PathCurve::Evaluate(std::size_t segment, float t) const {
    const glm::vec3& p1 = points_[segment];
    const glm::vec3& p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * t;
    // The missing neighbours at the ends are mirrored, so the curve leaves and meets its end
    // points heading along the end segments.
    const glm::vec3 p0 = segment > 0 ? points_[segment - 1] : p1 + (p1 - p2);
    const glm::vec3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2 + (p2 - p1);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

glm::vec3 PathCurve::PointAt(float fraction) const {
    if (points_.empty()) return glm::vec3(0.0f);
    if (points_.size() < 2 || Length() <= 0.0f) return points_.front();
    const float f = std::clamp(fraction, 0.0f, 1.0f);
    if (f >= 1.0f) return points_.back();
    const float target = f * Length();
    // The first sample beyond the target; the clamp leaves a valid sample before it, even when the
    // target equals the total.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), target);
    const auto sample = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(
        it - lengths_.begin(), 1, static_cast<std::ptrdiff_t>(lengths_.size()) - 1));
    const float a = lengths_[sample - 1];
    const float b = lengths_[sample];
    const float within = b > a ? (target - a) / (b - a) : 0.0f;
    // With resolution 10, sample 13 and within 0.5, u is 12.5 / 10 = 1.25: segment 1 at t = 0.25.
    const float u = (static_cast<float>(sample - 1) + within) / static_cast<float>(resolution_);
    // If u comes out as the segment count, this stays on the last segment with t = 1.
    const auto segment = std::min(static_cast<std::size_t>(u), points_.size() - 2);
    return Evaluate(segment, u - static_cast<float>(segment));
}

}  // namespace Engine

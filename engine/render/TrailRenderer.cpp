#include "engine/render/TrailRenderer.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderFrame.h"

namespace Engine {

void TrailRenderer::LateUpdate() {
    const double now = GetWorld().GetTime().GameTime();
    while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
    if (!emitting) return;
    const glm::vec3 at = GetTransform().Position();
    // The newest point follows the object until it is far enough to keep.
    if (points_.size() >= 2 &&
        glm::distance(points_[points_.size() - 2].position, at) < minVertexDistance) {
        points_.back() = Point{at, now};
        return;
    }
    points_.push_back(Point{at, now});
}

bool TrailRenderer::Ribbon(LineRibbon& out, double now) const {
    if (points_.size() < 2 || time <= 0.0f) return false;
    out.points.clear();
    for (const Point& p : points_) out.points.push_back(p.position);
    out.color = color;
    out.width = startWidth;
    out.scrolling = false;
    out.trail = true;
    // The tail narrows and clears towards where it would have gone out.
    const float age = static_cast<float>(now - points_.front().time) / time;
    const float left = age < 0.0f ? 1.0f : age > 1.0f ? 0.0f : 1.0f - age;
    out.tailWidth = endWidth + (startWidth - endWidth) * left;
    out.tailAlpha = color.w * left;
    return true;
}

}  // namespace Engine

/*
 * Moves a perspective camera, without turning it, so that a box fills a chosen part of the screen.
 * Fit turns the safe area less its insets from pixels into normalised device coordinates,
 * refreshes the box and passes both to FitCameraPosition, which solves for the position directly.
 * The result does not depend on where the camera stands now, so repeated fits with the same inputs
 * agree.
 */
#include "engine/render/CameraFraming.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Viewport.h"

namespace Engine {

glm::vec3 FitCameraPosition(const glm::quat& rotation, float verticalFovDegrees, float aspect,
                            const Box& area, const glm::vec4& ndcRect) {
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    const float tanY = std::tan(glm::radians(verticalFovDegrees) * 0.5f);
    const float tanX = tanY * aspect;
    // In camera axes a corner p is inside when lo * depth <= p.axis - c.axis <= hi * depth with
    // depth = p.f - c.f: linear in the camera's coordinates, so the nearest fit is closed form.
    struct Axis {
        glm::vec3 dir;
        float lo, hi;
        float a = -std::numeric_limits<float>::max();  // max of p.axis - hi * p.f
        float b = std::numeric_limits<float>::max();   // min of p.axis - lo * p.f
    };
    // Each edge becomes a slope: the sideways offset allowed per unit of depth.
    Axis axes[2] = {{right, ndcRect.x * tanX, ndcRect.z * tanX},
                    {up, ndcRect.y * tanY, ndcRect.w * tanY}};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 p((i & 1) ? area.max.x : area.min.x, (i & 2) ? area.max.y : area.min.y,
                          (i & 4) ? area.max.z : area.min.z);
        const float f = glm::dot(p, forward);
        for (Axis& axis : axes) {
            const float s = glm::dot(p, axis.dir);
            axis.a = std::max(axis.a, s - axis.hi * f);
            axis.b = std::min(axis.b, s - axis.lo * f);
        }
    }
    float depth = std::numeric_limits<float>::max();
    // An axis has room while a + hi * depth <= b + lo * depth, so (b - a) / (hi - lo) is the
    // furthest forward it allows, and the smaller value suits both axes. With lo -1, hi 1 and
    // corners at s = -2 and 2 whose nearest f is 0, a is 2 and b is -2, giving depth -2: the
    // camera stands 2 units back.
    for (const Axis& axis : axes)
        if (axis.hi > axis.lo) depth = std::min(depth, (axis.b - axis.a) / (axis.hi - axis.lo));
    if (depth == std::numeric_limits<float>::max()) return glm::vec3(0.0f);
    // Here depth is the camera's coordinate along forward from the world origin, not its distance
    // to the box.
    glm::vec3 position = forward * depth;
    for (const Axis& axis : axes) {
        const float lowest = axis.a + axis.hi * depth, highest = axis.b + axis.lo * depth;
        position += axis.dir * (0.5f * (lowest + highest));
    }
    return position;
}

void CameraFraming::Fit() {
    Camera* camera = GetComponent<Camera>();
    if (!camera || camera->orthographic) return;
    const Input& input = GetWorld().GetInput();
    const float w = static_cast<float>(camera->PixelWidth());
    const float h = static_cast<float>(camera->PixelHeight());
    const ScreenRect safe = input.SafeArea();
    const float ppu = CanvasScale(static_cast<int>(w), static_cast<int>(h));
    const float x0 = safe.x + insets.x * ppu, y0 = safe.y + insets.y * ppu;
    const float x1 = safe.x + safe.width - insets.z * ppu;
    const float y1 = safe.y + safe.height - insets.w * ppu;
    // When the insets use up the safe area the camera stays put, and areaSource is not asked.
    if (x1 <= x0 || y1 <= y0) return;
    if (areaSource)
        if (std::optional<Box> b = areaSource()) area = *b;
    // Pixels 0 to w map to -1 to 1: with w = 1080, x0 = 24 becomes about -0.956.
    const glm::vec4 ndc(x0 / w * 2.0f - 1.0f, y0 / h * 2.0f - 1.0f, x1 / w * 2.0f - 1.0f,
                        y1 / h * 2.0f - 1.0f);
    GetTransform().SetPosition(FitCameraPosition(GetTransform().Rotation(), camera->fieldOfView,
                                                 camera->Aspect(), area, ndc));
}

}  // namespace Engine

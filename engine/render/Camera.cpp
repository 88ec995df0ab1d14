/*
 * Converts between world points and screen pixels for the cameras that enter their world's list
 * while enabled. The view and projection matrices are rebuilt from the transform and public fields
 * on each call, so a changed field takes effect at once. WorldToScreenPoint goes forward through
 * them, ScreenPointToRay through their inverse, and ScreenToWorldPoint extends that ray to a
 * chosen depth.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace Engine {

void Camera::OnEnable() {
    GetWorld().Cameras().push_back(this);
}
void Camera::OnDisable() {
    // The list holds raw pointers, so a disabled camera has to leave it or Main could still return
    // it.
    std::erase(GetWorld().Cameras(), this);
}

Camera* Camera::Main(World& world) {
    Camera* first = nullptr;
    for (Camera* c : world.Cameras()) {
        if (c->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

int Camera::PixelWidth() const {
    // At least 1, since Aspect and ScreenPointToRay divide by these sizes.
    return std::max(1, GetWorld().GetInput().ScreenWidth());
}
int Camera::PixelHeight() const {
    return std::max(1, GetWorld().GetInput().ScreenHeight());
}

float Camera::Aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // Scale is left out, so a scaled object does not distort the view.
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        float h = orthographicSize, w = h * Aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(world, 1.0f);
    const Transform& t = GetTransform();
    // Measured along forward because clip.w is 1 in an orthographic projection and carries no
    // distance; a point behind the camera gets a negative depth.
    float depth = glm::dot(world - t.Position(), t.Forward());
    if (std::abs(clip.w) < 1e-12f) return {0.0f, 0.0f, depth};
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(PixelWidth()),
            (ndc.y * 0.5f + 0.5f) * static_cast<float>(PixelHeight()), depth};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    glm::mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    float nx = screen.x / static_cast<float>(PixelWidth()) * 2.0f - 1.0f;
    float ny = screen.y / static_cast<float>(PixelHeight()) * 2.0f - 1.0f;
    // NDC z runs from -1 on the near plane to 1 on the far plane, matching the _NO projections.
    glm::vec4 nearPoint = inverse * glm::vec4(nx, ny, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(nx, ny, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    Ray ray = ScreenPointToRay({screen.x, screen.y});
    const Transform& t = GetTransform();
    glm::vec3 forward = t.Forward();
    // Walk the ray to the plane `screen.z` in front of the camera.
    float along = glm::dot(ray.direction, forward);
    float startDepth = glm::dot(ray.origin - t.Position(), forward);
    if (std::abs(along) < 1e-9f) return ray.origin;
    // The ray starts on the near plane, so its depth there is subtracted: startDepth 0.3, screen.z
    // 10 and along 0.5 give 9.7 / 0.5 = 19.4 units.
    return ray.GetPoint((screen.z - startDepth) / along);
}

}  // namespace Engine

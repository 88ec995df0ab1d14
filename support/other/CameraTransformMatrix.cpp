/*
 * Forwards each projection to the camera held in the shared mainCamera_, fetched anew on every
 * call. Results therefore follow the camera set by the latest Awake, and a fixed answer is given
 * when there is none.
 */
#include "support/other/CameraTransformMatrix.h"
#include "engine/core/ProcessState.h"

namespace Other {

glm::vec3 CameraTransformMatrix::WorldToScreenPoint(const glm::vec3& p) {
    Engine::Camera* camera = mainCamera_.Get();
    return camera ? camera->WorldToScreenPoint(p) : glm::vec3(0.0f);
}

glm::vec3 CameraTransformMatrix::ScreenToWorldPoint(const glm::vec3& p) {
    Engine::Camera* camera = mainCamera_.Get();
    return camera ? camera->ScreenToWorldPoint(p) : glm::vec3(0.0f);
}

Engine::Ray CameraTransformMatrix::ScreenPointToRay(const glm::vec2& p) {
    Engine::Camera* camera = mainCamera_.Get();
    if (camera) return camera->ScreenPointToRay(p);
    return {glm::vec3(0.0f), glm::vec3(0.0f, -1.0f, 0.0f)};
}

}  // namespace Other

namespace {
// Registered during static initialisation, so that the shared camera reference is cleared with the
// other process state.
const bool kProcessStateRegistered =
    Engine::ProcessState::Register(&Other::CameraTransformMatrix::ResetStatics);
}  // namespace

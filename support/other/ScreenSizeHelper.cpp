/*
 * Derives scale factors from the current screen size and corrects the camera's field of view once,
 * in Awake; the camera is kept in a static ref that ResetStatics clears between process states.
 */
#include "support/other/ScreenSizeHelper.h"
#include "engine/core/ProcessState.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Other {

glm::vec2 ScreenSizeHelper::GetScreenSize() {
    // Without a world the reference size is returned, so both coefficients are 1.
    if (!Engine::World::HasCurrent()) return {1080.0f, 1920.0f};
    const Engine::Input& input = Engine::World::Current().GetInput();
    return {static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
}

float ScreenSizeHelper::CalculateScreenSizeCoefficient() {
    return std::min(ScreenWidthCoefficient(), ScreenHeightCoefficient());
}

float ScreenSizeHelper::AspectCoefficient() {
    Engine::Camera* camera = mainCamera_.Get();
    return camera ? DEFAULT_ASPECT / camera->Aspect() : 1.0f;
}

void ScreenSizeHelper::Awake() {
    Engine::Camera* camera = GetComponent<Engine::Camera>();
    mainCamera_.Reset(camera);
    // Needs mainCamera_ set first, or the factor is 1. On 1080 x 2400 the coefficients are 1 and
    // 1.25; a camera aspect of 0.45 gives 0.5625 / 0.45 = 1.25.
    if (camera && ScreenHeightCoefficient() > ScreenWidthCoefficient())
        camera->fieldOfView *= AspectCoefficient();
}

}  // namespace Other

namespace {
const bool kProcessStateRegistered =
    Engine::ProcessState::Register(&Other::ScreenSizeHelper::ResetStatics);
}  // namespace

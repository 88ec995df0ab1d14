#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
}

namespace Other {

// Screen measures against the 1080 x 1920 reference canvas; on a screen narrower than 9:16 it
// widens its camera's view so the map keeps its full width.
class ScreenSizeHelper : public Engine::Component {
public:
    static constexpr float DEFAULT_ASPECT = 0.5625f;

    static Engine::Camera* MainCamera() { return mainCamera_.Get(); }
    static void ResetStatics() { mainCamera_.Reset(); }

    // (width, height) of the screen in pixels.
    static glm::vec2 GetScreenSize();
    static float ScreenWidthCoefficient() { return GetScreenSize().x / 1080.0f; }
    static float ScreenHeightCoefficient() { return GetScreenSize().y / 1920.0f; }
    // A screen point divided by this is a point of the reference canvas.
    static float ScreenSizeCoefficient() { return CalculateScreenSizeCoefficient(); }
    static float CalculateScreenSizeCoefficient();
    // DEFAULT_ASPECT over the main camera's aspect (1 without a camera).
    static float AspectCoefficient();

protected:
    void Awake() override;

private:
    static inline Engine::Ref<Engine::Camera> mainCamera_;
};

}  // namespace Other

#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Other {

// The main camera's projections for the rest of the game: the player's taps become rays,
// building labels find their screen places.
class CameraTransformMatrix : public Engine::Component {
public:
    static Engine::Camera* MainCamera() { return mainCamera_.Get(); }
    static void ResetStatics() { mainCamera_.Reset(); }

    // Without a camera these answer the origin and a ray straight down.
    static glm::vec3 WorldToScreenPoint(const glm::vec3& p);
    static glm::vec3 ScreenToWorldPoint(const glm::vec3& p);
    static Engine::Ray ScreenPointToRay(const glm::vec2& p);

protected:
    void Awake() override { mainCamera_.Reset(GetComponent<Engine::Camera>()); }

private:
    static inline Engine::Ref<Engine::Camera> mainCamera_;
};

}  // namespace Other

#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game {
class IOwner;
}
namespace Game::Ways {

// The cutter: trails the finger over the ground and cuts every way of its owner it touches.
// Its visible part carries the trigger and a TriggerRelay back to the eraser.
class WayEraser : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> eraser;
    float speed = 10.0f;
    Engine::Ref<IOwner> owner;

    void SetStartPosition(const glm::vec3& startPosition);
    // direction: the finger's ground point minus Position().
    void Move(const glm::vec3& direction);
    void TurnOff();
    glm::vec3 Position() const;

    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Game::Ways

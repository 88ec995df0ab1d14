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
    // Look data: how many ways it has cut, where and when (game time) the last cut was, so a
    // drawer can show each cut once, also one made in frames it did not draw.
    int CutCount() const { return cutCount_; }
    const glm::vec3& LastCutPoint() const { return lastCutPoint_; }
    double LastCutTime() const { return lastCutTime_; }

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void Cut();

    int cutCount_ = 0;
    glm::vec3 lastCutPoint_{0.0f};
    double lastCutTime_ = 0.0;
};

}  // namespace Game::Ways

#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Items {

// The bomb strike's visible sequence: a plane is heard, the bomb appears, grows and falls on
// the target, the blast shows, the bomb shrinks and the strike object goes away. All of it
// runs in game time, the same time base as the level drain it announces.
class ArmagedonController : public Engine::Component {
public:
    using SoundSink = std::function<void(const std::string&)>;

    // --- authored
    Engine::Ref<Engine::GameObject> rocket;
    Engine::Ref<Engine::GameObject> armagedonParticle;
    Engine::Ref<Engine::GameObject> plane;  // flies over as the bomb drops
    float delayToStartRocketFallDown = 1.2f;
    float rocketMoveTime = 0.6f;
    float delayToArmagedonActivate = 1.6f;
    float delayToDisableRocket = 1.7f;
    float delayToDestroyObject = 3.0f;
    float delayToDecreaseHouseLevel = 1.6f;

    // The strike object ("Prefabs/Armagedon"): made inactive under parent, the bomb high
    // above, the blast effect hidden.
    static ArmagedonController& Create(Engine::GameObject& parent);

    // Starts the sequence on pointToRocketMove; returns the delay to the level drain.
    float ActivateArmagedon(Engine::GameObject& pointToRocketMove, SoundSink sounds = {});

    bool Exploded() const { return exploded_; }

private:
    void FlyPlane();

    bool exploded_ = false;
};

}  // namespace Game::Items

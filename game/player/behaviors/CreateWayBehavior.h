#pragma once

#include "engine/core/GameObject.h"
#include "game/player/behaviors/Behavior.h"

namespace Game::Houses {
class Building;
class SelectableBuilding;
}  // namespace Game::Houses

namespace Game::Player::Behaviors {

// Waits attackDelay seconds, draws one scripted way (or rocket path), then completes.
class CreateWayBehavior : public Behavior {
public:
    // --- authored: the buildings directly, or their objects (the building component on the
    // object is taken when the way is drawn, so the map may add it later)
    Engine::Ref<Houses::SelectableBuilding> ownHouse;
    Engine::Ref<Houses::Building> targetHouse;
    Engine::Ref<Engine::GameObject> ownHouseObject;
    Engine::Ref<Engine::GameObject> targetHouseObject;
    float attackDelay = 1.0f;

    void StartBehavior() override;
    void UpdateBehavior() override;
    float Timer() const { return timer_; }

private:
    void Attack();
    Houses::SelectableBuilding* OwnHouse();
    Houses::Building* TargetHouse();

    float timer_ = 0.0f;
};

}  // namespace Game::Player::Behaviors

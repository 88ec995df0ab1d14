/*
 * Declares the timed strategy of a computer player: UpdateBehavior counts game time and hands over
 * to Decide, whose bool helpers report whether they did something.
 */
#pragma once

#include <vector>

#include "game/Enums.h"
#include "game/player/behaviors/Behavior.h"

namespace Game::Houses {
class Building;
class SelectableBuilding;
}  // namespace Game::Houses

namespace Game::Player::Behaviors {

// The open-ended strategy: every ActionDelay seconds one decision. Never completes.
class DefaultBehavior : public Behavior {
public:
    float ActionDelay() const { return actionDelay_; }
    // Works from the next update on, because the timer is compared with the current value each
    // time; time already counted is kept.
    void SetActionDelay(float seconds) { actionDelay_ = seconds; }
    Enums::AiBehavior BehaviorType() const { return behaviorType_; }
    void SetBehaviorType(Enums::AiBehavior type) { behaviorType_ = type; }

    void UpdateBehavior() override;
    float Timer() const { return timer_; }

private:
    void Decide();
    // True means a way was cut and the turn is spent.
    bool TryToDestroyWayToTower();
    void TryToDestroyPathFromRocketTowers();
    bool Attack(const std::vector<Houses::SelectableBuilding*>& freeWayHouses,
                const std::vector<Houses::Building*>& items);
    // True means a way was drawn between own buildings.
    bool Defense(const std::vector<Houses::SelectableBuilding*>& freeWayHouses);

    float timer_ = 0.0f;
    float actionDelay_ = 1.0f;
    Enums::AiBehavior behaviorType_ = Enums::AiBehavior::Attack;
    bool broken_ = false;  // an unknown strategy was reported; no more decisions
};

}  // namespace Game::Player::Behaviors

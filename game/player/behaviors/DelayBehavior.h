#pragma once

#include "game/player/behaviors/Behavior.h"

namespace Game::Player::Behaviors {

// Waits delay seconds of game time, then completes.
class DelayBehavior : public Behavior {
public:
    float delay = 0.0f;  // authored

    void StartBehavior() override;
    void UpdateBehavior() override;
    float Timer() const { return timer_; }

private:
    float timer_ = 0.0f;
};

}  // namespace Game::Player::Behaviors

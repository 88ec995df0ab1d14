/*
 * Lets a plan pause: game time adds up until it reaches the delay, and the update after that
 * completes the step.
 */
#include "game/player/behaviors/DelayBehavior.h"

#include "engine/core/World.h"

namespace Game::Player::Behaviors {

void DelayBehavior::StartBehavior() {
    Behavior::StartBehavior();
    timer_ = 0.0f;
}

void DelayBehavior::UpdateBehavior() {
    if (completed_) return;
    if (timer_ < delay) {
        timer_ += GetWorld().GetTime().DeltaTime();
        return;
    }
    OnComplete();
}

}  // namespace Game::Player::Behaviors

/*
 * Gives each step of a computer player's plan its link to the player component and its way of
 * reporting that it is done.
 */
#include "game/player/behaviors/Behavior.h"

#include "game/player/AiPlayerController.h"

namespace Game::Player::Behaviors {

void Behavior::Awake() {
    aiPlayerController_.Reset(GetComponent<AiPlayerController>());
}

AiPlayerController* Behavior::Ai() {
    if (!aiPlayerController_) aiPlayerController_.Reset(GetComponent<AiPlayerController>());
    return aiPlayerController_.Get();
}

void Behavior::OnComplete() {
    // Set before observers are told, so one that asks Completed() already gets true.
    completed_ = true;
    if (complete_.HasObservers()) complete_.OnNext(this);
}

}  // namespace Game::Player::Behaviors

#include "ui/windows/level/GameSpeedControl.h"

#include "game/levels/ChangedConstants.h"

namespace UI::Windows::Level {

GameSpeedControl::GameSpeedControl(Other::ChangedConstants& constants, ApplySpeed applySpeed)
    : constants_(constants), applySpeed_(std::move(applySpeed)) {}

void GameSpeedControl::OnLevelStateChanged(Enums::LevelState state) {
    // A pause keeps the choice: the owner's 0 hold covers it, and the resume needs no new call.
    if (state == Enums::LevelState::Paused) return;
    playing_ = state == Enums::LevelState::Started;
    Apply();
}

float GameSpeedControl::OnSpeedButtonClick() {
    constants_.SetGameSpeed(Other::ChangedConstants::NextGameSpeed(constants_.GameSpeed()));
    Apply();
    return Speed();
}

float GameSpeedControl::Speed() const {
    return constants_.GameSpeed();
}

void GameSpeedControl::Apply() {
    const float speed = playing_ ? constants_.GameSpeed() : 1.0f;
    if (speed == applied_) return;
    applied_ = speed;
    if (applySpeed_) applySpeed_(speed);
}

}  // namespace UI::Windows::Level

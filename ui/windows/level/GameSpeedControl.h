#pragma once

#include <functional>

#include "game/Enums.h"

namespace Other {
class ChangedConstants;
}

namespace UI::Windows::Level {

// The level screen's 1x / 1.5x / 2x switch. The stored speed is handed to the time-scale owner
// only while the level is played; in any other state the player's speed is 1, and the owner's
// own holds (0 for a pause or a tutorial popup, 0.2 for the ad break) win over it.
class GameSpeedControl {
public:
    using ApplySpeed = std::function<void(float playerSpeed)>;

    GameSpeedControl(Other::ChangedConstants& constants, ApplySpeed applySpeed);

    // Called with every state the current level goes through.
    void OnLevelStateChanged(Enums::LevelState state);
    // Steps the stored speed on (1 -> 1.5 -> 2 -> 1); returns the new one.
    float OnSpeedButtonClick();

    // The stored choice, which the button shows.
    float Speed() const;
    // What was last handed to the time-scale owner.
    float Applied() const { return applied_; }

private:
    void Apply();

    Other::ChangedConstants& constants_;
    ApplySpeed applySpeed_;
    bool playing_ = false;
    float applied_ = 1.0f;
};

}  // namespace UI::Windows::Level

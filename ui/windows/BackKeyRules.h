#pragma once

#include "game/Enums.h"

namespace UI::Windows {

// What the device back key does, decided in one place so no two handlers answer one press.
enum class BackKeyAction {
    Nothing,
    // The popup on top answers: settings closes, exit answers "no", pause resumes.
    TopPopup,
    PauseLevel,
    OpenExitPopup,
};

struct BackKeyContext {
    bool adShowing = false;
    bool adBreakOpen = false;
    bool tutorialPopupOpen = false;
    bool popupOpen = false;
    bool mainWindowOpen = false;
    Enums::LevelState levelState = Enums::LevelState::Loaded;
    // False on the web: a page cannot quit, so it is never asked.
    bool canQuit = true;
};

// In order: an ad, the ad break or a tutorial popup on screen: nothing; a popup open: the top
// one; a level in play: pause; the main screen over a loaded level: the exit popup; else
// nothing.
BackKeyAction DecideBackKey(const BackKeyContext& context);

}  // namespace UI::Windows

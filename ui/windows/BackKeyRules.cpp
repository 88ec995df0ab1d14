/*
 * Picks one answer to the back key from a snapshot of the screen's state, the first matching rule
 * winning.
 */
#include "ui/windows/BackKeyRules.h"

namespace UI::Windows {

BackKeyAction DecideBackKey(const BackKeyContext& c) {
    if (c.adShowing || c.adBreakOpen || c.tutorialPopupOpen) return BackKeyAction::Nothing;
    // Tested before the level state, so a popup over a started level answers instead of pausing
    // it.
    if (c.popupOpen) return BackKeyAction::TopPopup;
    if (c.levelState == Enums::LevelState::Started) return BackKeyAction::PauseLevel;
    if (c.mainWindowOpen && c.levelState == Enums::LevelState::Loaded && c.canQuit)
        return BackKeyAction::OpenExitPopup;
    return BackKeyAction::Nothing;
}

}  // namespace UI::Windows

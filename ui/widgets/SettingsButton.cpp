/*
 * Keeps an on/off state that taps flip, and paints the icon from it.
 */
#include "ui/widgets/SettingsButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace UI {

void SettingsButton::Bind() {
    // Drops the earlier subscription, so binding twice does not flip the state twice per tap.
    subscription_.Dispose();
    if (Engine::Button* b = curButton.Get())
        subscription_ = b->OnClick().Subscribe([this](Engine::Unit) { OnButtonClick(); });
}

void SettingsButton::OnButtonClick() {
    isOn_ = !isOn_;
    // Runs after the flip and before the recolouring, so a handler reading IsOn() sees the new
    // state.
    if (clickEvent_) clickEvent_(isOn_);
    ChangeButtonStateAfterClick();
}

void SettingsButton::ChangeButtonStateAfterClick() {
    if (Engine::Image* icon = buttonIcon.Get())
        icon->color = isOn_ ? unPressedImageColor : pressedImageColor;
}

void SettingsButton::InitStartState(bool isOnOnStart) {
    isOn_ = isOnOnStart;
    ChangeButtonStateAfterClick();
}

}  // namespace UI

/*
 * Copies a toggle's state into the colours of its icon and label, on binding and at each reported
 * change.
 */
#include "ui/widgets/VibrationToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

namespace UI {

void VibrationToggle::Bind() {
    // Binding again replaces the old subscription instead of adding to it.
    subscription_.Dispose();
    toggle_.Reset(GetGameObject().GetComponent<Engine::Toggle>());
    Engine::Toggle* toggle = toggle_.Get();
    if (!toggle) return;
    subscription_ = toggle->OnValueChanged().Subscribe([this](bool on) { OnToggleClicked(on); });
    // Paints the current state now, without waiting for a change.
    OnToggleClicked(toggle->IsOn());
}

void VibrationToggle::OnToggleClicked(bool isOn) {
    const glm::vec4 color = isOn ? glm::vec4(1.0f) : unpressedColor;
    if (Engine::Image* icon = vibrationIcon.Get()) icon->color = color;
    if (Engine::Text* label = text.Get()) label->color = color;
}

}  // namespace UI

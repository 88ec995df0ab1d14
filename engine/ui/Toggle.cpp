/*
 * Stores the new state and updates the graphic before raising the value event, so subscribers find
 * both already changed; setting an equal value does nothing.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    valueChanged_.OnNext(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::Clicked() {
    SetIsOn(!isOn_);
    Button::Clicked();
}

void Toggle::ShowGraphic() {
    if (GameObject* g = graphic.Get()) g->SetActive(isOn_);
}

}  // namespace Engine

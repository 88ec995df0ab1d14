#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Engine {

class GameObject;

// A button with an on/off state that every tap flips. Its optional checkmark object is shown
// exactly while it is on. OnClick still fires on each tap, after the value change.
class Toggle : public Button {
public:
    // Shown while on, hidden while off (a checkmark, a knob); may be empty.
    Ref<GameObject> graphic;

    bool IsOn() const { return isOn_; }
    // Notifies OnValueChanged when the value differs.
    void SetIsOn(bool on);
    // For restoring a stored setting: no event.
    void SetIsOnWithoutNotify(bool on);
    Observable<bool> OnValueChanged() const { return valueChanged_.AsObservable(); }

protected:
    void Awake() override { ShowGraphic(); }
    void Clicked() override;

private:
    void ShowGraphic();

    bool isOn_ = false;
    Subject<bool> valueChanged_;
};

}  // namespace Engine

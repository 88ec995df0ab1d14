#pragma once

#include "engine/core/Component.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Takes presses on its element (through a raycast-target graphic on it or below it). A click
// fires on the release, and only when the release is on the same button as the press: a
// finger that slides off and lets go cancels, like on any phone.
class Button : public Component {
public:
    bool interactable = true;
    // While pressed its images darken by this factor.
    float pressedShade = 0.8f;
    // Not interactable (itself or by a group): its graphics fade to this alpha share.
    float disabledAlpha = 0.5f;

    Observable<Unit> OnClick() const { return onClick_.AsObservable(); }
    // Held down by a press that began on it.
    bool IsPressed() const { return pressed_; }
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;

    // The canvas's pointer handling calls these; tests and scripts may too.
    void PointerDown() { pressed_ = IsInteractable(); }
    void PointerUp(bool inside);

    // Taps narrower or lower than this still hit within a box this size around the button's
    // centre (canvas units): 144 is 48 dp at the reference scale, the smallest target a finger
    // finds reliably.
    static constexpr float kMinHitSize = 144.0f;
    float minHitSize = kMinHitSize;
    // Where a tap counts: its element's box grown to minHitSize each way about its centre.
    UiBox HitRect() const;

protected:
    void OnDisable() override { pressed_ = false; }
    // A completed tap; the toggle turns here.
    virtual void Clicked() { onClick_.OnNext(Unit{}); }

private:
    bool pressed_ = false;
    Subject<Unit> onClick_;
};

}  // namespace Engine

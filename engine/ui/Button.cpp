/*
 * Decides when a button accepts input and turns a release into a click.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupStateOf(GetGameObject()).interactable;
}

void Button::PointerUp(bool inside) {
    bool wasPressed = pressed_;
    // Cleared before the click goes out, so handlers already see the button released.
    pressed_ = false;
    if (wasPressed && inside && IsInteractable()) onClick_.OnNext(Unit{});
}

}  // namespace Engine

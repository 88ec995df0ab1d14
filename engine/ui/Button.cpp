/*
 * Turns a release into a click only if the press was accepted and the button can still be used.
 */
#include "engine/ui/Button.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupStateOf(GetGameObject()).interactable;
}

void Button::PointerUp(bool inside) {
    bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && inside && IsInteractable()) Clicked();
}

UiBox Button::HitRect() const {
    UiBox box;
    if (auto* r = GetComponent<RectTransform>()) box = r->CanvasRect();
    // Each axis grows by itself: with the default minimum, 80 x 200 becomes 144 x 200.
    glm::vec2 size = glm::max(box.Size(), glm::vec2(minHitSize));
    glm::vec2 centre = box.Center();
    return {centre - size * 0.5f, centre + size * 0.5f};
}

}  // namespace Engine

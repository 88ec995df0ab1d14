/*
 * Switches a slot's whole object on or off and, independently, tints its image, so a hidden dot
 * can be recoloured.
 */
#include "ui/windows/level/WayDot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace UI {

void WayDot::Show() {
    GetGameObject().SetActive(true);
}

void WayDot::Hide() {
    GetGameObject().SetActive(false);
}

void WayDot::SetWayFree(bool isFree) {
    if (Engine::Image* image = dot.Get())
        image->color = isFree ? defaultColor : TransparencyColor();
}

}  // namespace UI

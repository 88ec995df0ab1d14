/*
 * Small helpers that switch objects on or off, pop them in with a scale tween, and turn a layer
 * mask into an index.
 */
#include "support/other/Extensions.h"

#include <bit>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace Other::Extensions {

void SetActive(Engine::Component& component, bool isActive) {
    component.GetGameObject().SetActive(isActive);
}

void ShowObjectFromScale(Engine::GameObject& object) {
    object.SetActive(true);
    // Resets the scale so that an object shown before grows from nothing again.
    object.GetTransform().SetLocalScale(glm::vec3(0.0f));
    Engine::DoScale(object.GetTransform(), 1.0f, 0.25f)
        .SetEase(Engine::Ease::OutBack)
        .SetUpdate(true);
}

void ShowButtonFromScale(Engine::Component& button) {
    ShowObjectFromScale(button.GetGameObject());
}

int LayerMaskToLayer(int mask) {
    if (mask <= 0) return -1;
    // Mask 8 has 28 leading zeros, so the result is 31 - 28 = 3; with several bits set, as in 5,
    // the highest wins and gives 2.
    return 31 - std::countl_zero(static_cast<std::uint32_t>(mask));
}

}  // namespace Other::Extensions

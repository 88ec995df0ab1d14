/*
 * Gathers the components under a root that fail a layout test, passing over inactive or disabled
 * ones, so an empty result means none failed. The pointers are non-owning and must not outlive the
 * objects checked.
 */
#include "engine/ui/UiChecks.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine::UiChecks {

std::vector<const Text*> ClippedLabels(const GameObject& root) {
    std::vector<const Text*> out;
    for (const Text* t : root.GetComponentsInChildren<Text>())
        if (t->IsActiveAndEnabled() && !t->text.empty() && t->Overflows()) out.push_back(t);
    return out;
}

std::vector<const Button*> SmallTappables(const GameObject& root) {
    std::vector<const Button*> out;
    for (const Button* b : root.GetComponentsInChildren<Button>()) {
        if (!b->IsActiveAndEnabled()) continue;
        UiBox hit = b->HitRect();
        if (const Canvas* c = b->GetGameObject().GetComponentInParent<Canvas>()) {
            // Only the part on the canvas counts: a hit area from x = -30 to 70 is measured as 70
            // wide, not 100.
            hit.min = glm::max(hit.min, glm::vec2(0.0f));
            hit.max = glm::min(hit.max, c->Size());
        }
        glm::vec2 size = hit.Size();
        // A hair under the minimum is rounding, not a small button.
        if (size.x < Button::kMinHitSize - 0.01f || size.y < Button::kMinHitSize - 0.01f)
            out.push_back(b);
    }
    return out;
}

}  // namespace Engine::UiChecks

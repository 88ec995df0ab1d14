/*
 * Shows the label's panel, grows it from nothing to full size with a slight overshoot, and hides
 * it through a delayed call started at the same moment.
 */
#include "ui/widgets/NoAdsText.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "ui/windows/base/UiSounds.h"

namespace UI {

void ShowNoAdsTextOn(Engine::Text& noAdsText, const UiSounds* sounds) {
    Engine::GameObject* panel = noAdsText.GetGameObject().Parent();
    // A label without a parent acts as its own panel.
    if (!panel) panel = &noAdsText.GetGameObject();
    Engine::World& world = panel->GetWorld();
    if (panel->ActiveSelf() && world.Tweens().IsTweening(*panel)) return;
    if (sounds) sounds->PlayFirst("Disabled");
    panel->SetActive(true);
    Engine::Transform& t = panel->GetTransform();
    t.SetLocalScale(glm::vec3(0.0f));
    Engine::DoScale(t, 1.0f, 0.25f).SetEase(Engine::Ease::OutBack).SetUpdate(true);
    // The call may outlive the panel, so it holds a Ref and checks it before hiding.
    Engine::Ref<Engine::GameObject> ref(panel);
    world.Tweens().DelayedCall(
        1.6f,
        [ref] {
            if (ref) ref->SetActive(false);
        },
        true, panel);
}

}  // namespace UI

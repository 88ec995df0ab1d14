/*
 * Connects a button's clicks to a sound and an action, and separately animates its scale by
 * watching the pressed state.
 */
#include "ui/widgets/SimpleButton.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "ui/windows/base/UiSounds.h"

namespace UI {

// Looks the button up on each call and throws if the object has none.
Engine::Button& SimpleButton::Button() const {
    auto* b = GetGameObject().GetComponent<Engine::Button>();
    if (!b) throw std::logic_error("SimpleButton on " + GetGameObject().Name() + " has no button");
    return *b;
}

// The sound handler keeps a reference to sounds, which must outlive the subscriptions. With a
// placement this adds two listeners, without one a single listener.
void SimpleButton::Subscribe(std::function<void()> onClick, const std::string& soundPlacement,
                             const UiSounds& sounds) {
    if (!soundPlacement.empty())
        Button()
            .OnClick()
            .Subscribe(
                [&sounds, soundPlacement](Engine::Unit) { sounds.PlayFirst(soundPlacement); })
            .AddTo(listeners_);
    Button()
        .OnClick()
        .Subscribe([onClick = std::move(onClick)](Engine::Unit) { onClick(); })
        .AddTo(listeners_);
}

void ButtonAnimation::Update() {
    auto* button = GetGameObject().GetComponent<Engine::Button>();
    if (!button) return;
    const bool pressed = button->IsPressed();
    // Only a change of state starts a tween; restarting it each frame would keep it from
    // finishing.
    if (pressed == wasPressed_) return;
    wasPressed_ = pressed;
    Engine::Transform& t = GetGameObject().GetTransform();
    Engine::DoKill(t);
    // A press starts from full size even when it interrupts a release; a release grows from the
    // current size.
    if (pressed) t.SetLocalScale(glm::vec3(1.0f));
    Engine::DoScale(t, pressed ? coefficient : 1.0f, animationTime).SetUpdate(true);
}

// Without this reset, a button disabled while pressed would come back shrunk.
void ButtonAnimation::OnDisable() {
    wasPressed_ = false;
    Engine::GameObject& o = GetGameObject();
    Engine::DoKill(o.GetTransform());
    o.GetTransform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace UI

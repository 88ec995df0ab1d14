/*
 * Plays a counter text as a rise and a fade of equal length, one run at a time. Animate adds to a
 * pending sum and, if no run is going, shows and clears it. The end of the fade reopens the gate
 * and starts another run if more came in.
 */
#include "ui/windows/level/TextOnHouseController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"

namespace UI {

void TextOnHouseController::Awake() {
    if (Engine::Text* text = counterText.Get())
        if (auto* r = text->GetComponent<Engine::RectTransform>())
            restPosition_ = r->anchoredPosition;
}

void TextOnHouseController::OnEnable() {
    // A text shown again never resumes an animation it was hidden in.
    move_.Complete(false);
    fade_.Complete(false);
    // The closing callback may not have run, so the gate reopens here; a sum still pending joins
    // the next Animate.
    canAnimate_ = true;
}

void TextOnHouseController::Animate(int count) {
    curAmount_ += count;
    if (!canAnimate_) return;
    Engine::Text* text = counterText.Get();
    if (!text) return;
    canAnimate_ = false;
    text->text = "+" + std::to_string(curAmount_);
    curAmount_ = 0;

    Engine::TweenManager& tweens = GetWorld().Tweens();
    if (auto* r = text->GetComponent<Engine::RectTransform>()) {
        // Back to rest first, or each run would start higher than the last.
        r->anchoredPosition = restPosition_;
        Engine::Ref<Engine::RectTransform> rect(r);
        // With the defaults 0.25 * 2 + 0.35 + 0.5 = 1.35, as long as the fade.
        move_ = tweens.To<glm::vec2>(
            [rect] { return rect ? rect->anchoredPosition : glm::vec2(0.0f); },
            [rect](const glm::vec2& p) {
                if (rect) rect->anchoredPosition = p;
            },
            restPosition_ + rise, fadeOutDuration * 2.0f + delayBetweenFade + fadeInDuration, r);
    }
    Engine::Ref<Engine::Text> ref(text);
    auto get = [ref] { return ref ? ref->color : glm::vec4(0.0f); };
    auto set = [ref](const glm::vec4& c) {
        if (ref) ref->color = c;
    };
    const glm::vec4 c = text->color;
    fade_ = tweens.CreateSequence();
    fade_.Append(tweens.Color(get, set, {c.x, c.y, c.z, 1.0f}, fadeOutDuration))
        .AppendInterval(fadeOutDuration + delayBetweenFade)
        // To -1, not 0: drawn alpha stops at 0, so the text is gone halfway through.
        .Append(tweens.Color(get, set, {c.x, c.y, c.z, -1.0f}, fadeInDuration))
        .AppendCallback([this] {
            // Must precede Animate, which would otherwise return early; 0 adds nothing, so 2 and 3
            // received mid-run show as "+5".
            canAnimate_ = true;
            if (curAmount_ > 0) Animate(0);
        })
        .SetLink(*this);
}

}  // namespace UI

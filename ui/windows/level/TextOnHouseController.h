#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Text;
}

namespace UI {

// The "+N" over a house that a resource warrior reinforced: it rises and fades in, waits,
// fades out. What arrives while it runs is summed and shown as one "+N" right after.
class TextOnHouseController : public Engine::Component {
public:
    Engine::Ref<Engine::Text> counterText;
    float fadeOutDuration = 0.25f;
    float fadeInDuration = 0.5f;
    float delayBetweenFade = 0.35f;
    // How far the text rises while it shows, canvas units.
    glm::vec2 rise{0.0f, 60.0f};

    void Animate(int count);

    bool CanAnimate() const { return canAnimate_; }
    int PendingAmount() const { return curAmount_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool canAnimate_ = true;
    int curAmount_ = 0;
    glm::vec2 restPosition_{0.0f};
    Engine::Tween move_;
    Engine::Sequence fade_;
};

}  // namespace UI

#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"

namespace Engine {
class Button;
}

namespace UI {

struct UiSounds;

// The screens' button: its click sound starts before its action, and one call drops both.
class SimpleButton : public Engine::Component {
public:
    Engine::Button& Button() const;
    // An empty soundPlacement plays nothing.
    void Subscribe(std::function<void()> onClick, const std::string& soundPlacement,
                   const UiSounds& sounds);
    virtual void UnsubscribeAll() { listeners_.Clear(); }
    std::size_t ListenerCount() const { return listeners_.Count(); }

private:
    Engine::CompositeDisposable listeners_;
};

// Presses shrink the button a little and releases bring it back, in real time, so feedback
// stays quick while the game is slowed or stopped.
class ButtonAnimation : public Engine::Component {
public:
    float animationTime = 0.1f;
    float coefficient = 0.9f;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool wasPressed_ = false;
};

}  // namespace UI

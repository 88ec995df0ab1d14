#pragma once

#include <functional>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace UI {

// A two-state settings switch: every tap flips it, reports the new state and recolours the
// icon (unpressed colour while on).
class SettingsButton : public Engine::Component {
public:
    Engine::Ref<Engine::Image> buttonIcon;
    Engine::Ref<Engine::Text> buttonText;
    glm::vec4 pressedImageColor{0.45f, 0.47f, 0.55f, 1.0f};
    glm::vec4 unPressedImageColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::Button> curButton;

    // Subscribes the tap; call once the references are set.
    void Bind();
    void OnButtonClick();
    void ChangeButtonStateAfterClick();
    void AddClickEvent(std::function<void(bool)> changeStateEvent) {
        clickEvent_ = std::move(changeStateEvent);
    }
    // Sets the state and colour without raising the event.
    void InitStartState(bool isOnOnStart);
    bool IsOn() const { return isOn_; }

protected:
    void OnDestroy() override { subscription_.Dispose(); }

private:
    std::function<void(bool)> clickEvent_;
    bool isOn_ = false;
    Engine::Disposable subscription_;
};

}  // namespace UI

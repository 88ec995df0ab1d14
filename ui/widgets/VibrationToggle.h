#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"

namespace Engine {
class Image;
class Text;
class Toggle;
}  // namespace Engine

namespace UI {

// The look of a toggle: icon and label white while on, the unpressed colour while off. It
// changes no setting.
class VibrationToggle : public Engine::Component {
public:
    Engine::Ref<Engine::Image> vibrationIcon;
    Engine::Ref<Engine::Text> text;
    glm::vec4 unpressedColor{0.45f, 0.47f, 0.55f, 1.0f};

    // Takes the toggle on the same object and shows its current state; call once the
    // references are set.
    void Bind();
    void OnToggleClicked(bool isOn);

protected:
    void OnDestroy() override { subscription_.Dispose(); }

private:
    Engine::Ref<Engine::Toggle> toggle_;
    Engine::Disposable subscription_;
};

}  // namespace UI

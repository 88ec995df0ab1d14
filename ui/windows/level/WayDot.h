#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}

namespace UI {

// One way slot of a house overlay: shown per slot the house's stage allows, full colour while
// the slot is free, half transparent once a way uses it.
class WayDot : public Engine::Component {
public:
    Engine::Ref<Engine::Image> dot;
    glm::vec4 defaultColor{1.0f};

    glm::vec4 TransparencyColor() const {
        return {defaultColor.x, defaultColor.y, defaultColor.z, defaultColor.w * 0.5f};
    }
    void Show();
    void Hide();
    void SetWayFree(bool isFree);
};

}  // namespace UI

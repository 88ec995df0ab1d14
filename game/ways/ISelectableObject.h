#pragma once

#include <glm/vec3.hpp>

namespace Game::Ways {

// Something a tap can select. Buildings are selected through Building::Select instead.
class ISelectableObject {
public:
    virtual ~ISelectableObject() = default;
    virtual glm::vec3 RaycastPosition() const = 0;
    virtual float HitColliderRadius() const = 0;
    virtual void Select() = 0;
    virtual void Deselect() = 0;
};

}  // namespace Game::Ways

#pragma once

#include <string>

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Other::Extensions {

// Activates or deactivates the component's object.
void SetActive(Engine::Component& component, bool isActive);

// Pop-in: activates the object and grows it from scale 0 to 1 over 0.25 s (out-back), on real
// time like every interface animation.
void ShowObjectFromScale(Engine::GameObject& object);
void ShowButtonFromScale(Engine::Component& button);

// The layer index of a one-layer mask: its highest set bit; -1 for an empty mask and for a mask
// with the top bit set (negative as an int).
int LayerMaskToLayer(int mask);

// Kept for the screens that still call it; there is no timer text any more.
inline std::string TimerUpdate() {
    return {};
}

}  // namespace Other::Extensions

#pragma once

#include "engine/tasks/Task.h"

namespace Engine {
class GameObject;
}

namespace UI {

// Popups grow from and shrink back to this share of their size.
constexpr float kPopupHiddenScale = 0.3f;

// Scales a popup's content to `to` over duration seconds of real time, so a pause or the ad
// break never stalls a popup. The task ends with the tween, or at once when the tween is
// replaced or killed.
Engine::Task<> ScalePopupContent(Engine::GameObject& content, float to, float duration,
                                 bool outBack);

}  // namespace UI

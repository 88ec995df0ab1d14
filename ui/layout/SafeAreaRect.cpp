/*
 * Turns the safe rectangle, given in screen pixels, into anchors that are shares of the screen;
 * with a 1000 wide screen, x 50 and width 900 give 0.05 and 0.95.
 */
#include "ui/layout/SafeAreaRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace UI {

void SafeAreaRect::Fit() {
    auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
    if (!rect) return;
    const Engine::Input& input = GetWorld().GetInput();
    // At least 1, so a zero screen size never divides by zero.
    const float w = static_cast<float>(std::max(1, input.ScreenWidth()));
    const float h = static_cast<float>(std::max(1, input.ScreenHeight()));
    const Engine::ScreenRect safe = input.SafeArea();
    rect->anchorMin = {safe.x / w, safe.y / h};
    rect->anchorMax = {(safe.x + safe.width) / w, (safe.y + safe.height) / h};
    rect->sizeDelta = {0.0f, 0.0f};
    rect->anchoredPosition = {0.0f, 0.0f};
}

}  // namespace UI

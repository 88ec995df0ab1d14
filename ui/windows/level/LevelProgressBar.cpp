#include "ui/windows/level/LevelProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace UI {

float LevelProgressBar::ContainerWidth() const {
    auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
    return rect ? rect->LayoutRect().Size().x : 0.0f;
}

void LevelProgressBar::SetColors(const std::vector<glm::vec4>& colors) {
    for (std::size_t i = 0; i < playerValues.size(); ++i)
        if (Engine::Image* image = playerValues[i].Get()) {
            if (i < colors.size()) image->color = colors[i];
            image->GetGameObject().SetActive(i < colors.size());
        }
}

void LevelProgressBar::UpdateSize(std::span<const int> counts, long long sum) {
    const float width = ContainerWidth();
    widths_.assign(playerValues.size(), 0.0f);
    float x = 0.0f;
    for (std::size_t i = 0; i < playerValues.size(); ++i) {
        Engine::Image* image = playerValues[i].Get();
        if (!image) continue;
        float share = 0.0f;
        if (i < counts.size()) {
            share = sum > 0 ? static_cast<float>(counts[i]) / static_cast<float>(sum) : 0.0f;
            if (share <= 0.0f) image->GetGameObject().SetActive(false);
        }
        if (!image->GetGameObject().ActiveSelf()) share = 0.0f;
        auto* rect = image->GetGameObject().GetComponent<Engine::RectTransform>();
        widths_[i] = share * width;
        if (rect) {
            rect->anchorMin = {0.0f, 0.0f};
            rect->anchorMax = {0.0f, 1.0f};
            rect->pivot = {0.0f, 0.5f};
            rect->anchoredPosition = {x, 0.0f};
            rect->sizeDelta = {widths_[i], 0.0f};
        }
        // The emblem goes only where the segment has room for it.
        if (i < emblems.size())
            if (Engine::Image* emblem = emblems[i].Get())
                emblem->GetGameObject().SetActive(widths_[i] >= 56.0f);
        x += widths_[i];
    }
}

}  // namespace UI

/*
 * Lays out a horizontal bar in which each side's segment is as wide as its part of a total.
 * SetColors comes first for a level: it colours and shows one segment per side and notes which
 * sides have an emblem. UpdateSize then places the segments from left to right and uses those
 * notes to show or hide the emblems, so both rely on one index order.
 */
#include "ui/windows/level/LevelProgressBar.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/SideColors.h"

namespace UI {

float LevelProgressBar::ContainerWidth() const {
    auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
    return rect ? rect->LayoutRect().Size().x : 0.0f;
}

namespace {
// The side's own mark, as its flags in the scene carry it.
std::optional<Engine::UiShape> EmblemShape(const glm::vec4& color) {
    switch (Game::Sides::EmblemFor(color)) {
        case Game::Sides::Emblem::Circle:
            return Engine::UiShape::Circle;
        case Game::Sides::Emblem::Triangle:
            return Engine::UiShape::Triangle;
        case Game::Sides::Emblem::Square:
            return Engine::UiShape::Square;
        case Game::Sides::Emblem::Diamond:
            return Engine::UiShape::Diamond;
        case Game::Sides::Emblem::None:
            break;
    }
    return std::nullopt;
}
}  // namespace

void LevelProgressBar::SetColors(const std::vector<glm::vec4>& colors) {
    // Segments past the last colour are switched off, so a level with two sides shows two of them.
    // A slot without an image is skipped.
    for (std::size_t i = 0; i < playerValues.size(); ++i)
        if (Engine::Image* image = playerValues[i].Get()) {
            if (i < colors.size()) image->color = colors[i];
            image->GetGameObject().SetActive(i < colors.size());
        }
    // Starts from false, so a mark from the previous level can't show on a side that has none.
    emblemShown_.assign(emblems.size(), false);
    for (std::size_t i = 0; i < emblems.size() && i < colors.size(); ++i)
        if (Engine::Image* emblem = emblems[i].Get())
            if (auto shape = EmblemShape(colors[i])) {
                emblem->shape = *shape;
                emblemShown_[i] = true;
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
            // Counts of 10 and 30 in a bar 400 wide give shares 0.25 and 0.75: the first segment
            // covers 0 to 100, the second 100 to 400.
            share = sum > 0 ? static_cast<float>(counts[i]) / static_cast<float>(sum) : 0.0f;
            if (share <= 0.0f) image->GetGameObject().SetActive(false);
        }
        // A hidden segment takes no room. Only SetColors switches segments on again.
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
                emblem->GetGameObject().SetActive(widths_[i] >= 56.0f && i < emblemShown_.size() &&
                                                  emblemShown_[i]);
        x += widths_[i];
    }
}

}  // namespace UI

/*
 * Shares a rectangle's width among weights in two stages: widths are settled first, then a
 * left-to-right walk turns them into full-height boxes. One box comes out per weight, in the same
 * order, so a result can be indexed like its weight. Nothing is kept between calls.
 */
#include "engine/ui/RowLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::vector<UiBox> RowLayout::Split(const UiBox& box, std::span<const float> weights,
                                    float minWidth, float gap) {
    std::vector<UiBox> out;
    std::size_t n = weights.size();
    if (n == 0) return out;
    std::vector<float> w(n, 0.0f);
    std::size_t shown = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (std::isfinite(weights[i]) && weights[i] > 0.0f) {
            w[i] = weights[i];
            ++shown;
        }
    // Gaps count only between shown boxes: three of them with gap 10 in a width of 320 leave 300
    // to share. The outer max stops gaps wider than the row from producing negative widths.
    float available =
        std::max(0.0f, box.Size().x - gap * static_cast<float>(shown ? shown - 1 : 0));
    std::vector<float> width(n, 0.0f);
    if (shown > 0) {
        minWidth = std::max(0.0f, minWidth);
        if (minWidth * static_cast<float>(shown) >= available) {
            for (std::size_t i = 0; i < n; ++i)
                if (w[i] > 0.0f) width[i] = available / static_cast<float>(shown);
        } else {
            // Boxes that would fall under the minimum are pinned to it one round at a time;
            // the rest share what is left by weight.
            std::vector<bool> pinned(n, false);
            // With 100 available, minWidth 10 and weights 1, 1, 18, round one gives 5, 5, 90 and
            // pins the first two; round two gives 10, 10, 80. Each further round needs a new pin,
            // so the loop ends.
            for (bool changed = true; changed;) {
                changed = false;
                float free = available, total = 0.0f;
                for (std::size_t i = 0; i < n; ++i) {
                    if (pinned[i])
                        free -= minWidth;
                    else
                        total += w[i];
                }
                for (std::size_t i = 0; i < n; ++i) {
                    if (w[i] <= 0.0f) continue;
                    width[i] = pinned[i] ? minWidth : free * w[i] / total;
                    if (!pinned[i] && width[i] < minWidth) {
                        pinned[i] = true;
                        changed = true;
                    }
                }
            }
        }
    }
    float x = box.min.x;
    bool first = true;
    for (std::size_t i = 0; i < n; ++i) {
        if (w[i] > 0.0f && !first) x += gap;
        float right = x + width[i];
        out.push_back({{x, box.min.y}, {right, box.max.y}});
        if (w[i] > 0.0f) first = false;
        x = right;
    }
    // Rounding must not leave a sliver at the right end.
    for (auto it = out.rbegin(); it != out.rend(); ++it)
        if (it->Size().x > 0.0f) {
            it->max.x = box.max.x;
            break;
        }
    return out;
}

}  // namespace Engine

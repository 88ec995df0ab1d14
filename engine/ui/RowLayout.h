#pragma once

#include <span>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace Engine {

// A row of boxes side by side, such as the segments of a share bar.
class RowLayout {
public:
    // Splits box left to right into one box per weight, widths in proportion to the weights,
    // gap between neighbours. A weight that is zero, negative or not a number gets a
    // zero-width box (at its place in the row); every other one gets at least minWidth while
    // the row has room for that, so a tiny share stays visible. The boxes always tile the
    // row exactly.
    static std::vector<UiBox> Split(const UiBox& box, std::span<const float> weights,
                                    float minWidth = 0.0f, float gap = 0.0f);
};

}  // namespace Engine

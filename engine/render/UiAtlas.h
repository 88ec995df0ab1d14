#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

// Shapes the UI draws without any image file: coverage masks baked in code into one
// one-channel atlas, so every widget still goes out in the UI layer's single draw call.
enum class UiShape {
    Solid,        // no mask: the plain rectangle
    RoundedRect,  // corners a quarter of the cell; sliced so corners keep their shape
    Circle,
    Ring,
    Sword,
    Shield,
    Coin,
    Bolt,
    Bomb,
    Arrow,  // pointing left (back)
};
inline constexpr int kUiShapeCount = 10;

struct UvRect {
    glm::vec2 min{-1.0f};
    glm::vec2 max{-1.0f};
};

class UiAtlas {
public:
    static constexpr int kCell = 64;
    static constexpr int kColumns = 4;
    static constexpr int kSize = kCell * kColumns;
    // Of the rounded rect's cell: the corner radius as a share of the cell.
    static constexpr float kCornerShare = 0.25f;

    // Where a shape sits (v down, row 0 first); Solid has none (min.x < 0).
    static UvRect Region(UiShape shape);
    // kSize x kSize coverage bytes, row 0 first. Pure: the same bytes every call.
    static std::vector<uint8_t> Build();
};

}  // namespace Engine

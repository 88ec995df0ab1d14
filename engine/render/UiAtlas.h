#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

// Shapes and icons the UI draws without any image file: coverage masks baked in code into one
// one-channel atlas, so every widget still goes out in the UI layer's single draw call. Cells
// are 128 texels, about one texel per canvas unit at the sizes icons are shown.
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
    Hand,   // pointing up: tutorial taps
    Gear,
    Speaker,
    Note,       // music
    Vibration,  // a buzzing phone
    Close,
    Video,       // rewarded video
    NoInternet,  // a struck-out signal fan
    Landscape,   // map environments
    Triangle,    // side emblems with Circle, Square and Diamond
    Square,
    Diamond,
    Check,
    Lock,
    Slash,  // laid over an icon: "off"
};
inline constexpr int kUiShapeCount = 25;

struct UvRect {
    glm::vec2 min{-1.0f};
    glm::vec2 max{-1.0f};
};

class UiAtlas {
public:
    static constexpr int kCell = 128;
    static constexpr int kColumns = 6;
    // Frames of the loading spinner, a ring of dots whose bright head turns clockwise.
    static constexpr int kLoadingFrames = 8;
    static constexpr int kSize = kCell * kColumns;
    // Of the rounded rect's cell: the corner radius as a share of the cell.
    static constexpr float kCornerShare = 0.25f;

    // Where a shape sits (v down, row 0 first); Solid has none (min.x < 0).
    static UvRect Region(UiShape shape);
    // Frame i (wrapped into 0..kLoadingFrames-1) of the loading spinner.
    static UvRect LoadingFrame(int frame);
    // kSize x kSize coverage bytes, row 0 first. Pure: the same bytes every call.
    static std::vector<uint8_t> Build();
};

}  // namespace Engine

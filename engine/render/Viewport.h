#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// A rectangle of framebuffer pixels, origin bottom-left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The largest rectangle of aspect aspectWidth : aspectHeight centred in the framebuffer; the
// bars around it are the letterbox. The game keeps its portrait layout on any window shape.
Viewport Letterbox(int framebufferWidth, int framebufferHeight, int aspectWidth = 9,
                   int aspectHeight = 16);

// A cursor position in window coordinates (origin top-left, in window units that may differ
// from pixels on high-DPI screens) to viewport pixels with the origin bottom-left, as Input
// expects. Points in the bars fall outside [0, width) x [0, height).
glm::vec2 WindowToViewport(glm::vec2 cursor, glm::vec2 windowSize, glm::vec2 framebufferSize,
                           const Viewport& viewport);

// The reference canvas every screen is laid out on.
inline constexpr float kCanvasWidth = 1080.0f;
inline constexpr float kCanvasHeight = 1920.0f;

// Pixels per canvas unit on a screen: the smaller of width / 1080 and height / 1920.
float CanvasScale(int screenWidth, int screenHeight);

}  // namespace Engine

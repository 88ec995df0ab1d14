/*
 * Fits a fixed-aspect rectangle into the framebuffer, maps cursor positions into it and gives the
 * scale of the reference canvas. WindowToViewport subtracts the offsets that Letterbox worked out,
 * so both need the same framebuffer size.
 */
#include "engine/render/Viewport.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Viewport Letterbox(int framebufferWidth, int framebufferHeight, int aspectWidth, int aspectHeight) {
    if (framebufferWidth <= 0 || framebufferHeight <= 0 || aspectWidth <= 0 || aspectHeight <= 0)
        return {};
    // Integer arithmetic: no rounding drift between the two sides of the bars.
    long long w = framebufferWidth, h = framebufferHeight;
    // With 9:16 in 1920 x 1080, fitW is 1080 * 9 / 16 = 607, so the bars stand left and right and
    // x is 656. In 1080 x 2400 it is 1350, too wide, so height becomes 1920 and y 240.
    long long fitW = h * aspectWidth / aspectHeight;
    Viewport v;
    if (fitW <= w) {
        v.width = static_cast<int>(std::max(1LL, fitW));
        v.height = framebufferHeight;
    } else {
        v.width = framebufferWidth;
        v.height = static_cast<int>(std::max(1LL, w * aspectHeight / aspectWidth));
    }
    v.x = (framebufferWidth - v.width) / 2;
    v.y = (framebufferHeight - v.height) / 2;
    return v;
}

glm::vec2 WindowToViewport(glm::vec2 cursor, glm::vec2 windowSize, glm::vec2 framebufferSize,
                           const Viewport& viewport) {
    glm::vec2 scale(windowSize.x > 0.0f ? framebufferSize.x / windowSize.x : 1.0f,
                    windowSize.y > 0.0f ? framebufferSize.y / windowSize.y : 1.0f);
    glm::vec2 pixel = cursor * scale;
    float fromBottom = framebufferSize.y - pixel.y;
    return {pixel.x - static_cast<float>(viewport.x), fromBottom - static_cast<float>(viewport.y)};
}

float CanvasScale(int screenWidth, int screenHeight) {
    return std::min(static_cast<float>(screenWidth) / kCanvasWidth,
                    static_cast<float>(screenHeight) / kCanvasHeight);
}

}  // namespace Engine

#pragma once

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/Viewport.h"

namespace Engine {

class Font;
class RenderLibrary;
struct RenderFrame;

// Draws a RenderFrame with OpenGL ES 3.0 (or desktop GL 3.3 core; WebGL 2 later): the same
// shader bodies behind a version line chosen at run time. Needs a current context for its
// whole life. Draw calls per frame: one per mesh kind present, plus one each for the shadows,
// the lines, the particles and the UI layer.
class GlRenderer {
public:
    explicit GlRenderer(bool esContext);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    // False when a shader failed to build (logged); Draw then only clears.
    bool Ok() const;
    // The font whose atlas the text uses; it must outlive the renderer's use of it.
    void SetFont(const Font* font);
    // The game draws into the viewport; the rest of the framebuffer is the letterbox colour.
    void Draw(const RenderFrame& frame, const RenderLibrary& library, const Viewport& viewport,
              int framebufferWidth, int framebufferHeight,
              const glm::vec4& barColor = glm::vec4(0.06f, 0.07f, 0.09f, 1.0f));
    int LastDrawCalls() const;
    // Samples per pixel of the framebuffer drawn to: 1 without multisampling.
    int Samples() const;
    // RGBA rows of the framebuffer, bottom row first.
    std::vector<unsigned char> ReadPixels(int width, int height) const;

private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace Engine

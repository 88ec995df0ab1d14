#pragma once

#include <functional>

namespace Engine {

class GlfwWindow;
class World;

// The page around the game's canvas (#canvas): keeps its drawing buffer at CSS size times the
// device pixel ratio, takes touches itself (Emscripten's GLFW reports them at the previous
// cursor position), and turns page visibility and window blur/focus into the pause and focus
// notices. The mouse still arrives through GlfwWindow. It also keeps a lost WebGL context
// restorable and says when the context goes and comes back. Both must outlive it.
class WebCanvas {
public:
    WebCanvas(GlfwWindow& window, World& world);
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;
    ~WebCanvas();

    // Matches the drawing buffer to the canvas's CSS size and the pixel ratio now.
    void Resize();

    // Lost: every GL object is gone and drawing must stop. Restored: a fresh, empty context;
    // whoever draws builds its GL objects again.
    void SetContextHandlers(std::function<void()> lost, std::function<void()> restored);

    // Called by the event callbacks.
    void OnTouch(int eventType, long identifier, double cssX, double cssY);
    void OnVisibility(bool hidden);
    // The page itself is hidden; a paused game (a full-screen ad, say) may still show.
    bool PageHidden() const { return pageHidden_; }
    void OnFocus(bool focused);
    void OnContextLost();
    void OnContextRestored();

private:
    GlfwWindow& window_;
    World& world_;
    // The finger that is the primary pointer, or -1.
    long primaryTouch_ = -1;
    bool pageHidden_ = false;
    double cssWidth_ = 0.0;
    double cssHeight_ = 0.0;
    std::function<void()> contextLost_;
    std::function<void()> contextRestored_;
};

}  // namespace Engine

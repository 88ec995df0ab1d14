#pragma once

namespace Engine {

class GlfwWindow;
class World;

// The page around the game's canvas (#canvas): keeps its drawing buffer at CSS size times the
// device pixel ratio, takes touches itself (Emscripten's GLFW reports them at the previous
// cursor position), and turns page visibility and window blur/focus into the pause and focus
// notices. The mouse still arrives through GlfwWindow. Both must outlive it.
class WebCanvas {
public:
    WebCanvas(GlfwWindow& window, World& world);
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;
    ~WebCanvas();

    // Matches the drawing buffer to the canvas's CSS size and the pixel ratio now.
    void Resize();

    // Called by the event callbacks.
    void OnTouch(int eventType, long identifier, double cssX, double cssY);
    void OnVisibility(bool hidden);
    void OnFocus(bool focused);

private:
    GlfwWindow& window_;
    World& world_;
    // The finger that is the primary pointer, or -1.
    long primaryTouch_ = -1;
    double cssWidth_ = 0.0;
    double cssHeight_ = 0.0;
};

}  // namespace Engine

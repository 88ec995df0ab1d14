#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Viewport.h"

struct GLFWwindow;

namespace Engine {

class World;

struct WindowOptions {
    // Window units; the framebuffer may hold more pixels on high-DPI screens.
    int width = 540;
    int height = 960;
    std::string title = "Marchlines";
    bool visible = true;
    // 0 : 0 fills the framebuffer (the camera frames the map on any shape); else the game
    // keeps this aspect and letterboxes the rest.
    int aspectWidth = 0;
    int aspectHeight = 0;
    // Multisampling for clean edges; 0 or 1 for none. Falls back to none when not offered.
    int samples = 4;
};

// A GLFW window with an OpenGL ES 3.0 context (GL 3.3 core when ES is not offered), wired to
// one world's Input: the left mouse button is the primary pointer, Escape the back key; focus,
// iconify and close become the focus, pause and quit notices; resizes set the screen size to
// the letterboxed game viewport.
class GlfwWindow {
public:
    // nullptr, with the reason in *error, when there is no display or no suitable context.
    static std::unique_ptr<GlfwWindow> Open(const WindowOptions& options, std::string* error);
    GlfwWindow(const GlfwWindow&) = delete;
    GlfwWindow& operator=(const GlfwWindow&) = delete;
    ~GlfwWindow();

    // Input goes to this world from now on; its screen size is set at once.
    void Attach(World& world);
    void Detach() { world_ = nullptr; }

    bool IsEsContext() const { return es_; }
    bool ShouldClose() const;
    // The frame loop ends after this frame, as if the window were closed.
    void RequestClose();
    void PollEvents();
    void SwapBuffers();
    glm::ivec2 FramebufferSize() const;
    // Where the game draws inside the framebuffer.
    Viewport GameViewport() const;
    GLFWwindow* Handle() const { return window_; }
    double Now() const;

private:
    GlfwWindow() = default;
    void UpdateScreenSize();
    glm::vec2 CursorToScreen(double x, double y) const;

    static void OnMouseButton(GLFWwindow* w, int button, int action, int mods);
    static void OnCursor(GLFWwindow* w, double x, double y);
    static void OnKey(GLFWwindow* w, int key, int scancode, int action, int mods);
    static void OnFocus(GLFWwindow* w, int focused);
    static void OnIconify(GLFWwindow* w, int iconified);
    static void OnClose(GLFWwindow* w);
    static void OnFramebufferSize(GLFWwindow* w, int width, int height);

    GLFWwindow* window_ = nullptr;
    World* world_ = nullptr;
    WindowOptions options_;
    bool es_ = true;
    bool pressed_ = false;
};

}  // namespace Engine

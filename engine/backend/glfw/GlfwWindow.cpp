/*
 * Opens a GLFW window with an OpenGL context and turns its events into input for one world. Open
 * starts the library, creates the window and installs static callbacks, which find their
 * GlfwWindow again through the window's user pointer and forward to the attached world's Input;
 * without a world they send nothing. Pointer positions and the reported screen size both go
 * through GameViewport, so the two always describe the same rectangle. The last error text and the
 * count of open windows are shared by the whole process, and the count decides when GLFW is shut
 * down.
 */
#include "engine/backend/glfw/GlfwWindow.h"

#include <cstdlib>

#include <GLFW/glfw3.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

// GLFW's error callback carries no user data, so the text waits here until Open builds its
// message. Only the latest error is kept: after several failed attempts the caller reads about the
// last one that reported.
std::string& LastGlfwError() {
    static std::string error;
    return error;
}
void RecordError(int, const char* description) {
    LastGlfwError() = description ? description : "unknown GLFW error";
}
// Counts GlfwWindow objects rather than native windows, so one whose creation failed is counted
// until its destructor runs.
int& OpenWindows() {
    static int count = 0;
    return count;
}

// Hints are global in GLFW and persist between calls, so each attempt starts from the defaults;
// otherwise settings of a failed attempt would leak into the next. Returns null when the context
// is not offered.
GLFWwindow* TryCreate(const WindowOptions& o, bool es, int samples) {
    glfwDefaultWindowHints();
    if (es) {
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    } else {
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_API);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
        glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
        // macOS gives a core context of 3.2 or later only when it is forward compatible.
        glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    }
    glfwWindowHint(GLFW_ALPHA_BITS, 0);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    // On the web this becomes the WebGL context's antialias attribute.
    glfwWindowHint(GLFW_SAMPLES, samples > 1 ? samples : 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_VISIBLE, o.visible ? GLFW_TRUE : GLFW_FALSE);
#if GLFW_VERSION_MAJOR > 3 || (GLFW_VERSION_MAJOR == 3 && GLFW_VERSION_MINOR >= 3)
    // Window units follow the monitor's scale; the framebuffer gets the real pixels.
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
#endif
    return glfwCreateWindow(o.width, o.height, o.title.c_str(), nullptr, nullptr);
}

}  // namespace

std::unique_ptr<GlfwWindow> GlfwWindow::Open(const WindowOptions& options, std::string* error) {
    auto fail = [error](std::string why) -> std::unique_ptr<GlfwWindow> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    glfwSetErrorCallback(RecordError);
    // Drops text left by an earlier Open, so a failure here cannot report an old cause.
    LastGlfwError().clear();
    if (!glfwInit()) {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if ((!display || !*display) && (!wayland || !*wayland))
            return fail("no display: DISPLAY is not set (" + LastGlfwError() + ")");
        return fail("cannot start GLFW: " + LastGlfwError());
    }
    std::unique_ptr<GlfwWindow> w(new GlfwWindow());
    w->options_ = options;
    // Must come before the first return that destroys w, because the destructor always decrements.
    // A failed Open thus brings the count back, and shuts GLFW down if no other window is open.
    ++OpenWindows();
    // Multisampled first; a context without it still beats none.
    for (int samples : {options.samples, 0}) {
        w->es_ = true;
        w->window_ = TryCreate(options, true, samples);
        if (!w->window_) {
            w->es_ = false;
            w->window_ = TryCreate(options, false, samples);
        }
        // With samples = 4 the order is ES with 4, desktop GL with 4, ES without, desktop GL
        // without. With 0 or 1 the first pass already asked for none, so a second would only
        // repeat it.
        if (w->window_ || samples <= 1) break;
    }
    if (!w->window_) return fail("no OpenGL ES 3.0 or GL 3.3 context: " + LastGlfwError());
    // The swap interval applies to the current context, so this has to come first.
    glfwMakeContextCurrent(w->window_);
    glfwSwapInterval(1);
    // Points at the heap object, not at w, so it stays valid when the unique_ptr is handed to the
    // caller.
    glfwSetWindowUserPointer(w->window_, w.get());
    glfwSetMouseButtonCallback(w->window_, OnMouseButton);
    glfwSetCursorPosCallback(w->window_, OnCursor);
    glfwSetKeyCallback(w->window_, OnKey);
    glfwSetWindowFocusCallback(w->window_, OnFocus);
    glfwSetWindowIconifyCallback(w->window_, OnIconify);
    glfwSetWindowCloseCallback(w->window_, OnClose);
    glfwSetFramebufferSizeCallback(w->window_, OnFramebufferSize);
    return w;
}

// The native window goes before the library does. The pointer is null when Open found no context.
GlfwWindow::~GlfwWindow() {
    if (window_) glfwDestroyWindow(window_);
    if (--OpenWindows() == 0) glfwTerminate();
}

// Keeps a plain pointer, so the world must stay alive until Detach or another Attach. The size is
// pushed here because resizes before this had no world to reach.
void GlfwWindow::Attach(World& world) {
    world_ = &world;
    UpdateScreenSize();
}

bool GlfwWindow::ShouldClose() const {
    return glfwWindowShouldClose(window_);
}
// Only sets GLFW's flag; the close callback does not run, so no quit notice is raised from here.
void GlfwWindow::RequestClose() {
    glfwSetWindowShouldClose(window_, GLFW_TRUE);
}

void GlfwWindow::PollEvents() {
    glfwPollEvents();
}
void GlfwWindow::SwapBuffers() {
    glfwSwapBuffers(window_);
}
double GlfwWindow::Now() const {
    return glfwGetTime();
}

glm::ivec2 GlfwWindow::FramebufferSize() const {
    int w = 0, h = 0;
    glfwGetFramebufferSize(window_, &w, &h);
    return {w, h};
}

Viewport GlfwWindow::GameViewport() const {
    glm::ivec2 fb = FramebufferSize();
    if (options_.aspectWidth <= 0 || options_.aspectHeight <= 0) return {0, 0, fb.x, fb.y};
    return Letterbox(fb.x, fb.y, options_.aspectWidth, options_.aspectHeight);
}

// Does nothing before Attach, which calls it again once a world is there.
void GlfwWindow::UpdateScreenSize() {
    if (!world_) return;
    Viewport v = GameViewport();
    // An iconified window has no framebuffer; keep the last size rather than a zero one.
    if (v.width > 0 && v.height > 0) world_->GetInput().SetScreenSize(v.width, v.height);
}

// GLFW reports the cursor in window units, while the game works in framebuffer pixels: a 540x960
// window may have a 1080x1920 framebuffer, two pixels per unit. Hence both sizes are passed on.
// The result can lie outside the viewport, so callers that care must check.
glm::vec2 GlfwWindow::CursorToScreen(double x, double y) const {
    int ww = 0, wh = 0;
    glfwGetWindowSize(window_, &ww, &wh);
    glm::ivec2 fb = FramebufferSize();
    return WindowToViewport({static_cast<float>(x), static_cast<float>(y)},
                            {static_cast<float>(ww), static_cast<float>(wh)},
                            {static_cast<float>(fb.x), static_cast<float>(fb.y)}, GameViewport());
}

namespace {
GlfwWindow* Self(GLFWwindow* w) {
    return static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w));
}
}  // namespace

// Pairs each release with an accepted press: pressed_ is set only when a press lands inside the
// viewport, and a release without it is dropped. A drag that ends in the bars still sends its
// release, so the game is not left with a held pointer.
void GlfwWindow::OnMouseButton(GLFWwindow* w, int button, int action, int) {
    GlfwWindow* self = Self(w);
    if (!self || !self->world_ || button != GLFW_MOUSE_BUTTON_LEFT) return;
    double x = 0, y = 0;
    glfwGetCursorPos(w, &x, &y);
    glm::vec2 p = self->CursorToScreen(x, y);
    Input& input = self->world_->GetInput();
    if (action == GLFW_PRESS) {
        Viewport v = self->GameViewport();
        // A press in the letterbox bars is no touch on the game.
        if (p.x < 0 || p.y < 0 || p.x >= static_cast<float>(v.width) ||
            p.y >= static_cast<float>(v.height))
            return;
        self->pressed_ = true;
        input.PushPointerDown(p);
    } else if (action == GLFW_RELEASE && self->pressed_) {
        self->pressed_ = false;
        input.PushPointerUp(p);
    }
}

// Moves are sent with the button up as well, and also from over the bars.
void GlfwWindow::OnCursor(GLFWwindow* w, double x, double y) {
    GlfwWindow* self = Self(w);
    if (!self || !self->world_) return;
    self->world_->GetInput().PushPointerMove(self->CursorToScreen(x, y));
}

// Key repeats arrive as GLFW_REPEAT, so holding Escape sends a single back key.
void GlfwWindow::OnKey(GLFWwindow* w, int key, int, int action, int) {
    GlfwWindow* self = Self(w);
    if (!self || !self->world_) return;
    if (key == GLFW_KEY_ESCAPE && action == GLFW_PRESS) self->world_->GetInput().PushBackKey();
}

void GlfwWindow::OnFocus(GLFWwindow* w, int focused) {
    GlfwWindow* self = Self(w);
    if (self && self->world_) self->world_->GetInput().RaiseApplicationFocus(focused != 0);
}

void GlfwWindow::OnIconify(GLFWwindow* w, int iconified) {
    GlfwWindow* self = Self(w);
    if (self && self->world_) self->world_->GetInput().RaiseApplicationPause(iconified != 0);
}

// GLFW sets the close flag before this call, so ShouldClose already returns true while the quit
// notice is handled.
void GlfwWindow::OnClose(GLFWwindow* w) {
    GlfwWindow* self = Self(w);
    if (self && self->world_) self->world_->GetInput().RaiseApplicationQuit();
}

// The sizes passed in are ignored, since the screen size is that of the game viewport, worked out
// afresh.
void GlfwWindow::OnFramebufferSize(GLFWwindow* w, int, int) {
    if (GlfwWindow* self = Self(w)) self->UpdateScreenSize();
}

}  // namespace Engine

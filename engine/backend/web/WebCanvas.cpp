#include "engine/backend/web/WebCanvas.h"

#include <algorithm>
#include <cmath>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "engine/backend/glfw/GlfwWindow.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Viewport.h"

namespace Engine {
namespace {

// CSS selector for the HTML5 calls. The scripts below use Module["canvas"] instead, so both must
// lead to the same element.
constexpr const char* kCanvas = "#canvas";

// GLFW's own touch listeners report a touch at the previous cursor position; ours replace them.
// The canvas size goes through Browser.setCanvasSize so GLFW's window and framebuffer sizes
// follow (glfwSetWindowSize would ask for full screen when the size equals the screen's).
// JavaScript below: clang-format splits === into == =.
// clang-format off
EM_JS(void, marchlines_canvas_drop_glfw_touch, (), {
    var canvas = Module["canvas"];
    if (!canvas || typeof GLFW == "undefined") return;
    canvas.removeEventListener("touchmove", GLFW.onMousemove, true);
    canvas.removeEventListener("touchstart", GLFW.onMouseButtonDown, true);
    canvas.removeEventListener("touchcancel", GLFW.onMouseButtonUp, true);
    canvas.removeEventListener("touchend", GLFW.onMouseButtonUp, true);
});

// The safe-area insets in CSS pixels (left, bottom, right, top) from the page's #safe probe,
// whose padding is env(safe-area-inset-*); zeros without one.
EM_JS(void, marchlines_canvas_safe_insets, (double* out), {
    var probe = document.getElementById("safe");
    var style = probe ? getComputedStyle(probe) : null;
    var sides = [ "paddingLeft", "paddingBottom", "paddingRight", "paddingTop" ];
    for (var i = 0; i < 4; i++)
        HEAPF64[(out >> 3) + i] = style ? (parseFloat(style[sides[i]]) || 0) : 0;
});

// Setting a canvas's width or height clears its drawing buffer even when the value is the same, so
// an unchanged size returns early.
EM_JS(void, marchlines_canvas_set_size, (int width, int height), {
    var canvas = Module["canvas"];
    if (!canvas || (canvas.width == width && canvas.height == height)) return;
    Browser.setCanvasSize(width, height);
});
// clang-format on

WebCanvas* Self(void* userData) {
    return static_cast<WebCanvas*>(userData);
}

EM_BOOL OnTouchEvent(int type, const EmscriptenTouchEvent* e, void* userData) {
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that are down but did not cause this event. With two fingers
        // down and one lifted, just the lifted one is forwarded.
        if (t.isChanged)
            Self(userData)->OnTouch(type, t.identifier, static_cast<double>(t.targetX),
                                    static_cast<double>(t.targetY));
    }
    // Handled: no emulated mouse events, no scrolling or zooming of the page.
    return EM_TRUE;
}

EM_BOOL OnResizeEvent(int, const EmscriptenUiEvent*, void* userData) {
    Self(userData)->Resize();
    return EM_FALSE;
}

EM_BOOL OnVisibilityEvent(int, const EmscriptenVisibilityChangeEvent* e, void* userData) {
    Self(userData)->OnVisibility(e->hidden != 0);
    return EM_FALSE;
}

// Serves both blur and focus, so the event type decides which one is passed on.
EM_BOOL OnFocusEvent(int type, const EmscriptenFocusEvent*, void* userData) {
    Self(userData)->OnFocus(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
}

// Returning true prevents the default, which is what lets the browser restore the context.
EM_BOOL OnContextLostEvent(int, const void*, void* userData) {
    Self(userData)->OnContextLost();
    return EM_TRUE;
}

EM_BOOL OnContextRestoredEvent(int, const void*, void* userData) {
    Self(userData)->OnContextRestored();
    return EM_FALSE;
}

}  // namespace

WebCanvas::WebCanvas(GlfwWindow& window, World& world) : window_(window), world_(world) {
    marchlines_canvas_drop_glfw_touch();
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouchEvent);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouchEvent);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouchEvent);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouchEvent);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnResizeEvent);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibilityEvent);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocusEvent);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocusEvent);
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_FALSE, OnContextLostEvent);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_FALSE, OnContextRestoredEvent);
    // The browser sends a resize event only when the window changes, so the first size has to be
    // taken here.
    Resize();
}

WebCanvas::~WebCanvas() {
    // A null callback removes the handler. Without this, a later event would call into a destroyed
    // object through the old user data.
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_FALSE, nullptr);
}

// Replaces both handlers at once. Either may be empty, since both are tested before the call.
void WebCanvas::SetContextHandlers(std::function<void()> lost, std::function<void()> restored) {
    contextLost_ = std::move(lost);
    contextRestored_ = std::move(restored);
}

void WebCanvas::Resize() {
    double w = 0.0, h = 0.0;
    if (emscripten_get_element_css_size(kCanvas, &w, &h) != EMSCRIPTEN_RESULT_SUCCESS || w <= 0 ||
        h <= 0)
        return;
    cssWidth_ = w;
    cssHeight_ = h;
    const double ratio = std::max(1.0, emscripten_get_device_pixel_ratio());
    // GLFW then reports the new framebuffer size, and the window sets the screen size from it.
    const int width = static_cast<int>(std::lround(w * ratio));
    const int height = static_cast<int>(std::lround(h * ratio));
    marchlines_canvas_set_size(width, height);
    // The canvas covers the whole page; notches and rounded corners are the safe area's care.
    double insets[4] = {0.0, 0.0, 0.0, 0.0};
    marchlines_canvas_safe_insets(insets);
    const float left = static_cast<float>(insets[0] * ratio);
    const float bottom = static_cast<float>(insets[1] * ratio);
    const float right = static_cast<float>(insets[2] * ratio);
    const float top = static_cast<float>(insets[3] * ratio);
    world_.GetInput().SetSafeArea({left, bottom, std::max(1.0f, width - left - right),
                                   std::max(1.0f, height - bottom - top)});
}

void WebCanvas::OnTouch(int eventType, long identifier, double cssX, double cssY) {
    if (cssWidth_ <= 0.0 || cssHeight_ <= 0.0) return;
    // Read anew for each touch, because the buffer can change size between events. CSS x 400 on an
    // 800-wide canvas with a 1200-wide buffer becomes pixel 600.
    const glm::ivec2 fb = window_.FramebufferSize();
    // CSS pixels of the canvas to drawing-buffer pixels, then as the window maps a cursor.
    const glm::vec2 pixel(static_cast<float>(cssX * fb.x / cssWidth_),
                          static_cast<float>(cssY * fb.y / cssHeight_));
    // The point is already in drawing-buffer pixels, so the same size serves as both size
    // arguments.
    const glm::vec2 size(static_cast<float>(fb.x), static_cast<float>(fb.y));
    const Viewport viewport = window_.GameViewport();
    const glm::vec2 p = WindowToViewport(pixel, size, size, viewport);
    Input& input = world_.GetInput();
    switch (eventType) {
        case EMSCRIPTEN_EVENT_TOUCHSTART: {
            // A second finger is no second pointer; a touch in the letterbox bars is no touch.
            if (primaryTouch_ >= 0) return;
            // The far edges are exclusive: in a viewport 1280 wide, x 1279.5 is inside and 1280 is
            // outside.
            if (p.x < 0 || p.y < 0 || p.x >= static_cast<float>(viewport.width) ||
                p.y >= static_cast<float>(viewport.height))
                return;
            primaryTouch_ = identifier;
            input.PushPointerDown(p);
            return;
        }
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            // Neither moves nor releases are tested against the viewport, so a drag that began
            // inside keeps reporting after the finger leaves it.
            if (identifier == primaryTouch_) input.PushPointerMove(p);
            return;
        case EMSCRIPTEN_EVENT_TOUCHEND:
        // A cancelled touch also counts as a release; otherwise the pointer would stay down with
        // no finger behind it.
        case EMSCRIPTEN_EVENT_TOUCHCANCEL:
            if (identifier != primaryTouch_) return;
            // A finger that is still down does not take over as the pointer; the next new touch
            // does.
            primaryTouch_ = -1;
            input.PushPointerUp(p);
            return;
        default:
            return;
    }
}

void WebCanvas::OnVisibility(bool hidden) {
    pageHidden_ = hidden;
    world_.GetInput().RaiseApplicationPause(hidden);
}

void WebCanvas::OnFocus(bool focused) {
    world_.GetInput().RaiseApplicationFocus(focused);
}

void WebCanvas::OnContextLost() {
    if (contextLost_) contextLost_();
}

void WebCanvas::OnContextRestored() {
    if (contextRestored_) contextRestored_();
}

}  // namespace Engine

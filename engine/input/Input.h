#pragma once

#include <deque>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/reactive/Subject.h"

namespace Engine {

class World;

// A rectangle in screen pixels.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The primary pointer (first touch or left mouse button), the back key, the screen and the
// application's focus, pause and quit notices.
//
// Screen points are pixels with the origin at the bottom-left corner and y up; backends whose
// windows count from the top flip y. Backends push raw events at any time; World::Step calls
// BeginFrame first, which turns the queued events into this frame's flags. A frame shows at
// most one press and one release: a release queued behind a press of the same frame (a quick
// tap) waits for the next frame, so every press is seen down for one frame and then up, and a
// handler that starts watching for the release when it sees the press never misses it.
class Input {
public:
    explicit Input(World& world) : world_(world) {}

    // Takes this frame's events from the queue.
    void BeginFrame();

    // --- this frame's state
    bool GetPointerDown() const { return pointerDown_; }
    bool GetPointerUp() const { return pointerUp_; }
    bool GetPointer() const { return pointerHeld_; }
    // The last position seen, held or not (a mouse reports positions without a press).
    glm::vec2 PointerPosition() const { return pointerPosition_; }
    // Once per press of the back key (Escape on desktop), never while held.
    bool GetBackKeyDown() const { return backKeyDown_; }

    // Backends pass further touches only when this is on; the game plays with one finger.
    bool MultiTouchEnabled() const { return multiTouchEnabled_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }

    // --- raw events from backends and scripts, applied at the next BeginFrame
    void PushPointerDown(glm::vec2 position);
    void PushPointerMove(glm::vec2 position);
    void PushPointerUp(glm::vec2 position);
    void PushBackKey();
    bool HasPendingEvents() const { return !queue_.empty(); }

    // --- application notices. Raised at once, not at the next frame: a page being hidden or a
    // window closing may never run another frame, and saving must happen before that.
    // Each is raised only when the value changes; quit only once.
    void RaiseApplicationFocus(bool hasFocus);
    void RaiseApplicationPause(bool paused);
    void RaiseApplicationQuit();
    Observable<bool> ApplicationFocus() const { return applicationFocus_.AsObservable(); }
    Observable<bool> ApplicationPause() const { return applicationPause_.AsObservable(); }
    Observable<Unit> ApplicationQuit() const { return applicationQuit_.AsObservable(); }
    bool HasFocus() const { return hasFocus_; }
    bool IsPaused() const { return paused_; }

    // --- screen, set by backends; headless runs on the 1080 x 1920 reference canvas
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);
    // The part of the screen clear of notches and rounded corners; the whole screen until set.
    ScreenRect SafeArea() const;
    void SetSafeArea(const ScreenRect& area) { safeArea_ = area; }

private:
    enum class EventType { Down, Move, Up, BackKey };
    struct Event {
        EventType type;
        glm::vec2 position;
    };

    [[maybe_unused]] World& world_;
    std::deque<Event> queue_;
    bool pointerDown_ = false;
    bool pointerUp_ = false;
    bool pointerHeld_ = false;
    bool backKeyDown_ = false;
    bool multiTouchEnabled_ = true;
    glm::vec2 pointerPosition_{0.0f, 0.0f};
    bool hasFocus_ = true;
    bool paused_ = false;
    bool quitRaised_ = false;
    Subject<bool> applicationFocus_;
    Subject<bool> applicationPause_;
    Subject<Unit> applicationQuit_;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    std::optional<ScreenRect> safeArea_;
};

}  // namespace Engine

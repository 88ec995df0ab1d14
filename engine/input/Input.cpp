/*
 * Raw events pile up in a queue through the Push methods. BeginFrame drains it from the front into
 * the flags and the position that the getters read, and stops at an event that has to wait. Focus,
 * pause and quit skip the queue: their Raise methods store the new state and notify subscribers
 * within the call.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {

void Input::BeginFrame() {
    pointerDown_ = false;
    pointerUp_ = false;
    backKeyDown_ = false;
    while (!queue_.empty()) {
        const Event& event = queue_.front();
        switch (event.type) {
            case EventType::Move:
                pointerPosition_ = event.position;
                break;
            case EventType::Down:
                if (pointerUp_) return;  // the next press starts next frame
                pointerPosition_ = event.position;
                // A further Down while the pointer is held moves it but shows no second press.
                if (!pointerHeld_) pointerDown_ = pointerHeld_ = true;
                break;
            case EventType::Up:
                if (pointerDown_) return;  // a quick tap: released next frame
                pointerPosition_ = event.position;
                // An Up without a press before it only moves the pointer.
                if (pointerHeld_) {
                    pointerHeld_ = false;
                    pointerUp_ = true;
                }
                break;
            case EventType::BackKey:
                // The second key press stays queued, and so does everything behind it, which keeps
                // the order of events.
                if (backKeyDown_) return;
                backKeyDown_ = true;
                break;
        }
        queue_.pop_front();
    }
}

void Input::PushPointerDown(glm::vec2 position) {
    queue_.push_back({EventType::Down, position});
}
void Input::PushPointerMove(glm::vec2 position) {
    queue_.push_back({EventType::Move, position});
}
void Input::PushPointerUp(glm::vec2 position) {
    queue_.push_back({EventType::Up, position});
}
void Input::PushBackKey() {
    queue_.push_back({EventType::BackKey, {}});
}

void Input::RaiseApplicationFocus(bool hasFocus) {
    if (hasFocus_ == hasFocus) return;
    // Stored before the notice, so a handler that reads HasFocus sees the new value.
    hasFocus_ = hasFocus;
    applicationFocus_.OnNext(hasFocus);
}

void Input::RaiseApplicationPause(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    applicationPause_.OnNext(paused);
}

void Input::RaiseApplicationQuit() {
    if (quitRaised_) return;
    quitRaised_ = true;
    applicationQuit_.OnNext();
}

void Input::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(width, 0);
    screenHeight_ = std::max(height, 0);
}

ScreenRect Input::SafeArea() const {
    if (safeArea_) return *safeArea_;
    return {0.0f, 0.0f, static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)};
}

}  // namespace Engine

/*
 * Records events into a list of frames and replays them into Input one frame at a time. The
 * building calls go through Add, which writes at the cursor, and Advance, which moves it. Step
 * reads with an index of its own, next_.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace Engine {

void ScriptedInput::Add(Kind kind, glm::vec2 point) {
    if (frames_.size() <= cursor_) frames_.resize(cursor_ + 1);
    frames_[cursor_].push_back(Event{kind, point});
    last_ = point;
}

void ScriptedInput::Advance(int frames) {
    cursor_ += static_cast<std::size_t>(std::max(frames, 0));
    // Creates the skipped frames too, so a Wait at the end of a script is still played as empty
    // frames.
    if (frames_.size() < cursor_) frames_.resize(cursor_);
}

ScriptedInput& ScriptedInput::Press(glm::vec2 point) {
    Add(Kind::Down, point);
    Advance(1);
    return *this;
}

ScriptedInput& ScriptedInput::Move(glm::vec2 point) {
    Add(Kind::Move, point);
    Advance(1);
    return *this;
}

ScriptedInput& ScriptedInput::Drag(std::initializer_list<glm::vec2> points, int frames) {
    if (points.size() == 0 || frames <= 0) return *this;
    // The path starts at the last recorded point, so the first segment leads from there to the
    // first given point.
    std::vector<glm::vec2> path{last_};
    path.insert(path.end(), points.begin(), points.end());
    float total = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) total += glm::distance(path[i - 1], path[i]);
    std::size_t segment = 1;
    float before = 0.0f;  // path length up to the start of segment
    for (int f = 1; f <= frames; ++f) {
        // The last frame takes the end point itself, free of rounding. A path of zero length stays
        // there for all its frames.
        glm::vec2 point = path.back();
        if (f < frames && total > 0.0f) {
            // From (100, 200) through (400, 200) to (400, 900) the total is 1000. Over 10 frames,
            // frame 3 is at 300, the first corner; frame 4 is at 400, 100 into the second segment,
            // so (400, 300).
            const float along = total * static_cast<float>(f) / static_cast<float>(frames);
            float length = glm::distance(path[segment - 1], path[segment]);
            while (segment + 1 < path.size() && before + length < along) {
                before += length;
                ++segment;
                length = glm::distance(path[segment - 1], path[segment]);
            }
            const float t = length > 0.0f ? (along - before) / length : 1.0f;
            point = path[segment - 1] + (path[segment] - path[segment - 1]) * std::min(t, 1.0f);
        }
        Move(point);
    }
    return *this;
}

ScriptedInput& ScriptedInput::Release() {
    Add(Kind::Up, last_);
    Advance(1);
    return *this;
}

ScriptedInput& ScriptedInput::Tap(glm::vec2 point) {
    Add(Kind::Down, point);
    Add(Kind::Up, point);
    Advance(1);
    return *this;
}

ScriptedInput& ScriptedInput::Back() {
    // Passing last_ keeps the pointer where it was, because Add stores its point there.
    Add(Kind::Back, last_);
    Advance(1);
    return *this;
}

ScriptedInput& ScriptedInput::Wait(int frames) {
    Advance(frames);
    return *this;
}

bool ScriptedInput::Step() {
    if (Done()) return false;
    for (const Event& e : frames_[next_]) {
        switch (e.kind) {
            case Kind::Down:
                input_.PushPointerDown(e.point);
                break;
            case Kind::Move:
                input_.PushPointerMove(e.point);
                break;
            case Kind::Up:
                input_.PushPointerUp(e.point);
                break;
            case Kind::Back:
                input_.PushBackKey();
                break;
        }
    }
    ++next_;
    return true;
}

// The release of a closing Tap is still in Input's queue when this returns; a Wait(1) after the
// Tap plays it.
void ScriptedInput::Run(World& world, double frameTime) {
    while (Step()) world.Step(frameTime);
}

}  // namespace Engine

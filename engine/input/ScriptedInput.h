#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

class Input;
class World;

// A timeline of pointer and back-key events for tests and bots, fed one frame at a time into
// Input's queue, exactly as a backend would. Built with a cursor that each call moves on:
//   ScriptedInput script(world.GetInput());
//   script.Press({100, 200}).Drag({{400, 200}, {400, 900}}, 12).Release().Wait(2).Tap({50, 50});
//   while (script.Step()) world.Step(1.0 / 60.0);
class ScriptedInput {
public:
    explicit ScriptedInput(Input& input) : input_(input) {}

    // Pointer goes down at point (this frame).
    ScriptedInput& Press(glm::vec2 point);
    // The pointer moves from its last point through points, reaching the last one after
    // frames frames, spread evenly by distance: one move per frame.
    ScriptedInput& Drag(std::initializer_list<glm::vec2> points, int frames);
    ScriptedInput& Move(glm::vec2 point);
    // Pointer goes up where it is.
    ScriptedInput& Release();
    // Down and up in the same frame.
    ScriptedInput& Tap(glm::vec2 point);
    ScriptedInput& Back();
    // Frames with no events.
    ScriptedInput& Wait(int frames);

    // Pushes the next frame's events; false once the script has run out (nothing pushed). Call
    // it just before each world.Step.
    bool Step();
    // Steps the world until the script has run out.
    void Run(World& world, double frameTime = 1.0 / 60.0);
    bool Done() const { return next_ >= frames_.size(); }
    // The frame the next call adds to, counted from the script's start.
    std::size_t Cursor() const { return cursor_; }

private:
    enum class Kind { Down, Move, Up, Back };
    struct Event {
        Kind kind;
        glm::vec2 point;
    };

    void Add(Kind kind, glm::vec2 point);
    void Advance(int frames);

    Input& input_;
    std::vector<std::vector<Event>> frames_;
    std::size_t cursor_ = 0;
    std::size_t next_ = 0;
    glm::vec2 last_{0.0f, 0.0f};
};

}  // namespace Engine

#pragma once

namespace Engine {

// Process-wide state (static caches, service facades, stand-ins) registers how to go back to
// its first state, so one call returns the whole process to how it started: the
// composition's teardown makes it, and so does the test runner after every test.
class ProcessState {
public:
    using Reset = void (*)();
    // Returns true, to initialise a static where the state lives:
    //   const bool registered = Engine::ProcessState::Register(&Thing::ResetStatics);
    static bool Register(Reset reset);
    // Resets in registration order. Safe to call at any time outside a frame.
    static void ResetAll();
};

}  // namespace Engine

#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace TaskTests {

constexpr double kFrame = 1.0 / 60.0;

inline void Steps(Engine::World& world, int frames, double frameTime = kFrame) {
    for (int i = 0; i < frames; ++i) world.Step(frameTime);
}

// Where flows leave their marks. Tests declare it before the World, so flows the world
// unwinds at its end can still write here.
struct Trace {
    std::vector<std::string> events;
    int alive = 0;  // frames holding a Guard
    void Add(std::string event) { events.push_back(std::move(event)); }
};

// A local whose destructor shows that a frame was unwound.
struct Guard {
    explicit Guard(Trace& trace) : trace(trace) { ++trace.alive; }
    Guard(const Guard&) = delete;
    ~Guard() { --trace.alive; }
    Trace& trace;
};

}  // namespace TaskTests

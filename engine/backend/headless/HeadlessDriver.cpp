/*
 * Advances a world by repeated steps of one fixed frame time, counted in frames, in seconds
 * rounded up to whole frames, or until a condition holds.
 */
#include "engine/backend/headless/HeadlessDriver.h"

#include <cmath>

#include "engine/core/World.h"

namespace Engine {

void HeadlessDriver::RunFrames(uint64_t frames) {
    for (uint64_t i = 0; i < frames; ++i) world_.Step(frameTime_);
}

void HeadlessDriver::RunSeconds(double seconds) {
    if (seconds <= 0.0 || frameTime_ <= 0.0) return;
    // The small slack keeps 1.0 s at 1/60 s frames at 60 frames, not 61.
    RunFrames(static_cast<uint64_t>(std::ceil(seconds / frameTime_ - 1e-9)));
}

// With maxFrames at 0 this returns false without stepping or calling done().
bool HeadlessDriver::RunUntil(const std::function<bool()>& done, uint64_t maxFrames) {
    for (uint64_t i = 0; i < maxFrames; ++i) {
        world_.Step(frameTime_);
        if (done()) return true;
    }
    return false;
}

}  // namespace Engine

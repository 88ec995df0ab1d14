#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

class World;

// Steps a world with a fixed frame time and no window: tests, bots, replays and benchmarks.
class HeadlessDriver {
public:
    explicit HeadlessDriver(World& world, double frameTime = 1.0 / 60.0)
        : world_(world), frameTime_(frameTime) {}

    double FrameTime() const { return frameTime_; }
    void SetFrameTime(double frameTime) { frameTime_ = frameTime; }

    void RunFrames(uint64_t frames);
    // Enough frames for at least `seconds` of real time.
    void RunSeconds(double seconds);
    // Steps until done() holds (checked after each frame) or maxFrames pass; true if it held.
    bool RunUntil(const std::function<bool()>& done, uint64_t maxFrames);

private:
    World& world_;
    double frameTime_;
};

}  // namespace Engine

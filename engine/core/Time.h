#pragma once

#include <cstdint>

namespace Engine {

// Game time advances by the clamped frame time times the time scale; real time by the frame
// time. Physics steps are fixed in game time.
class Time {
public:
    static constexpr double kFixedDeltaTime = 0.02;
    static constexpr double kMaximumDeltaTime = 0.333;

    // While a physics step runs, DeltaTime() is the fixed step.
    float DeltaTime() const { return static_cast<float>(inFixedStep_ ? kFixedDeltaTime : delta_); }
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    float FixedDeltaTime() const { return static_cast<float>(kFixedDeltaTime); }
    // Game time since the world started (the fixed-step time while a step runs).
    double GameTime() const { return inFixedStep_ ? fixedTime_ : time_; }
    double RealTime() const { return unscaledTime_; }
    double FixedTime() const { return fixedTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    uint64_t FrameCount() const { return frameCount_; }
    // Frames per second the front end aims for; 0 lets it run as fast as it can.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps < 0 ? 0 : fps; }
    bool InFixedStep() const { return inFixedStep_; }

private:
    friend class World;
    double delta_ = 0.0;
    double unscaledDelta_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    float timeScale_ = 1.0f;
    uint64_t frameCount_ = 0;
    int targetFrameRate_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace Engine

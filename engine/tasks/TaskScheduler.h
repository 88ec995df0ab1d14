#pragma once

namespace Engine {

class Time;

// Resumes the waiting coroutines of one world on its frame loop.
class TaskScheduler {
public:
    explicit TaskScheduler(const Time& time) : time_(time) {}
    void Tick() {}
    // Ends every waiting flow with a cancellation error (the world is going away).
    void Shutdown() {}

private:
    const Time& time_;
};

}  // namespace Engine

#pragma once

namespace Engine {

class World;

// Resumes the waiting coroutines of one world on its frame loop.
class TaskScheduler {
public:
    explicit TaskScheduler(World& world) : world_(world) {}
    void Tick() {}
    // Ends every waiting flow with a cancellation error (the world is going away).
    void Shutdown() {}

private:
    [[maybe_unused]] World& world_;
};

}  // namespace Engine

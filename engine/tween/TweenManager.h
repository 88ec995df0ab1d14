#pragma once

namespace Engine {

class World;

// Runs every live tween once a frame.
class TweenManager {
public:
    explicit TweenManager(World& world) : world_(world) {}
    void Update(float deltaTime, float unscaledDeltaTime) {}

private:
    [[maybe_unused]] World& world_;
};

}  // namespace Engine

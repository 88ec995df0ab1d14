#pragma once

namespace Engine {

// Runs every live tween once a frame.
class TweenManager {
public:
    void Update(float deltaTime, float unscaledDeltaTime) {}
};

}  // namespace Engine

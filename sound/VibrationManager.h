#pragma once

#include <functional>

#include "engine/audio/HapticsDevice.h"

namespace Core {

// Game events as haptic patterns, each only while vibration is switched on (read at the call).
class VibrationManager {
public:
    VibrationManager(Engine::HapticsDevice& haptics, std::function<bool()> isEnabled)
        : haptics_(haptics), isEnabled_(std::move(isEnabled)) {}

    void ConnectLine() { Play(Engine::HapticPattern::Selection); }
    void Success() { Play(Engine::HapticPattern::Success); }
    void Failure() { Play(Engine::HapticPattern::Failure); }
    void Explosion() { Play(Engine::HapticPattern::HeavyImpact); }
    void HitPlayer() { Play(Engine::HapticPattern::Warning); }

private:
    void Play(Engine::HapticPattern pattern) {
        if (isEnabled_ && isEnabled_()) haptics_.Play(pattern);
    }

    Engine::HapticsDevice& haptics_;
    std::function<bool()> isEnabled_;
};

}  // namespace Core

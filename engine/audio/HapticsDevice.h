#pragma once

#include <string_view>

namespace Engine {

enum class HapticPattern { Selection, Success, Warning, Failure, HeavyImpact };

std::string_view HapticPatternName(HapticPattern pattern);

// The platform's haptics; the desktop has none.
class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual void Play(HapticPattern pattern) = 0;
};

class NullHaptics final : public HapticsDevice {
public:
    void Play(HapticPattern) override {}
};

}  // namespace Engine

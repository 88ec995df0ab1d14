#pragma once

#include "engine/audio/HapticsDevice.h"

namespace Engine {

// navigator.vibrate with short patterns; nothing where the browser has no vibration, and
// nothing before the page's first gesture (browsers refuse it).
class WebHaptics final : public HapticsDevice {
public:
    void Play(HapticPattern pattern) override;
};

}  // namespace Engine

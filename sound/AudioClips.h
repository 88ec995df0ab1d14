#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace Modul {

// One playable entry of a sound key.
struct AudioClips {
    Engine::AudioClipPtr audioClip;  // absent: the entry is silent
    float volume = 1.0f;
};

// What one key holds: its variants in authored order.
struct Audio {
    std::vector<AudioClips> audioClip;
};

}  // namespace Modul

#pragma once

#include <memory>
#include <string>

#include "sound/AudioSourceSettings.h"

namespace Engine {
class Resources;
}

namespace TolvekSound {

inline constexpr const char* kSoundTablePath = "sounds/SoundTable";
inline constexpr const char* kSoundKeysPath = "sounds/SoundKeys";

// The shipped table with its key list and clips; an unreadable table gives an empty one and a
// log line, so the game runs silent rather than not at all.
struct SoundTable {
    std::unique_ptr<SoundKeys> keys;
    std::shared_ptr<AudioSourceSettings> settings;

    static SoundTable Load(const Engine::Resources& resources,
                           const AudioSourceSettings::ClipLoader& clips);
    // With the synthesised clips.
    static SoundTable Load(const Engine::Resources& resources);
};

}  // namespace TolvekSound

/*
 * Builds the sound table from two text resources, the key list first and then the table with its
 * clips. An unreadable one is logged and leaves its part at the default, while the other still
 * loads. Nothing here enables or validates the settings, so the table stays as read until a caller
 * does.
 */
#include "sound/SoundTable.h"

#include "engine/resources/Resources.h"
#include "engine/util/Log.h"
#include "sound/SynthClips.h"

namespace TolvekSound {

SoundTable SoundTable::Load(const Engine::Resources& resources,
                            const AudioSourceSettings::ClipLoader& clips) {
    SoundTable table;
    table.keys = std::make_unique<SoundKeys>();
    table.settings = std::make_shared<AudioSourceSettings>();
    std::string error;
    if (auto text = resources.LoadText(kSoundKeysPath)) {
        if (auto keys = SoundKeys::FromJson(*text, error))
            *table.keys = std::move(*keys);
        else
            Engine::Log::Error(std::string("Sound keys unreadable (") + kSoundKeysPath +
                               "): " + error);
    }
    // A raw pointer: the keys live on the heap, so it stays valid when the SoundTable is moved,
    // but the settings must not be validated once the keys are gone.
    table.settings->_soundKey = table.keys.get();
    if (auto text = resources.LoadText(kSoundTablePath)) {
        if (!AudioSourceSettings::FromJson(*text, clips, table.settings->sounds, error))
            Engine::Log::Error(std::string("Sound table unreadable (") + kSoundTablePath +
                               "): " + error + "; the game runs silent.");
    }
    return table;
}

SoundTable SoundTable::Load(const Engine::Resources& resources) {
    return Load(resources,
                [&resources](const std::string& name) { return LoadSynthClip(resources, name); });
}

}  // namespace TolvekSound

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/reactive/Disposable.h"
#include "sound/SoundKeys.h"
#include "sound/SoundsTypelDictionary.h"

namespace TolvekSound {

// The authored sound table and the key list it follows.
class AudioSourceSettings {
public:
    // A clip by its name; nullptr when it cannot be had (the entry is then silent).
    using ClipLoader = std::function<Engine::AudioClipPtr(const std::string& name)>;

    AudioSourceSettings() = default;
    AudioSourceSettings(const AudioSourceSettings&) = delete;
    AudioSourceSettings& operator=(const AudioSourceSettings&) = delete;
    ~AudioSourceSettings() { OnDisable(); }

    SoundKeys* _soundKey = nullptr;
    SoundsTypelDictionary sounds;
    const SoundsTypelDictionary& Sounds() const { return sounds; }

    // While enabled, an edit of any key list (SoundKeys::validate) validates this table.
    void OnEnable();
    void OnDisable();
    // Brings the table in step with _soundKey: absent list, no change; empty list, empty
    // table; else the list's distinct keys in order, keeping the values already held.
    void Validate();

    // {"keys": [...], "values": [{"audioClip": [{"clip": name, "volume": v}]} or null]}.
    static bool FromJson(const std::string& text, const ClipLoader& clips,
                         SoundsTypelDictionary& table, std::string& error);
    std::string ToJson() const;

private:
    Engine::Disposable validation_;
};

}  // namespace TolvekSound

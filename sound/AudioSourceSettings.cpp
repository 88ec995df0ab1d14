/*
 * Keeps the sound table aligned with its key list and turns it to and from JSON. While enabled, an
 * edit of a key list triggers a rebuild that takes keys and order from the list and audio from the
 * old table. Reading and rebuilding both fill a local dictionary and move it into place at the
 * end, so a failed read leaves the caller's table as it was. Writing walks the table in its own
 * order.
 */
#include "sound/AudioSourceSettings.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace TolvekSound {

void AudioSourceSettings::OnEnable() {
    // Dropping the old subscription first keeps a repeated enable from validating twice per edit.
    // The callback holds this, so the subscription must end before the object does; the destructor
    // sees to that through OnDisable.
    validation_.Dispose();
    validation_ = SoundKeys::validate.Subscribe([this] { Validate(); });
}

void AudioSourceSettings::OnDisable() {
    validation_.Dispose();
}

void AudioSourceSettings::Validate() {
    if (!_soundKey || !_soundKey->SoundKey()) return;
    const auto& keys = *_soundKey->SoundKey();
    if (keys.empty()) {
        sounds.Clear();
        return;
    }
    SoundsTypelDictionary next;
    // With a table of a, b and the list b, c, b, the result is b with its old audio, then c with
    // null; the second b is skipped and a is dropped.
    for (const auto& key : keys) {
        if (next.ContainsKey(key)) continue;
        const auto* old = sounds.Find(key);
        next.Set(key, old ? *old : nullptr);
    }
    sounds = std::move(next);
}

bool AudioSourceSettings::FromJson(const std::string& text, const ClipLoader& clips,
                                   SoundsTypelDictionary& table, std::string& error) {
    // The last argument turns parse exceptions off, so malformed text comes back as discarded and
    // is reported through error.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    const auto keys = j.find("keys");
    const auto values = j.find("values");
    if (keys == j.end() || values == j.end() || !keys->is_array() || !values->is_array()) {
        error = "needs the lists 'keys' and 'values'";
        return false;
    }
    if (keys->size() != values->size()) {
        error = "'keys' and 'values' differ in length";
        return false;
    }
    SoundsTypelDictionary read;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const auto& key = (*keys)[i];
        const auto& value = (*values)[i];
        if (!key.is_string()) {
            error = "key " + std::to_string(i) + " is not a text";
            return false;
        }
        // A null value keeps the key in the table without audio.
        if (value.is_null()) {
            read.Set(key.get<std::string>(), nullptr);
            continue;
        }
        const auto entries = value.is_object() ? value.find("audioClip") : value.end();
        if (entries == value.end() || !entries->is_array()) {
            error = "the value of '" + key.get<std::string>() + "' has no list 'audioClip'";
            return false;
        }
        auto audio = std::make_shared<Modul::Audio>();
        for (const auto& entry : *entries) {
            Modul::AudioClips clip;
            if (!entry.is_object()) {
                error = "an entry of '" + key.get<std::string>() + "' is not an object";
                return false;
            }
            // A missing or non-text name, or an empty loader, still yields an entry, only without
            // a clip, so later variants keep their positions.
            if (auto name = entry.find("clip"); name != entry.end() && name->is_string())
                clip.audioClip = clips ? clips(name->get<std::string>()) : nullptr;
            if (auto volume = entry.find("volume"); volume != entry.end()) {
                if (!volume->is_number() || volume->get<double>() < 0.0 ||
                    volume->get<double>() > 1.0) {
                    error = "a volume of '" + key.get<std::string>() + "' is not within 0-1";
                    return false;
                }
                clip.volume = volume->get<float>();
            }
            audio->audioClip.push_back(std::move(clip));
        }
        read.Set(key.get<std::string>(), std::move(audio));
    }
    table = std::move(read);
    return true;
}

std::string AudioSourceSettings::ToJson() const {
    nlohmann::ordered_json keys = nlohmann::ordered_json::array();
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < sounds.Count(); ++i) {
        keys.push_back(sounds.Keys()[i]);
        const auto& audio = sounds.Values()[i];
        if (!audio) {
            values.push_back(nullptr);
            continue;
        }
        nlohmann::ordered_json entries = nlohmann::ordered_json::array();
        for (const auto& clip : audio->audioClip) {
            nlohmann::ordered_json e;
            e["clip"] = clip.audioClip ? nlohmann::ordered_json(clip.audioClip->Name())
                                       : nlohmann::ordered_json();
            // The volume is a float: 0.7 is held as about 0.69999999, which times 1000 rounds to
            // 700 and is written as 0.7.
            e["volume"] = std::round(clip.volume * 1000.0) / 1000.0;
            entries.push_back(std::move(e));
        }
        nlohmann::ordered_json value;
        value["audioClip"] = std::move(entries);
        values.push_back(std::move(value));
    }
    nlohmann::ordered_json j;
    j["keys"] = std::move(keys);
    j["values"] = std::move(values);
    return j.dump(2) + "\n";
}

}  // namespace TolvekSound

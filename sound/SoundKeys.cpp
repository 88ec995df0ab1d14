/*
 * Reads and writes the key list and announces edits to it. An absent list and an empty one stay
 * distinct: absent is written as null and read back as absent, while empty stays an empty array.
 */
#include "sound/SoundKeys.h"

#include <nlohmann/json.hpp>

namespace TolvekSound {

void SoundKeys::SetSoundKey(std::optional<std::vector<std::string>> keys) {
    _soundKey = std::move(keys);
    // Raised after the list is stored, so a table validating from this call reads the new keys.
    validate.OnNext({});
}

std::optional<SoundKeys> SoundKeys::FromJson(const std::string& text, std::string& error) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    auto it = j.find("_soundKey");
    // A success holding an absent list, unlike the bare nullopt of a failure.
    if (it == j.end() || it->is_null()) return SoundKeys{std::nullopt};
    if (!it->is_array()) {
        error = "_soundKey is not a list";
        return std::nullopt;
    }
    std::vector<std::string> keys;
    for (const auto& k : *it) {
        if (!k.is_string()) {
            error = "_soundKey holds a value that is not a text";
            return std::nullopt;
        }
        keys.push_back(k.get<std::string>());
    }
    return SoundKeys{std::move(keys)};
}

std::string SoundKeys::ToJson() const {
    nlohmann::ordered_json j;
    j["_soundKey"] = _soundKey ? nlohmann::ordered_json(*_soundKey) : nlohmann::ordered_json();
    return j.dump(2) + "\n";
}

}  // namespace TolvekSound

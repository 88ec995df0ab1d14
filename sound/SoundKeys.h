#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/Subject.h"

namespace TolvekSound {

// The authored list of sound keys the table follows.
class SoundKeys {
public:
    // Raised when a key list is edited; every enabled table validates itself against its list.
    static inline Engine::Subject<> validate;

    SoundKeys() = default;
    explicit SoundKeys(std::optional<std::vector<std::string>> keys) : _soundKey(std::move(keys)) {}

    // nullopt: the list is absent.
    const std::optional<std::vector<std::string>>& SoundKey() const { return _soundKey; }
    // An edit: stores the list and raises validate.
    void SetSoundKey(std::optional<std::vector<std::string>> keys);

    // {"_soundKey": [...]}; nullopt with the reason in error when the text is not that.
    static std::optional<SoundKeys> FromJson(const std::string& text, std::string& error);
    std::string ToJson() const;

private:
    std::optional<std::vector<std::string>> _soundKey;
};

}  // namespace TolvekSound

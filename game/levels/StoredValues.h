#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Preferences;
}

namespace Other::StoredValues {

// The stored text under key; nullopt when the key is absent or holds another type.
std::optional<std::string> ReadText(const Engine::Preferences& prefs, std::string_view key);

// Moves the unreadable value under key to backupKey (replacing an older backup, which is
// logged), deletes key, saves the store and logs the error with reason.
void SetAside(Engine::Preferences& prefs, std::string_view key, std::string_view backupKey,
              std::string_view reason);

}  // namespace Other::StoredValues

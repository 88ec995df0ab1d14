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

// Moves the unreadable value under key to "<backupPrefix>-<UTC time>" (never over an older
// backup), deletes key, saves the store, marks it damaged for the start notice and logs reason.
// Returns the backup's key; empty, with nothing moved, while another copy owns the store.
std::string SetAside(Engine::Preferences& prefs, std::string_view key,
                     std::string_view backupPrefix, std::string_view reason);

}  // namespace Other::StoredValues

/*
 * Reads text values from the preferences and moves unreadable ones out of the way without losing
 * them. SetAside copies the value as text whatever its type, writes the backup, deletes the
 * original and then saves once for both changes.
 */
#include "game/levels/StoredValues.h"

#include <fmt/format.h>

#include "engine/prefs/Preferences.h"
#include "engine/util/Log.h"

namespace Other::StoredValues {
namespace {

// The value under key as text whatever its stored type, so a backup keeps it.
std::string AnyAsText(const Engine::Preferences& prefs, std::string_view key) {
    using Type = Engine::Preferences::Type;
    switch (prefs.TypeOf(key)) {
        case Type::Int:
            return std::to_string(prefs.GetInt(key));
        case Type::Float:
            // Gives the shortest digits that read back as the same value; std::to_string would
            // turn 0.0000001 into 0.000000.
            return fmt::format("{}", prefs.GetFloat(key));
        case Type::String:
            return prefs.GetString(key);
        case Type::None:
            break;
    }
    return {};
}

}  // namespace

std::optional<std::string> ReadText(const Engine::Preferences& prefs, std::string_view key) {
    // A stored number is not converted: an int 5 gives nullopt, not "5".
    if (prefs.TypeOf(key) != Engine::Preferences::Type::String) return std::nullopt;
    return prefs.GetString(key);
}

void SetAside(Engine::Preferences& prefs, std::string_view key, std::string_view backupKey,
              std::string_view reason) {
    // Must be read before DeleteKey below, or there would be nothing left to back up.
    const std::string damaged = AnyAsText(prefs, key);
    if (prefs.HasKey(backupKey))
        Engine::Log::Error("Replacing the older backup \"" + std::string(backupKey) +
                           "\", which held: " + AnyAsText(prefs, backupKey));
    prefs.SetString(backupKey, damaged);
    prefs.DeleteKey(key);
    const bool saved = prefs.Save();
    Engine::Log::Error("Stored \"" + std::string(key) + "\" cannot be read (" +
                       std::string(reason) + "); kept it as \"" + std::string(backupKey) + "\"" +
                       (saved ? "" : " (not yet saved)") + " and starting without it");
}

}  // namespace Other::StoredValues

/*
 * Reads text from the preferences store and moves unusable values out of the way. Reading never
 * changes the store. Setting aside copies the value as text to an unused key, deletes the original
 * and then saves, so one save covers both changes.
 */
#include "game/levels/StoredValues.h"

#include <fmt/format.h>

#include "engine/prefs/Preferences.h"
#include "engine/util/Log.h"
#include "engine/util/UtcStamp.h"

namespace Other::StoredValues {
namespace {

// The value under key as text whatever its stored type, so a backup keeps it.
std::string AnyAsText(const Engine::Preferences& prefs, std::string_view key) {
    using Type = Engine::Preferences::Type;
    switch (prefs.TypeOf(key)) {
        case Type::Int:
            return std::to_string(prefs.GetInt(key));
        case Type::Float:
            // fmt writes the shortest text that reads back as the same number, where
            // std::to_string would stop at six decimals.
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
    if (prefs.TypeOf(key) != Engine::Preferences::Type::String) return std::nullopt;
    return prefs.GetString(key);
}

std::string SetAside(Engine::Preferences& prefs, std::string_view key,
                     std::string_view backupPrefix, std::string_view reason) {
    if (prefs.IsReadOnly()) {
        // Another copy owns the store and may still read it fine; only this run goes without.
        Engine::Log::Error("Stored \"" + std::string(key) + "\" cannot be read (" +
                           std::string(reason) + "); another copy owns the store, so it is left");
        return {};
    }
    // Has to be read before DeleteKey below removes it.
    const std::string damaged = AnyAsText(prefs, key);
    const std::string base = std::string(backupPrefix) + "-" + Engine::UtcStamp();
    std::string backupKey = base;
    // When the stamped name is taken, the suffixes -2, -3 and so on are tried until one is free.
    for (int n = 2; prefs.HasKey(backupKey); ++n) backupKey = base + "-" + std::to_string(n);
    prefs.SetString(backupKey, damaged);
    prefs.DeleteKey(key);
    prefs.NoteDamage();
    // A failed save alters only the log text; the backup key is returned either way.
    const bool saved = prefs.Save();
    Engine::Log::Error("Stored \"" + std::string(key) + "\" cannot be read (" +
                       std::string(reason) + "); kept it as \"" + backupKey + "\"" +
                       (saved ? "" : " (not yet saved)") + " and starting without it");
    return backupKey;
}

}  // namespace Other::StoredValues

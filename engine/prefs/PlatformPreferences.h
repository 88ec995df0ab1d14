#pragma once

#include <filesystem>
#include <optional>

#include "engine/prefs/Preferences.h"

namespace Engine {

// The platform's own store: local storage on the web; on desktop prefs.json in dataDir, or in
// FilePreferencesStorage::DefaultDataDir() when none is given (the app's --data-dir option).
Preferences OpenPlatformPreferences(const std::optional<std::filesystem::path>& dataDir = {});

}  // namespace Engine

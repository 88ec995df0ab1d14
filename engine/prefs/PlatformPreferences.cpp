/*
 * Picks the storage backend at compile time: web builds ignore dataDir, and other builds use the
 * default folder when it is empty.
 */
#include "engine/prefs/PlatformPreferences.h"

#include "engine/prefs/FilePreferencesStorage.h"
#include "engine/prefs/WebPreferencesStorage.h"

namespace Engine {

Preferences OpenPlatformPreferences(const std::optional<std::filesystem::path>& dataDir) {
#ifdef __EMSCRIPTEN__
    (void)dataDir;
    return Preferences(std::make_unique<WebPreferencesStorage>());
#else
    return OpenFilePreferences(dataDir ? *dataDir : FilePreferencesStorage::DefaultDataDir());
#endif
}

}  // namespace Engine

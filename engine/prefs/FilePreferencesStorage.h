#pragma once

#include <filesystem>

#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStorage.h"

namespace Engine {

// Desktop storage: one file, replaced atomically on every write (a temporary file in the same
// folder, flushed to disk, renamed over the old one, then the folder flushed), so a crash leaves
// either the old text or the new one. The folder is created on the first write.
class FilePreferencesStorage final : public PreferencesStorage {
public:
    static constexpr const char* kFileName = "prefs.json";

    explicit FilePreferencesStorage(std::filesystem::path file);

    std::optional<std::string> Read() override;
    bool Write(std::string_view text) override;
    // Renames the file to "<name>.damaged-<UTC time>".
    std::string SetAside() override;
    std::string Describe() const override { return file_.string(); }

    const std::filesystem::path& File() const { return file_; }

    // $XDG_DATA_HOME/marchlines, else $HOME/.local/share/marchlines, else ./marchlines-data.
    static std::filesystem::path DefaultDataDir();

private:
    std::filesystem::path file_;
};

// The preferences kept in dataDir/prefs.json.
Preferences OpenFilePreferences(const std::filesystem::path& dataDir);

}  // namespace Engine

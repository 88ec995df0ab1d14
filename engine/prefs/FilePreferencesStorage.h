#pragma once

#include <filesystem>
#include <memory>

#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStorage.h"

namespace Engine {

// Desktop storage: one file, replaced atomically on every write (a temporary file with a unique
// name in the same folder, flushed to disk, renamed over the old one, then the folder flushed),
// so a crash leaves either the old text or the new one. One writer per folder: the storage takes
// "<file>.lock" (flock) when it is made and keeps it for its life; while another process holds
// it, this one reads but never writes or moves anything aside.
class FilePreferencesStorage final : public PreferencesStorage {
public:
    static constexpr const char* kFileName = "prefs.json";

    explicit FilePreferencesStorage(std::filesystem::path file);

    std::optional<std::string> Read() override;
    bool Write(std::string_view text) override;
    // Renames the file to "<name>.damaged-<UTC time>".
    std::string SetAside() override;
    std::string Describe() const override { return file_.string(); }
    bool OwnsStore() override;

    const std::filesystem::path& File() const { return file_; }

    // $XDG_DATA_HOME/marchlines, else $HOME/.local/share/marchlines, else ./marchlines-data.
    static std::filesystem::path DefaultDataDir();

private:
    void RemoveStaleTemporaries();

    std::filesystem::path file_;
    std::shared_ptr<DataFolderLock> lock_;
};

// The preferences kept in dataDir/prefs.json.
Preferences OpenFilePreferences(const std::filesystem::path& dataDir);

}  // namespace Engine

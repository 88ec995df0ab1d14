/*
 * Keeps the preference text in one file and lets a single running copy change it. The constructor
 * takes the lock first and, if it holds it, clears what interrupted saves left behind. Write and
 * SetAside ask OwnsStore before they touch anything, while Read works without the lock. Write
 * builds the new text in a temporary file and renames it over the old one, so a failure before the
 * rename leaves the stored text as it was. Callers learn of a failure from false, nullopt or an
 * empty string.
 */
#include "engine/prefs/FilePreferencesStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/util/Log.h"
#include "engine/util/UtcStamp.h"

namespace Engine {
namespace {

std::string ErrnoText() {
    return std::strerror(errno);
}

// write may accept only part of the text: if it takes 4 of 10 bytes, the loop goes on with the
// other 6. An interrupted call is repeated. On false, errno still holds the cause.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

constexpr std::string_view kTemporaryInfix = ".tmp-";

}  // namespace

// file_ is declared before lock_, so it is already set when the lock's path is built from it. The
// lock needs a file of its own: flock stays with the file that was opened, and Write puts a new
// one in place of file_.
FilePreferencesStorage::FilePreferencesStorage(std::filesystem::path file)
    : file_(std::move(file)), lock_(DataFolderLock::Acquire(file_.string() + ".lock")) {
    if (lock_->GetState() == DataFolderLock::State::HeldElsewhere)
        Log::Warning("Preferences: another copy of the game is using " +
                     file_.parent_path().string() + "; this one will not save");
    else if (lock_->GetState() == DataFolderLock::State::Held)
        RemoveStaleTemporaries();
}

// An unavailable lock counts as owning, so saves are still attempted where the lock file cannot be
// made.
bool FilePreferencesStorage::OwnsStore() {
    return lock_->GetState() != DataFolderLock::State::HeldElsewhere;
}

// Left by a copy killed mid-save; only the lock holder may judge them stale.
void FilePreferencesStorage::RemoveStaleTemporaries() {
    std::error_code ec;
    const std::string prefix = file_.filename().string() + ".tmp";  // older builds used ".tmp"
    for (std::filesystem::directory_iterator
             it(file_.parent_path().empty() ? "." : file_.parent_path(), ec),
         end;
         !ec && it != end; it.increment(ec)) {
        // For prefs.json this matches prefs.json.tmp-a1B2c3 but not prefs.json.lock or a damaged
        // copy.
        if (it->path().filename().string().rfind(prefix, 0) == 0)
            std::filesystem::remove(it->path(), ec);
    }
}

// A missing file gives nullopt without a log line. An existing but empty file gives an empty
// string, which Preferences treats as damaged.
std::optional<std::string> FilePreferencesStorage::Read() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return std::nullopt;
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        Log::Error("Preferences: cannot read " + file_.string() + "; starting empty");
        return std::nullopt;
    }
    return std::move(text).str();
}

bool FilePreferencesStorage::Write(std::string_view text) {
    if (!OwnsStore()) return false;
    std::error_code ec;
    const std::filesystem::path folder = file_.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("Preferences: cannot create " + folder.string() + ": " + ec.message());
        return false;
    }
    // A unique name, so a writer that slipped past the lock still cannot mix its text into ours.
    std::string tempName = file_.string() + std::string(kTemporaryInfix) + "XXXXXX";
    int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error("Preferences: cannot create a temporary file beside " + file_.string() + ": " +
                   ErrnoText());
        return false;
    }
    // mkostemp has filled in the X characters of tempName, so the path can be taken only now.
    const std::filesystem::path temp = tempName;
    ::fchmod(fd, 0644);
    // The text is flushed before the rename; otherwise a crash could leave the final name on an
    // incomplete file.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Kept now because the close below may change errno.
    std::string error = ok ? std::string() : ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = ErrnoText();
    }
    if (ok && std::rename(temp.c_str(), file_.c_str()) != 0) {
        ok = false;
        error = ErrnoText();
    }
    if (!ok) {
        Log::Error("Preferences: cannot write " + file_.string() + ": " + error);
        std::filesystem::remove(temp, ec);
        return false;
    }
    // The rename is durable only once the folder's entry is on disk too.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::string FilePreferencesStorage::SetAside() {
    if (!OwnsStore()) return {};
    const std::string base = file_.string() + ".damaged-" + UtcStamp();
    std::error_code ec;
    std::string target = base;
    // rename would replace an existing target, so a taken name gets -2, then -3, and earlier
    // copies survive.
    for (int n = 2; std::filesystem::exists(target, ec); ++n)
        target = base + "-" + std::to_string(n);
    std::filesystem::rename(file_, target, ec);
    if (ec) {
        Log::Error("Preferences: cannot move " + file_.string() + " aside: " + ec.message());
        return {};
    }
    return target;
}

std::filesystem::path FilePreferencesStorage::DefaultDataDir() {
    // Relative values are invalid in the XDG rules and are ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "marchlines";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::filesystem::path(home) / ".local/share/marchlines";
    return std::filesystem::path("marchlines-data");
}

Preferences OpenFilePreferences(const std::filesystem::path& dataDir) {
    return Preferences(
        std::make_unique<FilePreferencesStorage>(dataDir / FilePreferencesStorage::kFileName));
}

}  // namespace Engine

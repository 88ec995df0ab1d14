#pragma once

#include <filesystem>
#include <memory>

namespace Engine {

// An advisory lock (flock) on one lock file, held for as long as a handle lives. Handles of one
// process on the same file share the lock, so only another running copy of the game is refused.
class DataFolderLock {
public:
    enum class State {
        Held,           // this process holds the lock
        HeldElsewhere,  // another process holds it
        Unavailable,    // the lock file cannot be made (no such folder, read-only disk)
    };

    // Takes the lock on file without waiting, creating the file and its folder when needed.
    static std::shared_ptr<DataFolderLock> Acquire(const std::filesystem::path& file);

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    State GetState() const { return state_; }

private:
    DataFolderLock(State state, int fd) : state_(state), fd_(fd) {}

    State state_;
    int fd_;
};

}  // namespace Engine

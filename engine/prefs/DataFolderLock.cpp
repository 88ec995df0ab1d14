#include "engine/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <string>

namespace Engine {
namespace {

// flock conflicts between two descriptors of one process too; sharing one descriptor per file
// keeps a second store on the same folder in this process from locking itself out.
std::map<std::string, std::weak_ptr<DataFolderLock>>& Held() {
    static std::map<std::string, std::weak_ptr<DataFolderLock>> held;
    return held;
}

}  // namespace

std::shared_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    const std::string key = (ec ? file : absolute).lexically_normal().string();
    if (auto existing = Held()[key].lock()) return existing;

    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), ec);
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return std::shared_ptr<DataFolderLock>(new DataFolderLock(State::Unavailable, -1));
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const State state = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
        ::close(fd);
        return std::shared_ptr<DataFolderLock>(new DataFolderLock(state, -1));
    }
    std::shared_ptr<DataFolderLock> lock(new DataFolderLock(State::Held, fd));
    Held()[key] = lock;
    return lock;
}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptor releases the lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace Engine

#include "engine/datafolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/files.h"

namespace engine {

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code ec;
    std::filesystem::create_directories(path_, ec);
    // Closed on exec, so that a program the game starts (a browser for a link) does not
    // hold the folder after the game has ended.
    fd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        problem_ = ec ? ec.message() : files::errorText(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) {
        inUse_ = true;
        return;
    }
    // No locks here: the folder is usable, but not held.
    ::close(fd_);
    fd_ = -1;
}

DataFolder::~DataFolder() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine

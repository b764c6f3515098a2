#include "engine/datafolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/files.h"

namespace engine {

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {}

DataFolder::~DataFolder() { let(); }

void DataFolder::let() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    locked_ = false;
    inUse_ = false;
}

Status DataFolder::take() {
    let();
    std::error_code ec;
    std::filesystem::create_directories(path_, ec);
    // Closed on exec, so that a program the game starts (a browser for a link) does not
    // hold the folder after the game has ended.
    fd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return Failure{ec ? ec.message() : files::errorText(errno)};
    struct stat st {};
    if (::fstat(fd_, &st) == 0) {
        device_ = st.st_dev;
        inode_ = st.st_ino;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        locked_ = true;
        return {};
    }
    if (errno == EWOULDBLOCK) {
        inUse_ = true;
        return Failure{"it is in use by another copy of the game"};
    }
    // No locks here: the folder is usable, but not held. It stays open to be followed.
    return {};
}

Status DataFolder::follow() {
    struct stat st {};
    if (fd_ >= 0 && !inUse_ && ::stat(path_.c_str(), &st) == 0 && st.st_dev == device_ &&
        st.st_ino == inode_) {
        return {};
    }
    return take();
}

}  // namespace engine

#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::files {
namespace {

// The rename is recorded in the folder, so the folder needs its own flush for the new name to
// survive a power cut. Errors are ignored because the target has already been replaced by then.
void syncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Links nest no deeper than the system follows them.
constexpr int maxLinks = 40;

}  // namespace

Status writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) return Failure{errorText(ENOSPC)};
        if (n < 0) return systemFailure();
        done += static_cast<size_t>(n);
    }
    return {};
}

std::filesystem::path followLinks(const std::filesystem::path& path) {
    std::filesystem::path at = path;
    std::error_code ec;
    for (int hop = 0; hop < maxLinks && std::filesystem::is_symlink(at, ec); ++hop) {
        const std::filesystem::path to = std::filesystem::read_symlink(at, ec);
        if (ec) break;
        // A relative link counts from the folder holding it: /a/b pointing to "c" becomes /a/c.
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    return at.lexically_normal();
}

Status replaceFile(const std::filesystem::path& target, const std::string& tempPrefix, mode_t mode,
                   const std::function<Status(int fd)>& fill) {
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string temp = (folder / (tempPrefix + "XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return systemFailure();
    Status done = fill(fd);
    if (done && (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)) done = systemFailure();
    if (::close(fd) != 0 && done) done = systemFailure();
    if (done && ::rename(temp.c_str(), target.c_str()) != 0) done = systemFailure();
    if (!done) {
        ::unlink(temp.c_str());
        return done;
    }
    syncDirectory(folder);
    return {};
}

Status writeFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path target = followLinks(file);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists || S_ISREG(st.st_mode)) {
        const mode_t mode = exists ? (st.st_mode & 07777) : 0644;
        return replaceFile(target, "." + target.filename().string() + ".", mode,
                           [&](int fd) { return writeAll(fd, bytes); });
    }
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return systemFailure();
    Status done = writeAll(fd, bytes);
    if (::close(fd) != 0 && done) done = systemFailure();
    return done;
}

Result<std::vector<unsigned char>> readWhole(const std::filesystem::path& file, int64_t limit,
                                             const std::string& limitText) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Failure{"cannot open it: " + errorText(errno)};
    struct stat st {};
    std::vector<unsigned char> bytes;
    std::string error;
    if (::fstat(fd, &st) != 0) {
        error = "cannot look at it: " + errorText(errno);
    } else if (!S_ISREG(st.st_mode)) {
        error = "not a plain file";
    } else if (st.st_size > limit) {
        error = "it has " + std::to_string(st.st_size) + " bytes, more than the " + limitText +
                " may have";
    } else {
        bytes.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = "cannot read it: " + errorText(errno);
                break;
            }
            if (n == 0) break;
            done += static_cast<size_t>(n);
        }
        bytes.resize(done);
    }
    ::close(fd);
    if (!error.empty()) return Failure{error};
    return bytes;
}

std::string errorText(int number) { return std::strerror(number); }

Failure systemFailure() { return Failure{errorText(errno)}; }

}  // namespace engine::files

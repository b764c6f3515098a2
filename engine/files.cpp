/*
 * Puts bytes on disk through a temporary file and a rename, so that an interrupted write leaves a
 * regular file's old content in place. writeFile resolves links, then hands a regular or absent
 * file to replaceFile, with writeAll as the fill step; a device or pipe is opened and written
 * directly. Failures come back as false with errno restored after the cleanup calls, so read errno
 * before making another system call.
 */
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

bool writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno; without this the caller would report a stale error.
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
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

bool replaceFile(const std::filesystem::path& target, const std::string& tempPrefix, mode_t mode,
                 const std::function<bool(int fd)>& fill) {
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    // The temporary file shares the target's folder because rename cannot cross file systems.
    std::string temp = (folder / (tempPrefix + "XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // mkostemp creates the file with mode 0600, hence the fchmod. The flush comes before the
    // rename, so the new name never points to data still unwritten.
    bool ok = fill(fd) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    int why = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        why = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        errno = why;
        return false;
    }
    syncDirectory(folder);
    return true;
}

bool writeFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path target = followLinks(file);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists || S_ISREG(st.st_mode)) {
        const mode_t mode = exists ? (st.st_mode & 07777) : 0644;
        return replaceFile(target, "." + target.filename().string() + ".", mode,
                           [&](int fd) { return writeAll(fd, bytes); });
    }
    // Neither O_CREAT nor O_TRUNC is given, as the target exists and is not a regular file;
    // O_NOCTTY keeps a terminal from becoming the process's controlling one.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes);
    int why = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errno;
    }
    errno = why;
    return ok;
}

std::string errorText(int number) { return std::strerror(number); }

}  // namespace engine::files

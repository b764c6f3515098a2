#include "engine/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/files.h"

namespace engine {
namespace {

// A file opened for reading without waiting (a pipe or a device standing where the
// record should be does not hang the game) and closed again with it.
class OpenFile {
  public:
    explicit OpenFile(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)),
          openError_(fd_ < 0 ? errno : 0) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }
    // Nothing is there to open: no file, or a link to nothing.
    bool absent() const { return openError_ == ENOENT || openError_ == ENOTDIR; }

    // The file's status when it is a regular file that can be read from here.
    Result<struct stat> regular() const {
        if (fd_ < 0) return Failure{files::errorText(openError_)};
        struct stat st {};
        if (::fstat(fd_, &st) != 0) return files::systemFailure();
        if (S_ISDIR(st.st_mode)) return Failure{files::errorText(EISDIR)};
        if (!S_ISREG(st.st_mode)) return Failure{"not a plain file"};
        return st;
    }

    // Up to limit bytes from the start.
    Result<std::string> readUpTo(size_t limit) const {
        std::string out;
        char buffer[65536];
        while (out.size() < limit) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return files::systemFailure();
            if (n == 0) break;
            out.append(buffer, static_cast<size_t>(n));
        }
        return out;
    }

  private:
    int fd_;
    int openError_;
};

std::string tempPrefix(const std::string& fileName) { return "." + fileName + "."; }

std::string tooLarge() {
    return "larger than " + std::to_string(JsonStore::maxFileBytes >> 20) + " MiB";
}

// Where parsing fails, found without exceptions (the browser build cannot catch them):
// a reader that takes every value and notes the byte of the error.
struct ErrorPlace {
    size_t byte = 0;
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(nlohmann::json::number_integer_t) { return true; }
    bool number_unsigned(nlohmann::json::number_unsigned_t) { return true; }
    bool number_float(nlohmann::json::number_float_t, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(nlohmann::json::binary_t&) { return true; }
    bool start_object(size_t) { return true; }
    bool key(std::string&) { return true; }
    bool end_object() { return true; }
    bool start_array(size_t) { return true; }
    bool end_array() { return true; }
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) {
        byte = position;
        return false;
    }
};

Parsed parse(const std::string& bytes) {
    // No JSON text holds a zero byte, but the parser takes one for the end of its input
    // and would keep only what comes before it.
    if (const size_t zero = bytes.find('\0'); zero != std::string::npos) {
        return Failure{"a zero byte at byte " + std::to_string(zero)};
    }
    // Values deeper than maxDepth are left out of the tree as they are read, so that no
    // deep tree is ever built.
    bool tooDeep = false;
    nlohmann::json parsed = nlohmann::json::parse(
        bytes,
        [&tooDeep](int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
            tooDeep = tooDeep || depth > JsonStore::maxDepth;
            return !tooDeep;
        },
        false);
    if (tooDeep) return Failure{"nested more than 64 deep"};
    if (parsed.is_discarded()) {
        if (bytes.find_first_not_of(" \t\r\n") == std::string::npos) return Failure{"empty"};
        ErrorPlace place;
        nlohmann::json::sax_parse(bytes, &place);
        return Failure{"not JSON at byte " + std::to_string(place.byte)};
    }
    return parsed;
}

}  // namespace

JsonStore::JsonStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

Status JsonStore::save(const std::string& fileName, const nlohmann::json& record) {
    if (!saving_) return Failure{"saving is off"};
    // Never write what read would refuse: a record too large when indented goes on one line.
    std::string bytes = record.dump(2) + "\n";
    if (bytes.size() > maxFileBytes) bytes = record.dump() + "\n";
    if (bytes.size() > maxFileBytes) return Failure{"the record is " + tooLarge()};
    // A folder removed while the game runs is made again; one that cannot be is the reason.
    std::error_code ec;
    if (!std::filesystem::is_directory(directory_, ec)) {
        std::filesystem::create_directories(directory_, ec);
        if (ec) return Failure{ec.message()};
    }
    // Through a link to its target, so that the link still leads to the record.
    const std::filesystem::path target = files::followLinks(directory_ / fileName);
    struct stat st {};
    const mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    return files::replaceFile(target, tempPrefix(fileName), mode, [&](int fd) {
        return writeHook_ ? writeHook_(fd, bytes) : files::writeAll(fd, bytes);
    });
}

Result<std::optional<Parsed>> JsonStore::read(const std::string& fileName) const {
    const OpenFile file(directory_ / fileName);
    if (file.absent()) return std::optional<Parsed>();
    const Result<struct stat> st = file.regular();
    if (!st) return Failure{st.error()};
    if (static_cast<size_t>(st->st_size) > maxFileBytes) {
        return std::optional<Parsed>(Failure{tooLarge()});
    }
    const Result<std::string> bytes = file.readUpTo(maxFileBytes + 1);
    if (!bytes) return Failure{bytes.error()};
    if (bytes->size() > maxFileBytes) return std::optional<Parsed>(Failure{tooLarge()});
    return std::optional<Parsed>(parse(*bytes));
}

std::optional<nlohmann::json> JsonStore::load(const std::string& fileName) const {
    Result<std::optional<Parsed>> file = read(fileName);
    if (!file || !*file || !**file) return std::nullopt;
    return std::move(***file);
}

Result<std::filesystem::path> JsonStore::keepAside(const std::string& fileName) const {
    if (!saving_) return Failure{"saving is off"};
    const std::filesystem::path original = directory_ / fileName;
    const OpenFile file(original);
    const Result<struct stat> st = file.regular();
    if (!st) return Failure{st.error()};
    const std::filesystem::path aside = directory_ / (fileName + asideSuffix);
    if (static_cast<size_t>(st->st_size) > maxFileBytes) {
        if (::rename(original.c_str(), aside.c_str()) != 0) return files::systemFailure();
        return aside;
    }
    const Status copied =
        files::replaceFile(aside, tempPrefix(fileName), st->st_mode & 07777, [&](int fd) -> Status {
            char buffer[65536];
            for (;;) {
                const ssize_t n = ::read(file.fd(), buffer, sizeof buffer);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) return files::systemFailure();
                if (n == 0) return {};
                if (Status w = files::writeAll(fd, {buffer, static_cast<size_t>(n)}); !w) return w;
            }
        });
    if (!copied) return Failure{copied.error()};
    return aside;
}

void JsonStore::removeLeftovers(const std::string& fileName) const {
    const std::string prefix = tempPrefix(fileName);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(directory_, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

}  // namespace engine

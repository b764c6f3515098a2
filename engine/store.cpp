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

    // Why a regular file cannot be read from here; empty when it can.
    std::string problem(struct stat& st) const {
        if (fd_ < 0) return files::errorText(openError_);
        if (::fstat(fd_, &st) != 0) return files::errorText(errno);
        if (S_ISDIR(st.st_mode)) return files::errorText(EISDIR);
        if (!S_ISREG(st.st_mode)) return "not a plain file";
        return "";
    }

    // Up to limit bytes from the start; false when a read fails (errno says why).
    bool readUpTo(size_t limit, std::string& out) const {
        out.clear();
        char buffer[65536];
        while (out.size() < limit) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            if (n == 0) break;
            out.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }

  private:
    int fd_;
    int openError_;
};

std::string tempPrefix(const std::string& fileName) { return "." + fileName + "."; }

StoredFile unparsable(std::string reason) {
    return {StoredFile::Status::Unparsable, nullptr, std::move(reason)};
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

StoredFile parse(const std::string& bytes) {
    // No JSON text holds a zero byte, but the parser takes one for the end of its input
    // and would keep only what comes before it.
    if (const size_t zero = bytes.find('\0'); zero != std::string::npos) {
        return unparsable("a zero byte at byte " + std::to_string(zero));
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
    if (tooDeep) return unparsable("nested more than 64 deep");
    if (parsed.is_discarded()) {
        if (bytes.find_first_not_of(" \t\r\n") == std::string::npos) return unparsable("empty");
        ErrorPlace place;
        nlohmann::json::sax_parse(bytes, &place);
        return unparsable("not JSON at byte " + std::to_string(place.byte));
    }
    return {StoredFile::Status::Record, std::move(parsed), ""};
}

}  // namespace

JsonStore::JsonStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

bool JsonStore::save(const std::string& fileName, const nlohmann::json& record) {
    if (!saving_) return false;
    // Never write what load would refuse: a record too large when indented goes on one line.
    std::string bytes = record.dump(2) + "\n";
    if (bytes.size() > maxFileBytes) bytes = record.dump() + "\n";
    if (bytes.size() > maxFileBytes) return false;
    // Through a link to its target, so that the link still leads to the record.
    const std::filesystem::path target = files::followLinks(directory_ / fileName);
    struct stat st {};
    const mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    return files::replaceFile(target, tempPrefix(fileName), mode, [&](int fd) {
        return writeHook_ ? writeHook_(fd, bytes) : files::writeAll(fd, bytes);
    });
}

StoredFile JsonStore::read(const std::string& fileName) const {
    const OpenFile file(directory_ / fileName);
    if (file.absent()) return {};
    struct stat st {};
    if (std::string problem = file.problem(st); !problem.empty()) {
        return {StoredFile::Status::Unopenable, nullptr, std::move(problem)};
    }
    const std::string tooLarge = "larger than " + std::to_string(maxFileBytes >> 20) + " MiB";
    if (static_cast<size_t>(st.st_size) > maxFileBytes) return unparsable(tooLarge);
    std::string bytes;
    if (!file.readUpTo(maxFileBytes + 1, bytes)) {
        return {StoredFile::Status::Unopenable, nullptr, files::errorText(errno)};
    }
    if (bytes.size() > maxFileBytes) return unparsable(tooLarge);
    return parse(bytes);
}

std::optional<nlohmann::json> JsonStore::load(const std::string& fileName) const {
    StoredFile file = read(fileName);
    if (file.status != StoredFile::Status::Record) return std::nullopt;
    return std::move(file.record);
}

std::optional<std::filesystem::path> JsonStore::keepAside(const std::string& fileName,
                                                          std::string& error) const {
    if (!saving_) {
        error = "saving is off";
        return std::nullopt;
    }
    const OpenFile file(directory_ / fileName);
    struct stat st {};
    if (error = file.problem(st); !error.empty()) return std::nullopt;
    const std::filesystem::path copy = directory_ / (fileName + asideSuffix);
    const bool copied =
        files::replaceFile(copy, tempPrefix(fileName), st.st_mode & 07777, [&](int fd) {
            char buffer[65536];
            for (;;) {
                const ssize_t n = ::read(file.fd(), buffer, sizeof buffer);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) return n == 0;
                if (!files::writeAll(fd, {buffer, static_cast<size_t>(n)})) return false;
            }
        });
    if (!copied) {
        error = files::errorText(errno);
        return std::nullopt;
    }
    return copy;
}

std::string JsonStore::writeProblem(const std::string& fileName) const {
    std::string probe = (directory_ / (tempPrefix(fileName) + "XXXXXX")).string();
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) return files::errorText(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return "";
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

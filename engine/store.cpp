#include "engine/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

void syncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The temporary files of saves of fileName that never reached their rename: the process
// was killed while writing them.
void removeLeftovers(const std::filesystem::path& dir, const std::string& fileName) {
    const std::string prefix = "." + fileName + ".";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

}  // namespace

JsonStore::JsonStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

bool JsonStore::save(const std::string& fileName, const nlohmann::json& record) {
    const std::filesystem::path target = directory_ / fileName;
    // Never write what load would refuse: a record too large when indented goes on one line.
    std::string bytes = record.dump(2) + "\n";
    if (bytes.size() > maxFileBytes) bytes = record.dump() + "\n";
    if (bytes.size() > maxFileBytes) return false;
    removeLeftovers(directory_, fileName);
    std::string tmpl = (directory_ / ("." + fileName + ".XXXXXX")).string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return false;
    bool ok = writeHook_ ? writeHook_(fd, bytes) : writeAll(fd, bytes);
    ok = ok && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(tmpl.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmpl.c_str());
        return false;
    }
    syncDirectory(directory_);
    return true;
}

std::optional<nlohmann::json> JsonStore::load(const std::string& fileName) const {
    const std::filesystem::path path = directory_ / fileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > maxFileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Values deeper than maxDepth are left out of the tree as they are read, so that no
    // deep tree is ever built.
    bool tooDeep = false;
    nlohmann::json parsed = nlohmann::json::parse(
        bytes.str(),
        [&tooDeep](int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
            tooDeep = tooDeep || depth > maxDepth;
            return !tooDeep;
        },
        false);
    if (parsed.is_discarded() || tooDeep) return std::nullopt;
    return parsed;
}

}  // namespace engine

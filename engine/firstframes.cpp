#include "engine/firstframes.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/assets.h"

namespace engine {
namespace {

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) out.push_back(field);
    // getline yields no field after a final tab, so "a\t" would look like "a" alone. The extra
    // empty field lets read refuse such a line.
    if (!line.empty() && line.back() == '\t') out.emplace_back();
    return out;
}

}  // namespace

std::optional<FirstFrames> FirstFrames::read(std::istream& in, std::string& error) {
    FirstFrames table;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // Files with CRLF line ends would otherwise keep the '\r' in the last picture's name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string> f = fields(line);
        const std::string where = "line " + std::to_string(n) + ": ";
        // front() is valid here: the line is not empty, so fields returned at least one entry.
        if (f.front().empty()) {
            error = where + "no scene name before the first tab";
            return std::nullopt;
        }
        for (size_t i = 1; i < f.size(); ++i) {
            if (f[i].empty()) {
                error = where + "an empty picture (two tabs in a row, or one at the end)";
                return std::nullopt;
            }
        }
        if (table.scenes_.contains(f.front())) {
            error = where + "scene \"" + f.front() + "\" is listed twice";
            return std::nullopt;
        }
        // A line with only a name is accepted and stores an empty list.
        table.scenes_[f.front()] = {f.begin() + 1, f.end()};
    }
    // getline ends the loop both at the end of the file and on a failed read; only bad() tells
    // them apart.
    if (in.bad()) {
        error = "the file could not be read to its end";
        return std::nullopt;
    }
    return table;
}

FirstFrames FirstFrames::load(const std::vector<std::filesystem::path>& roots, std::string& error) {
    const std::filesystem::path path = findAsset(file, roots);
    if (path.empty()) return {};
    // Read only within a size no table of the game's scenes comes near (it is a few KB).
    std::error_code ec;
    if (const auto size = std::filesystem::file_size(path, ec); !ec && size > fileLimit) {
        error = path.string() + ": " + std::to_string(size) + " bytes, more than the " +
                std::to_string(fileLimit >> 20) + " MiB a table of first frames may have";
        return {};
    }
    std::ifstream in(path);
    std::string why;
    std::optional<FirstFrames> table = in ? read(in, why) : std::nullopt;
    if (!in.is_open()) why = "cannot be opened";
    if (!table) {
        error = path.string() + ": " + why;
        return {};
    }
    return std::move(*table);
}

std::string FirstFrames::write() const {
    std::string out = "# The pictures each scene shows on its first frame.\n";
    for (const auto& [scene, pictures] : scenes_) {
        out += scene;
        for (const std::string& p : pictures) out += "\t" + p;
        out += "\n";
    }
    return out;
}

void FirstFrames::set(const std::string& scene, std::vector<std::string> pictures) {
    scenes_[scene] = std::move(pictures);
}

const std::vector<std::string>& FirstFrames::of(const std::string& scene) const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<std::string> none;
    auto it = scenes_.find(scene);
    return it == scenes_.end() ? none : it->second;
}

}  // namespace engine

#include "engine/web/documents.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "engine/files.h"
#include "engine/web/js.h"

namespace engine::web {
namespace {

// What local storage holds under the name, byte for byte; nothing when it holds nothing.
std::optional<std::string> stored(const std::string& name) {
    int length = 0;
    char* bytes = nrjs_storage_get(name.c_str(), &length);
    if (!bytes) return std::nullopt;
    // Built with the length, so a zero byte does not cut the text short.
    std::string text(bytes, static_cast<size_t>(length));
    std::free(bytes);
    return text;
}

// Nothing for a missing file or a failed read; an empty file gives an empty text, which keep
// stores rather than removes.
std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string out(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) return std::nullopt;
    return out;
}

}  // namespace

DocumentMirror::DocumentMirror(std::filesystem::path folder, std::vector<std::string> names)
    : folder_(std::move(folder)), names_(std::move(names)) {}

Status DocumentMirror::restore() {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (!std::filesystem::is_directory(folder_, ec)) {
        return Failure{"cannot make the documents folder \"" + folder_.string() + "\""};
    }
    takeStored();
    nrjs_storage_watch();
    return {};
}

Status DocumentMirror::keep() {
    Status kept;
    for (const std::string& name : names_) {
        const std::optional<std::string> text = readFile(folder_ / name);
        const auto it = kept_.find(name);
        if (!text) {
            if (it == kept_.end()) continue;
            nrjs_storage_remove(name.c_str());
            kept_.erase(it);
        } else if (it == kept_.end() || it->second != *text) {
            if (nrjs_storage_set(name.c_str(), text->data(), static_cast<int>(text->size()))) {
                kept_[name] = *text;
            } else {
                kept = Failure{"the browser's storage refused \"" + name +
                               "\" (it is full, or storage is turned off)"};
            }
        }
    }
    return kept;
}

std::vector<std::string> DocumentMirror::takeStored() {
    std::vector<std::string> changed;
    for (const std::string& name : names_) {
        // A key another tab removed is left to this tab's next save to fill again.
        const std::optional<std::string> text = stored(name);
        if (!text) continue;
        const auto it = kept_.find(name);
        if (it != kept_.end() && it->second == *text) continue;
        // On a failed write kept_ stays as it was, so the next call tries this text again.
        if (!files::writeFile(folder_ / name, *text)) continue;
        kept_[name] = *text;
        changed.push_back(name);
    }
    return changed;
}

}  // namespace engine::web

#include "engine/web/documents.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "engine/web/js.h"

namespace engine::web {
namespace {

std::string take(char* s) {
    if (!s) return {};
    std::string out(s);
    std::free(s);
    return out;
}

bool readFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

DocumentMirror::DocumentMirror(std::filesystem::path folder) : folder_(std::move(folder)) {}

bool DocumentMirror::isFileName(const std::string& key) {
    return !key.empty() && key.size() <= 255 && key.front() != '.' &&
           key.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool DocumentMirror::restore(std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (!std::filesystem::is_directory(folder_, ec)) {
        error = "cannot make the documents folder \"" + folder_.string() + "\"";
        return false;
    }
    std::istringstream keys(take(nrjs_storage_keys()));
    std::string key;
    while (std::getline(keys, key)) {
        if (!isFileName(key)) continue;
        char* value = nrjs_storage_get(key.c_str());
        if (!value) continue;
        const std::string text = take(value);
        std::ofstream out(folder_ / key, std::ios::binary | std::ios::trunc);
        out << text;
        if (out.flush()) kept_[key] = text;
    }
    return true;
}

void DocumentMirror::keep() {
    std::error_code ec;
    std::map<std::string, std::string> now;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        // Hidden files are the store's half-written saves, not records.
        if (!isFileName(name) || !entry.is_regular_file(ec)) continue;
        std::string text;
        if (readFile(entry.path(), text)) now[name] = std::move(text);
    }
    if (ec) return;
    for (const auto& [name, text] : now) {
        auto it = kept_.find(name);
        if (it != kept_.end() && it->second == text) continue;
        // A text with a zero byte cannot go through as a string; it stays unkept.
        if (text.find('\0') != std::string::npos) continue;
        if (nrjs_storage_set(name.c_str(), text.c_str())) kept_[name] = text;
    }
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (now.contains(it->first)) {
            ++it;
            continue;
        }
        nrjs_storage_remove(it->first.c_str());
        it = kept_.erase(it);
    }
}

}  // namespace engine::web

/*
 * Runs a caller's write function on a ".part" file in the target's own folder, then renames it
 * over the target or removes it and throws.
 */
#include "tools/sound/atomicfile.h"

namespace sound {

void writeAtomically(const std::filesystem::path& file, const std::function<bool(FILE*)>& write) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
        throw WriteError("cannot make the folder " + file.parent_path().string() + ": " +
                         ec.message());
    auto temporary = file;
    temporary += ".part";
    FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) throw WriteError("cannot write " + file.string());
    bool ok = false;
    try {
        ok = write(out);
    } catch (...) {
        std::fclose(out);
        std::filesystem::remove(temporary, ec);
        throw;
    }
    // Closing flushes the last buffered bytes, so a full disk may show up only here; it must be
    // checked before the rename.
    if (std::fclose(out) != 0) ok = false;
    if (ok) std::filesystem::rename(temporary, file, ec);
    if (!ok || ec) {
        std::filesystem::remove(temporary, ec);
        throw WriteError("cannot write " + file.string());
    }
}

}  // namespace sound

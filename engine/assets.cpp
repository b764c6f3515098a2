#include "engine/assets.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace engine {

std::vector<std::filesystem::path> assetRoots(const std::string& environment,
                                              const std::filesystem::path& executableDir,
                                              const std::filesystem::path& currentDir) {
    // PREFIX/bin/nimbleroot reads PREFIX/share/nimbleroot; a game installed where Debian
    // puts games, PREFIX/games/nimbleroot, reads PREFIX/share/games/nimbleroot.
    std::filesystem::path installed;
    if (executableDir.filename() == "bin")
        installed = executableDir.parent_path() / "share" / "nimbleroot";
    else if (executableDir.filename() == "games")
        installed = executableDir.parent_path() / "share" / "games" / "nimbleroot";
    std::vector<std::filesystem::path> roots;
    for (const std::filesystem::path& p :
         {std::filesystem::path(environment), executableDir, installed, currentDir}) {
        if (!p.empty()) roots.push_back(p);
    }
    return roots;
}

std::vector<std::filesystem::path> assetRoots() {
    const char* env = std::getenv("NIMBLEROOT_ASSETS");
    // With an error code these calls do not throw: a failure yields an empty path, which the list
    // leaves out.
    std::error_code ec;
    // Linux names the running executable here; elsewhere this root is simply absent.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    return assetRoots(env ? env : "", exe.empty() ? exe : exe.parent_path(), cwd);
}

std::filesystem::path findAsset(const std::string& path,
                                const std::vector<std::filesystem::path>& roots) {
    if (path.empty()) return {};
    std::error_code ec;
    const std::filesystem::path p(path);
    // An absolute path never falls back to the roots, even when no file is there.
    if (p.is_absolute())
        return std::filesystem::is_regular_file(p, ec) ? p : std::filesystem::path{};
    for (const std::filesystem::path& root : roots) {
        std::filesystem::path candidate = root / p;
        // Only a regular file counts, so a folder of the same name in an earlier root does not
        // hide the file in a later one.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::string missingPicturesNote(const std::vector<std::filesystem::path>& roots) {
    // The menu's background: the first picture every start shows.
    if (!findAsset("assets/background.jpg", roots).empty()) return "";
    std::string where;
    std::vector<std::filesystem::path> named;
    for (const std::filesystem::path& root : roots) {
        // The program's folder is often the current one as well: said once.
        if (std::find(named.begin(), named.end(), root) != named.end()) continue;
        named.push_back(root);
        where += (where.empty() ? "\"" : ", \"") + (root / "assets").string() + "\"";
    }
    if (where.empty()) where = "nowhere";
    return "the game's pictures are missing (looked for them in " + where +
           "); set NIMBLEROOT_ASSETS to the folder that holds assets/";
}

}  // namespace engine

#pragma once

// Where the files the game names "assets/..." are found on this machine. Every backend
// resolves them the same way.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The folders that may hold the game's "assets/" folder, in the order they are tried:
// environment (the value of $NIMBLEROOT_ASSETS, skipped when empty), the executable's
// folder, the installed game's share folder (PREFIX/share/nimbleroot for an executable in
// PREFIX/bin, PREFIX/share/games/nimbleroot for one in PREFIX/games, wherever the prefix
// was moved), the current folder. Empty entries are left out.
std::vector<std::filesystem::path> assetRoots(const std::string& environment,
                                              const std::filesystem::path& executableDir,
                                              const std::filesystem::path& currentDir);

// The same for this process.
std::vector<std::filesystem::path> assetRoots();

// The first root under which the file exists, joined with the path; empty when none holds
// it. An absolute path is taken as it is.
std::filesystem::path findAsset(const std::string& path,
                                const std::vector<std::filesystem::path>& roots);

// When none of the roots holds the game's pictures: one line that says where they were
// looked for; empty when they are there.
std::string missingPicturesNote(const std::vector<std::filesystem::path>& roots);

}  // namespace engine

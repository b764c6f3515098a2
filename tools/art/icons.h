#pragma once

// The game's icon: a door ajar with light behind it and a root sprouting at its foot,
// drawn at any size (the desktop's icon theme, the window, the web page).

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/art/render.h"

namespace art {

constexpr int minIconSize = 8, maxIconSize = 1024;

// The icon, `size` pixels square, on a transparent ground. Throws std::invalid_argument
// for a size outside minIconSize to maxIconSize.
Surface drawIcon(int size);

// The sizes an icon theme usually carries.
const std::vector<int>& iconThemeSizes();

// The icon at every theme size as ROOT/hicolor/NxN/apps/NAME.png; returns the files.
std::vector<std::filesystem::path> writeIconTheme(const std::filesystem::path& root,
                                                  const std::string& name);

// The tool's icon commands, `--icon SIZE FILE.png` and `--icon-theme ROOT NAME`, when
// args start with one of them; nothing otherwise. The status is the tool's.
std::optional<int> runIconCommand(const std::vector<std::string>& args, std::ostream& err);

}  // namespace art

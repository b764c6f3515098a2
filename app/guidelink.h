#pragma once

// What the menu's Guide button opens: the address the build sets, or else the guide that
// comes with the game.

#include <filesystem>
#include <string>
#include <vector>

// Where the bundled guide's first page sits under an asset root, beside assets/.
inline constexpr const char* guideIndex = "guide/index.html";

// The file link of the bundled guide under the first root that holds it; empty when none
// does.
std::string bundledGuideLink(const std::vector<std::filesystem::path>& roots);

// The configured address when the build sets one, the bundled guide's otherwise (empty
// when there is none: the button then opens nothing).
std::string guideLinkFor(const std::string& configured, const std::string& bundled);

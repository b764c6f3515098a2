#pragma once

// Icons at any pixel size from the square images of a description, drawn with the game's
// art: the page's icons (plain and maskable, which fill their square), Apple touch icon and
// favicon; any other set of sizes alike.

#include <filesystem>
#include <vector>

#include "tools/art/description.h"

namespace art {

// Every image of the description at each size, as "NAME-SIZE.png" in outDir ("icon.png"
// at 192 pixels: "icon-192.png"). Returns the files written. A picture that is not square
// or a size outside 1 to 4096 is an error naming it.
std::vector<std::filesystem::path> renderIcons(const Description& description,
                                               const std::filesystem::path& outDir,
                                               const std::vector<int>& sizes);

// "32,180,192" as sizes; empty when the text is not a list of whole numbers.
std::vector<int> parseIconSizes(const std::string& text);

}  // namespace art

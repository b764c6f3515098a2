#pragma once

// A description of pictures: the files to draw, their display sizes and the elements
// each shows, read from the line-based text format of tools/art/README.md.

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct Location {
    std::string file;
    int line = 0;
};

// Anything wrong in a description: the message starts with "file:line: ".
class DescriptionError : public std::runtime_error {
  public:
    DescriptionError(const Location& where, const std::string& what);
};

// One drawing element: `[id:] kind numbers... words... "strings"... key=value...`.
struct Element {
    std::string id;  // empty when unnamed; a later state replaces or drops it by this
    std::string kind;
    std::vector<double> numbers;
    std::vector<std::string> words;
    std::vector<std::string> strings;
    std::map<std::string, std::string> options;
    Location where;

    bool has(std::string_view word) const;
    std::string option(const std::string& key, const std::string& fallback = "") const;
};

// Elements drawn in a box of its own size, placed into any rectangle by `use`.
struct Macro {
    std::string name;
    double width = 0, height = 0;
    std::vector<Element> elements;
};

struct Picture {
    std::string path;  // relative to the output root, e.g. "assets/doors/door1/1_Door.jpg"
    double width = 0, height = 0;     // display size in units
    double originX = 0, originY = 0;  // where the coordinates' (0, 0) lies in the picture
    bool roomPicture = false;
    // Every colour drawn is multiplied by this: an item's icon drawn in shade comes out
    // in its true colours when the bar brightens the selected item.
    double shade = 1;
    // An item's icon: a frame round its edge, dark in the bar, that the bar's brightening
    // of the selected item lights up gold (drawn after the shade).
    bool item = false;
    std::vector<Element> elements;
    Location where;
};

struct Description {
    std::string file;
    std::vector<Picture> pictures;
    std::map<std::string, Macro> macros;
};

// Room pictures are 384 by 402 units, centred on the 320-unit content width.
constexpr double roomWidth = 384, roomHeight = 402;

Description parseDescription(std::string_view text, const std::string& fileName);
Description loadDescription(const std::filesystem::path& file);

// "name@2x.ext" for "name.ext".
std::string doubleResolutionPath(const std::string& path);

}  // namespace art

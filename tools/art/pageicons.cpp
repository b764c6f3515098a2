/*
 * Turns each square picture of a description into one PNG per requested size. Sizes and shapes are
 * checked first, so bad input is reported before a folder or file is made. The scale for each
 * picture and size goes to renderPicture, and the surface that comes back goes to writeImage. The
 * sizes can come from a comma-separated text, parsed here without the range check, which stays
 * with the renderer.
 */
#include "tools/art/pageicons.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "tools/art/render.h"

namespace art {

std::vector<std::filesystem::path> renderIcons(const Description& description,
                                               const std::filesystem::path& outDir,
                                               const std::vector<int>& sizes) {
    for (const int size : sizes) {
        if (size < 1 || size > 4096)
            throw OutputError("an icon of " + std::to_string(size) +
                              " pixels: sizes go from 1 to 4096");
    }
    for (const Picture& p : description.pictures) {
        if (p.width != p.height || p.width <= 0)
            throw DescriptionError(p.where, p.path + " is not square, so it is no icon");
    }
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) throw OutputError("cannot make " + outDir.string() + ": " + ec.message());
    std::vector<std::filesystem::path> written;
    for (const Picture& p : description.pictures) {
        const std::string stem = std::filesystem::path(p.path).stem().string();
        for (const int size : sizes) {
            // A picture 64 units wide at 192 pixels gets scale 3, which renderPicture turns back
            // into 192 pixels each way.
            const Surface s = renderPicture(description, p, size / p.width);
            const auto file = outDir / (stem + "-" + std::to_string(size) + ".png");
            writeImage(s.get(), file);
            written.push_back(file);
        }
    }
    return written;
}

std::vector<int> parseIconSizes(const std::string& text) {
    std::vector<int> sizes;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        // Five digits at most keep stoi from overflowing: 99999 passes here and renderIcons
        // refuses it.
        if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos ||
            part.size() > 5)
            return {};
        sizes.push_back(std::stoi(part));
    }
    return sizes;
}

}  // namespace art

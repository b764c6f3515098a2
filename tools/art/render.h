#pragma once

// Drawing described pictures into image files, and contact sheets of them.

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tools/art/description.h"

namespace art {

// A file that could not be written: the message names it.
class OutputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

// The picture at `scale` pixels per unit. On a sheet, hotspots and the screen's edges
// are drawn as well.
Surface renderPicture(const Description& description, const Picture& picture, double scale,
                      bool sheet = false);

// Writes a PNG or, for ".jpg" and ".jpeg", a JPEG; through a temporary file, so that a
// failed write leaves any earlier file as it was.
void writeImage(cairo_surface_t* surface, const std::filesystem::path& file);

// Every picture of the description at its display size and at twice that size
// ("name@2x.ext"), under the output root. Returns the files written.
std::vector<std::filesystem::path> renderDescription(const Description& description,
                                                     const std::filesystem::path& outRoot);

// Every picture of the descriptions side by side with its file name, one row or more per
// description, room pictures at `scale`; with `hotspots`, the described hotspots and the
// screen's edges over them.
void writeSheet(const std::vector<Description>& descriptions, const std::filesystem::path& file,
                double scale, bool hotspots);

}  // namespace art

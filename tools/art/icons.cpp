/*
 * Draws one icon as vector shapes and saves it as image files. drawIcon paints in a unit square
 * scaled to the wanted size, so one set of coordinates serves them all. writeIconTheme repeats
 * that for each listed size in a folder tree, and runIconCommand puts both behind command-line
 * arguments. Errors travel as exceptions up to runIconCommand, which turns them into a message and
 * a status: 2 for wrong arguments, 1 for work that failed.
 */
#include "tools/art/icons.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace art {
namespace {

// The radius is not limited here, so r must be at most half of side or the corner arcs would
// overlap.
void roundedSquare(cairo_t* cr, double x, double y, double side, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + side - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + side - r, y + side - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + side - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Draws from the stalk at x, y along angle, in radians; since y grows downwards, a negative angle
// points up. It fills with whatever source colour the caller has set.
void leaf(cairo_t* cr, double x, double y, double length, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -length * 0.45, length * 0.8, -length * 0.35, length, 0);
    cairo_curve_to(cr, length * 0.8, length * 0.35, length * 0.3, length * 0.45, 0, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

Surface drawIcon(int size) {
    if (size < minIconSize || size > maxIconSize)
        throw std::invalid_argument("an icon is " + std::to_string(minIconSize) + " to " +
                                    std::to_string(maxIconSize) + " pixels square, not " +
                                    std::to_string(size));
    // A new ARGB32 surface starts fully transparent, so the corners outside the rounded tile stay
    // clear.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size),
                    cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    // Line widths scale too: 0.025 is 12.8 pixels at size 512 but only 0.4 at 16.
    cairo_scale(cr, size, size);  // drawn in a unit square

    // The ground: a deep green tile, lighter at the top.
    roundedSquare(cr, 0.02, 0.02, 0.96, 0.2);
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgb(ground, 0, 0.16, 0.45, 0.36);
    cairo_pattern_add_color_stop_rgb(ground, 1, 0.06, 0.23, 0.19);
    cairo_set_source(cr, ground);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this one can be given up.
    cairo_pattern_destroy(ground);

    // The doorway, lit from behind.
    cairo_rectangle(cr, 0.27, 0.16, 0.46, 0.70);
    cairo_set_source_rgb(cr, 0.30, 0.18, 0.09);
    cairo_fill(cr);
    // Inset by 0.05 at the left, top and right, but it ends level with the frame at 0.86, so there
    // is no bar across the foot.
    cairo_rectangle(cr, 0.32, 0.21, 0.36, 0.65);
    cairo_set_source_rgb(cr, 1.0, 0.85, 0.42);
    cairo_fill(cr);

    // The door, hinged on the left and swung half open towards the player.
    cairo_move_to(cr, 0.32, 0.21);
    // The free edge runs from 0.15 to 0.92 and the hinged one from 0.21 to 0.86; the taller side
    // looks nearer.
    cairo_line_to(cr, 0.52, 0.15);
    cairo_line_to(cr, 0.52, 0.92);
    cairo_line_to(cr, 0.32, 0.86);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.63, 0.40, 0.19);
    // Keeps the path so that the same outline can be stroked next.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.36, 0.21, 0.09);
    cairo_set_line_width(cr, 0.025);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_arc(cr, 0.475, 0.54, 0.03, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.98, 0.78, 0.22);
    cairo_fill(cr);

    // The root: a stem from the threshold, curling up the lit side, with two leaves.
    cairo_set_source_rgb(cr, 0.55, 0.85, 0.38);
    cairo_set_line_width(cr, 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 0.58, 0.86);
    cairo_curve_to(cr, 0.62, 0.74, 0.74, 0.72, 0.70, 0.58);
    cairo_stroke(cr);
    leaf(cr, 0.70, 0.58, 0.17, -1.1);
    leaf(cr, 0.635, 0.76, 0.15, -0.1);

    // The context ends before the flush, which makes sure that all drawing has reached the pixels
    // before they are read.
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

const std::vector<int>& iconThemeSizes() {
    // Built on the first call and kept, so the reference stays valid. Each size must lie within
    // minIconSize to maxIconSize, or drawIcon throws and the theme stops there.
    static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

std::vector<std::filesystem::path> writeIconTheme(const std::filesystem::path& root,
                                                  const std::string& name) {
    std::vector<std::filesystem::path> written;
    for (int size : iconThemeSizes()) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const auto file = root / "hicolor" / folder / "apps" / (name + ".png");
        // The temporary surface lives until this statement ends, so the pointer holds throughout
        // the call. If a size throws, the files before it stay on disk.
        writeImage(drawIcon(size).get(), file);
        written.push_back(file);
    }
    return written;
}

std::optional<int> runIconCommand(const std::vector<std::string>& args, std::ostream& err) {
    // No value means that the arguments are not an icon command, which leaves the caller free to
    // try others.
    if (args.empty() || (args[0] != "--icon" && args[0] != "--icon-theme")) return std::nullopt;
    auto fail = [&err](const std::string& message, int status) {
        err << "nimbleroot-art: " << message << "\n";
        return status;
    };
    // Both commands take exactly two values after the flag, so one count covers them.
    if (args.size() != 3)
        return fail("usage: nimbleroot-art --icon SIZE FILE.png | --icon-theme ROOT NAME", 2);
    try {
        if (args[0] == "--icon-theme") {
            writeIconTheme(args[1], args[2]);
            return 0;
        }
        size_t used = 0;
        int size = 0;
        try {
            size = std::stoi(args[1], &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // std::stoi stops at the first character that is no digit: "64px" gives 64 with 2 of 4
        // characters used, and is refused here.
        if (used == 0 || used != args[1].size() || size < minIconSize || size > maxIconSize)
            return fail("--icon takes a size of " + std::to_string(minIconSize) + " to " +
                            std::to_string(maxIconSize) + " pixels, not \"" + args[1] + "\"",
                        2);
        writeImage(drawIcon(size).get(), args[2]);
    } catch (const std::exception& e) {
        return fail(e.what(), 1);
    }
    return 0;
}

}  // namespace art

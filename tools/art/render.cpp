#include "tools/art/render.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <system_error>

#include "tools/art/shapes.h"

namespace art {
namespace {

// The surface carries its own destroy function, so it is released on exceptions too. When cairo
// cannot create it, the result is a surface in an error state, not null, and a context drawing on
// it reports that error.
Surface makeSurface(int width, int height) {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                   cairo_surface_destroy);
}

bool isJpeg(const std::filesystem::path& file) {
    auto ext = file.extension().string();
    return ext == ".jpg" || ext == ".jpeg";
}

void writeJpeg(cairo_surface_t* surface, const std::filesystem::path& file) {
    // Cairo may hold back drawing; the flush completes it before the pixels are read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    // Rows may be padded, so a row's address comes from the stride and not from width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) throw OutputError("cannot write " + file.string());
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first. They also set a
    // quality, so ours has to come after them.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 92, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    // jpeg_write_scanlines moves next_scanline on, which is what ends this loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        const uint32_t* pixels =
            reinterpret_cast<const uint32_t*>(data + cinfo.next_scanline * stride);
        for (int x = 0; x < width; ++x) {
            // Premultiplied ARGB over white.
            uint32_t p = pixels[x];
            unsigned a = p >> 24;
            unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // White fills what the pixel leaves uncovered. Half-transparent red is stored as a =
            // 128, r = 128, g = b = 0 and becomes 255, 127, 127. A premultiplied channel is at
            // most its alpha, so the sum stays within 255.
            row[x * 3 + 0] = static_cast<unsigned char>(r + (255 - a));
            row[x * 3 + 1] = static_cast<unsigned char>(g + (255 - a));
            row[x * 3 + 2] = static_cast<unsigned char>(b + (255 - a));
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The error flag must be read before fclose ends the stream. fclose itself can fail as well,
    // when the last buffered bytes do not fit on the disk.
    bool failed = std::ferror(out) != 0;
    if (std::fclose(out) != 0 || failed) throw OutputError("cannot write " + file.string());
}

void checkCairo(cairo_status_t status, const std::filesystem::path& file) {
    if (status != CAIRO_STATUS_SUCCESS)
        throw OutputError("cannot write " + file.string() + ": " + cairo_status_to_string(status));
}

// Multiplies every colour by `shade`, leaving coverage alone (the pixels are premultiplied,
// so each channel stays within its alpha).
void shadeColours(cairo_surface_t* surface, double shade) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            const auto channel = [&](int shift) {
                // Opaque white at shade 0.5 gives 127.5 per channel, rounded to 128, so 0xffffffff
                // becomes 0xff808080. The shade must lie between 0 and 1: a larger one could carry
                // a channel into the bits of its neighbour.
                return static_cast<uint32_t>(std::lround(((p >> shift) & 255) * shade)) << shift;
            };
            row[x] = (p & 0xff000000u) | channel(16) | channel(8) | channel(0);
        }
    }
    // Tells cairo that the pixels were changed behind its back, so that it does not go on using
    // anything it cached.
    cairo_surface_mark_dirty(surface);
}

// The selection frame of an item's icon: its colour times the bar's brightening of the
// selected item (2.3) is a bright gold; its width is kept to what shows once the picture
// is shrunk to its slot.
void drawItemFrame(cairo_t* cr, const Picture& picture) {
    const double side = std::min(picture.width, picture.height);
    const double width = std::max(2.4, side * 0.03);
    const double inset = width / 2 + side * 0.01;
    const double x1 = inset, y1 = inset;
    const double x2 = picture.width - inset, y2 = picture.height - inset;
    const double r = side * 0.12;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x2 - r, y1 + r, r, -std::numbers::pi / 2, 0);
    cairo_arc(cr, x2 - r, y2 - r, r, 0, std::numbers::pi / 2);
    cairo_arc(cr, x1 + r, y2 - r, r, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, x1 + r, y1 + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0x6f / 255.0, 0x57 / 255.0, 0x10 / 255.0);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

Surface renderPicture(const Description& description, const Picture& picture, double scale,
                      bool sheet) {
    int width = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
    int height = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
    Surface surface = makeSurface(width, height);
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    cairo_scale(cr, width / picture.width, height / picture.height);
    cairo_translate(cr, picture.originX, picture.originY);
    Painter painter(cr, description, sheet);
    painter.drawAll(picture.elements);
    if (sheet && picture.roomPicture) {
        // The part of a room picture that every screen shows.
        cairo_rectangle(cr, 0, 0, 320, 380);
        double dash[] = {2, 4};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_source_rgba(cr, 0, 0.3, 1, 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    if (picture.shade < 1) shadeColours(surface.get(), picture.shade);
    if (picture.item) {
        cairo_identity_matrix(cr);
        cairo_scale(cr, width / picture.width, height / picture.height);
        drawItemFrame(cr, picture);
    }
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS)
        throw OutputError(picture.path + ": drawing failed: " + cairo_status_to_string(status));
    return surface;
}

void writeImage(cairo_surface_t* surface, const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
        throw OutputError("cannot make the folder " + file.parent_path().string() + ": " +
                          ec.message());
    // "room.jpg" is first written as "room.jpg.part" in the same folder, so the rename does not
    // cross file systems. The format is chosen from the final name, since the temporary one ends
    // in ".part".
    auto temporary = file;
    temporary += ".part";
    if (isJpeg(file))
        writeJpeg(surface, temporary);
    else
        checkCairo(cairo_surface_write_to_png(surface, temporary.c_str()), file);
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        throw OutputError("cannot write " + file.string());
    }
}

std::vector<std::filesystem::path> renderDescription(const Description& description,
                                                     const std::filesystem::path& outRoot) {
    std::vector<std::filesystem::path> written;
    for (const auto& picture : description.pictures) {
        for (double scale : {1.0, 2.0}) {
            auto surface = renderPicture(description, picture, scale);
            auto file = outRoot / (scale == 1 ? picture.path : doubleResolutionPath(picture.path));
            writeImage(surface.get(), file);
            written.push_back(file);
        }
    }
    return written;
}

void writeSheet(const std::vector<Description>& descriptions, const std::filesystem::path& file,
                double scale, bool hotspots) {
    const double cellW = roomWidth * scale, cellH = roomHeight * scale;
    const double gap = 10, caption = 16, title = 22;
    const int columns = 5;
    int rows = 0;
    for (const auto& d : descriptions)
        rows += static_cast<int>((d.pictures.size() + columns - 1) / columns);
    const double width = gap + columns * (cellW + gap);
    // This sum has to match the way y advances in the loop below: a title per description, and a
    // cell, caption and gap per row. Change both together, or the last rows fall off the sheet.
    const double height = gap + descriptions.size() * title + rows * (cellH + caption + gap);
    Surface sheet = makeSurface(static_cast<int>(width), static_cast<int>(height));
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double y = gap;
    for (const auto& d : descriptions) {
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_set_font_size(cr, 13);
        cairo_move_to(cr, gap, y + 14);
        cairo_show_text(cr, std::filesystem::path(d.file).filename().c_str());
        y += title;
        for (size_t i = 0; i < d.pictures.size(); ++i) {
            const Picture& p = d.pictures[i];
            int col = static_cast<int>(i % columns);
            // The sixth picture (i = 5) is back in column 0 and starts a new row. The first one
            // does not, as y already stands below the title.
            if (i > 0 && col == 0) y += cellH + caption + gap;
            // The tighter side decides, so the whole picture fits its cell, and 4 limits how far a
            // small one is enlarged. In a cell of 200 by 300, a picture of 20 by 20 could grow 10
            // times but gets 4, so it is 80 pixels wide with 60 free on either side.
            double fit = std::min({cellW / p.width, cellH / p.height, 4.0});
            auto picture = renderPicture(d, p, fit, hotspots);
            double x = gap + col * (cellW + gap);
            double pw = p.width * fit, ph = p.height * fit;
            cairo_set_source_rgb(cr, 0.8, 0.8, 0.82);
            cairo_rectangle(cr, x, y, cellW, cellH);
            cairo_fill(cr);
            // Cairo takes its own reference to the source surface, so `picture` may be released at
            // the end of this pass while still set as the source.
            cairo_set_source_surface(cr, picture.get(), x + (cellW - pw) / 2, y + (cellH - ph) / 2);
            cairo_paint(cr);
            cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
            cairo_set_font_size(cr, 10);
            cairo_move_to(cr, x, y + cellH + 12);
            cairo_show_text(cr, std::filesystem::path(p.path).filename().c_str());
        }
        y += cellH + caption + gap;
    }
    cairo_destroy(cr);
    writeImage(sheet.get(), file);
}

}  // namespace art

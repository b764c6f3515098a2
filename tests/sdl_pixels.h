/*
 * Turns images into colours a test can compare: a surface is brought to ARGB8888 where needed,
 * pixel reads one colour out of it, and Rgb compares within a tolerance and prints itself in
 * failure messages. In the other direction writePng makes source images, which tests place in
 * folders from tempDir. Surfaces made here are owned by Surface, which frees them.
 */
#pragma once

// Reading drawn pixels back in tests.

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace sdltest {

struct Rgb {
    int r = 0, g = 0, b = 0;
    // Each channel is judged alone and the bound is inclusive: at 6, 200 matches 206 but not 207.
    bool near(const Rgb& o, int tolerance = 6) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
               std::abs(b - o.b) <= tolerance;
    }
    friend std::ostream& operator<<(std::ostream& os, const Rgb& c) {
        return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A copy in one known layout, whatever the source's.
inline Surface argb(const SDL_Surface& s) {
    return Surface(
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&s), SDL_PIXELFORMAT_ARGB8888, 0));
}

inline Surface loadPng(const std::filesystem::path& file) {
    Surface raw(IMG_Load(file.string().c_str()));
    // A file that cannot be loaded gives null, so callers test the result before reading pixels.
    return raw ? argb(*raw) : nullptr;
}

inline Rgb pixel(const SDL_Surface& argbSurface, int x, int y) {
    // The pitch counts bytes and may include padding, so the row is found in bytes before x
    // indexes whole pixels. Needs 32-bit ARGB8888 and x, y inside the surface; neither is checked.
    // 0xFFC87828 gives (200, 120, 40).
    const auto* row = static_cast<const uint8_t*>(argbSurface.pixels) + y * argbSurface.pitch;
    const uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    return {static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255),
            static_cast<int>(v & 255)};
}

// Writes a picture of one colour, for tests that need real image files.
inline void writePng(const std::filesystem::path& file, int w, int h, Rgb c) {
    std::filesystem::create_directories(file.parent_path());
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr,
                 SDL_MapRGBA(s->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g),
                             static_cast<Uint8>(c.b), 255));
    IMG_SavePNG(s.get(), file.string().c_str());
}

// A fresh folder under the system's temporary one, removed when the tests end.
inline std::filesystem::path tempDir(const std::string& name) {
    struct Made {
        std::vector<std::filesystem::path> dirs;
        ~Made() {
            std::error_code ec;
            for (const auto& d : dirs) std::filesystem::remove_all(d, ec);
        }
    };
    static Made made;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("nimbleroot-" + name + "-" + std::to_string(::getpid()));
    // Asking for the same name again in one process empties the earlier folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    made.dirs.push_back(dir);
    return dir;
}

}  // namespace sdltest

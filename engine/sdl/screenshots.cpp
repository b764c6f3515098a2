#include "engine/sdl/screenshots.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/files.h"
#include "engine/quote.h"
#include "engine/sdl/pngbytes.h"

namespace engine::sdl {

std::filesystem::path picturesFolder(const std::string& xdgAnswer,
                                     const std::filesystem::path& fallback) {
    std::error_code ec;
    const std::filesystem::path folder(xdgAnswer);
    // A relative answer would depend on the working directory, so it gives the fallback. With the
    // error code, a folder that cannot be looked at counts as missing instead of throwing.
    if (!xdgAnswer.empty() && folder.is_absolute() && std::filesystem::is_directory(folder, ec))
        return folder;
    return fallback;
}

std::string askXdgPictures() {
    // A fixed command line: nothing of the player's reaches the shell.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen("xdg-user-dir PICTURES 2>/dev/null", "r"),
                                               pclose);
    if (!pipe) return "";
    std::string answer;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe.get())) answer += buffer;
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
    return answer;
}

std::filesystem::path screenshotFile(const std::filesystem::path& folder, const std::string& name,
                                     std::time_t when) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&when));
    std::filesystem::path file = folder / (name + "-" + stamp + ".png");
    std::error_code ec;
    // An error while looking counts as not existing, which ends the loop.
    for (int n = 2; std::filesystem::exists(file, ec); ++n) {
        file = folder / (name + "-" + stamp + "-" + std::to_string(n) + ".png");
    }
    return file;
}

Status saveRendered(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return Failure{SDL_GetError()};
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (!surface) return Failure{SDL_GetError()};
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch) != 0)
        return Failure{SDL_GetError()};
    std::string png;
    if (!encodePng(*surface, png))
        return Failure{std::string("cannot make a PNG: ") + SDL_GetError()};
    // Whole or not at all: every byte is checked on its way to the disk, and a picture cut
    // short (a full disk) is removed, never left behind as if it were saved.
    if (const Status written = files::writeFile(file, png); !written) {
        return Failure{"cannot write " + quotedPath(file.string()) + ": " + written.error()};
    }
    return {};
}

}  // namespace engine::sdl

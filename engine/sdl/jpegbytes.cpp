#include "engine/sdl/jpegbytes.h"

#include <turbojpeg.h>

#include <memory>

#include "engine/sdl/surface.h"

namespace engine::sdl {

bool encodeJpeg(const SDL_Surface& surface, int quality, std::string& out) {
    // Four bytes a pixel, blue first in memory, whatever the surface holds.
    Surface pixels(
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface), SDL_PIXELFORMAT_BGRA32, 0));
    if (!pixels) {
        out = std::string("cannot read the picture's pixels: ") + SDL_GetError();
        return false;
    }
    const std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitCompress(), tjDestroy);
    if (!tj) {
        out = "cannot start the JPEG encoder";
        return false;
    }
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int failed = tjCompress2(tj.get(), static_cast<const unsigned char*>(pixels->pixels),
                                   pixels->w, pixels->pitch, pixels->h, TJPF_BGRA, &jpeg, &size,
                                   TJSAMP_420, quality, TJFLAG_PROGRESSIVE);
    if (failed) {
        out = std::string("cannot encode the JPEG: ") + tjGetErrorStr2(tj.get());
        if (jpeg) tjFree(jpeg);
        return false;
    }
    out.assign(reinterpret_cast<const char*>(jpeg), size);
    tjFree(jpeg);
    return true;
}

}  // namespace engine::sdl

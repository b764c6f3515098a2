/*
 * Loads libavcodec and libavutil at run time and fills a table with their functions. The first
 * call of avcodecApi() builds the one Loaded, whose constructor opens both libraries and looks up
 * the functions by name; later calls return the same table or the same error. A load that failed
 * is therefore not tried again during the run.
 */
#include "engine/sdl/avcodecapi.h"

#include <SDL.h>

namespace engine::sdl {
namespace {

// The libraries of the major versions the game was built against.
const std::string codecLibrary = "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR);
// The major version is part of the name because the decoder code reads fields of the libraries'
// structs directly, and their layout is only kept within one major version. A major of 58 gives
// libavutil.so.58.
const std::string utilLibrary = "libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR);

template <typename F>
bool take(void* library, const char* name, F& out, std::string& missing) {
    // F comes from the table's field, so the cast gives the type the library's header declares.
    out = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    // Only the first name not found is kept; the lookups after it still run.
    if (!out && missing.empty()) missing = name;
    return out != nullptr;
}

struct Loaded {
    AvCodecApi api{};
    std::string error;
    bool ok = false;

    Loaded() {
        void* codec = SDL_LoadObject(codecLibrary.c_str());
        void* util = SDL_LoadObject(utilLibrary.c_str());
        if (!codec || !util) {
            // When both libraries fail to load, the message names libavcodec.
            error = "cannot load " + (codec ? utilLibrary : codecLibrary) +
                    " (Debian's libavcodec" + std::to_string(LIBAVCODEC_VERSION_MAJOR) + ")";
            return;
        }
        std::string missing;
        take(codec, "avcodec_find_decoder", api.findDecoder, missing);
        take(codec, "avcodec_alloc_context3", api.allocContext, missing);
        take(codec, "avcodec_open2", api.open, missing);
        take(codec, "avcodec_free_context", api.freeContext, missing);
        take(codec, "avcodec_flush_buffers", api.flushBuffers, missing);
        take(codec, "avcodec_send_packet", api.sendPacket, missing);
        take(codec, "avcodec_receive_frame", api.receiveFrame, missing);
        take(codec, "av_parser_init", api.parserInit, missing);
        take(codec, "av_parser_parse2", api.parserParse, missing);
        take(codec, "av_parser_close", api.parserClose, missing);
        take(codec, "av_packet_alloc", api.packetAlloc, missing);
        take(codec, "av_packet_free", api.packetFree, missing);
        take(util, "av_frame_alloc", api.frameAlloc, missing);
        take(util, "av_frame_free", api.frameFree, missing);
        take(util, "av_frame_unref", api.frameUnref, missing);
        take(util, "av_log_set_level", api.logSetLevel, missing);
        if (!missing.empty()) {
            error = codecLibrary + " has no " + missing;
            return;
        }
        // A file that cannot be played is told once, in the game's own words.
        api.logSetLevel(AV_LOG_QUIET);
        // Set last, so that each return above leaves it false.
        ok = true;
    }
};

}  // namespace

const AvCodecApi* avcodecApi(std::string& error) {
    static const Loaded loaded;  // the libraries stay loaded for the whole run
    if (!loaded.ok) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.api;
}

}  // namespace engine::sdl

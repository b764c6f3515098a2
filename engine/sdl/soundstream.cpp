/*
 * Chooses a stream decoder by a file's extension and opens the file with it. One table serves both
 * the question whether a name is streamable and the opening itself, so the two agree.
 */
#include "engine/sdl/soundstream.h"

#include "engine/sdl/aacstream.h"
#include "engine/sdl/vorbisstream.h"

namespace engine::sdl {
namespace {

using Opener = std::unique_ptr<SoundStream> (*)(const std::filesystem::path&, std::string&);

struct Format {
    const char* extension;
    Opener open;
};

// The lambdas turn each decoder's own pointer type into a SoundStream pointer, so that one
// function type fits the table.
constexpr Format formats[] = {
    {".aac",
     [](const std::filesystem::path& f, std::string& e) -> std::unique_ptr<SoundStream> {
         return AacStream::open(f, e);
     }},
    {".ogg",
     [](const std::filesystem::path& f, std::string& e) -> std::unique_ptr<SoundStream> {
         return VorbisStream::open(f, e);
     }},
};

const Format* formatOf(const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    for (const Format& f : formats) {
        // Case counts: "a.ogg" matches, "a.OGG" does not.
        if (extension == f.extension) return &f;
    }
    return nullptr;
}

}  // namespace

// Looks at the name alone; the file need not exist.
bool streamable(const std::string& path) { return formatOf(path) != nullptr; }

std::unique_ptr<SoundStream> openSoundStream(const std::filesystem::path& file,
                                             std::string& error) {
    const Format* format = formatOf(file.string());
    if (!format) {
        error = "no decoder for " + file.extension().string() + " files";
        return nullptr;
    }
    return format->open(file, error);
}

}  // namespace engine::sdl

/*
 * Chooses a sound file from one table of extensions and media types: the path asked for comes
 * first, then the same stem with each other extension, in table order.
 */
#include "engine/soundformats.h"

#include <string_view>

namespace engine {
namespace {

struct SoundFormat {
    std::string_view extension;
    std::string_view type;
};

constexpr SoundFormat formats[] = {
    {".ogg", "audio/ogg; codecs=\"vorbis\""},
    {".aac", "audio/aac"},
};

const SoundFormat* formatOf(const std::string& path) {
    for (const SoundFormat& f : formats) {
        // A path that is nothing but an extension has no stem and counts as unknown, so it is
        // returned unchanged.
        if (path.size() > f.extension.size() && path.ends_with(f.extension)) return &f;
    }
    return nullptr;
}

}  // namespace

std::string playableSoundFile(const std::string& path,
                              const std::function<bool(const std::string& type)>& canPlay,
                              const std::function<bool(const std::string& path)>& exists) {
    const SoundFormat* asked = formatOf(path);
    if (!asked) return path;
    if (canPlay(std::string(asked->type)) && exists(path)) return path;
    // "music.ogg" loses 4 of its 9 characters, leaving "music", and "music.aac" is tried next.
    const std::string stem = path.substr(0, path.size() - asked->extension.size());
    for (const SoundFormat& other : formats) {
        if (&other == asked) continue;
        const std::string candidate = stem + std::string(other.extension);
        if (canPlay(std::string(other.type)) && exists(candidate)) return candidate;
    }
    return path;
}

}  // namespace engine

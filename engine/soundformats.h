#pragma once

// The game ships each sound in two formats ("music.ogg" and "music.aac"); a player that
// cannot decode the one the platform asks for plays the other.

#include <functional>
#include <string>

namespace engine {

// The file to play for the path asked: the path itself when its format can be played and
// the file is there, otherwise the same sound in another format that can; the path
// itself when none can. canPlay is asked of a media type such as "audio/aac".
std::string playableSoundFile(const std::string& path,
                              const std::function<bool(const std::string& type)>& canPlay,
                              const std::function<bool(const std::string& path)>& exists);

}  // namespace engine

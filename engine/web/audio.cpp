#include "engine/web/audio.h"

#include "engine/soundformats.h"
#include "engine/web/js.h"

namespace engine::web {
namespace {
bool valid(int channel) { return channel >= 1 && channel <= WebAudio::channels; }
bool canPlay(const std::string& type) { return nrjs_audio_can_play(type.c_str()) != 0; }
bool onSite(const std::string& path) { return nrjs_asset_exists(path.c_str()) != 0; }
}  // namespace

std::string WebAudio::fileFor(const std::string& path) {
    return playableSoundFile(path, canPlay, [](const std::string&) { return true; });
}

void WebAudio::setVolume(int channel, double volume) {
    if (valid(channel)) nrjs_audio_volume(channel, volume);
}

void WebAudio::play(int channel, const std::string& path, int loops) {
    if (!valid(channel)) return;
    const std::string file = playableSoundFile(path, canPlay, onSite);
    if (!onSite(file)) {
        nrjs_audio_stop(channel);
        return;
    }
    nrjs_audio_play(channel, file.c_str(), loops);
}

void WebAudio::stop(int channel) {
    if (valid(channel)) nrjs_audio_stop(channel);
}

bool WebAudio::isPlaying(int channel) const {
    return valid(channel) && nrjs_audio_playing(channel) != 0;
}

}  // namespace engine::web

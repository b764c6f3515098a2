// nimbleroot-sound: writes the music loop and the touch sound.

#include <filesystem>
#include <iostream>
#include <string>

#include "tools/sound/oggwriter.h"
#include "tools/sound/synth.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::cerr << "usage: nimbleroot-sound --out DIR   (writes DIR/assets/audio/music.ogg and "
                     "touch.ogg)\n";
        return 2;
    }
    const std::filesystem::path audio = std::filesystem::path(argv[2]) / "assets" / "audio";
    try {
        sound::writeOgg(sound::music(), sound::sampleRate, audio / "music.ogg");
        sound::writeOgg(sound::touch(), sound::sampleRate, audio / "touch.ogg");
    } catch (const std::exception& e) {
        std::cerr << "nimbleroot-sound: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

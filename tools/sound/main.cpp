// nimbleroot-sound: writes the music loop and the touch sound.

#include <filesystem>
#include <iostream>
#include <string>

#include "tools/sound/aacwriter.h"
#include "tools/sound/oggwriter.h"
#include "tools/sound/synth.h"

// Returns 2 for wrong arguments, 1 when synthesis or a write throws, and 0 when all four files are
// in place. Each file is replaced on its own, so a failure at the third leaves the first two
// already new.
int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::cerr << "usage: nimbleroot-sound --out DIR   (writes DIR/assets/audio/music.ogg, "
                     "touch.ogg, music.aac and touch.aac)\n";
        return 2;
    }
    const std::filesystem::path audio = std::filesystem::path(argv[2]) / "assets" / "audio";
    try {
        // Each sound is synthesised once, so its Ogg and AAC files come from the same samples.
        const std::vector<float> music = sound::music(), touch = sound::touch();
        sound::writeOgg(music, sound::sampleRate, audio / "music.ogg");
        sound::writeOgg(touch, sound::sampleRate, audio / "touch.ogg");
        sound::writeAac(music, sound::sampleRate, sound::Playing::Looped, audio / "music.aac");
        sound::writeAac(touch, sound::sampleRate, sound::Playing::Once, audio / "touch.aac");
    } catch (const std::exception& e) {
        std::cerr << "nimbleroot-sound: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

// The sound file a player plays: the one asked for where it can, the same sound in the
// other format where it cannot.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/soundformats.h"

TEST(SoundFormats, TheAskedFileFirstThenTheOtherFormat) {
    const std::string ogg = "audio/ogg; codecs=\"vorbis\"", aac = "audio/aac";
    const std::set<std::string> both = {"assets/audio/music.ogg", "assets/audio/music.aac"};
    const std::set<std::string> oggOnly = {"assets/audio/music.ogg"};
    struct Case {
        const char* asked;
        std::set<std::string> playable;  // media types
        std::set<std::string> files;
        const char* played;
    } cases[] = {
        {"assets/audio/music.ogg", {ogg, aac}, both, "assets/audio/music.ogg"},
        {"assets/audio/music.aac", {ogg, aac}, both, "assets/audio/music.aac"},
        {"assets/audio/music.ogg", {aac}, both, "assets/audio/music.aac"},     // Safari
        {"assets/audio/music.aac", {ogg}, both, "assets/audio/music.ogg"},     // no AAC
        {"assets/audio/music.ogg", {aac}, oggOnly, "assets/audio/music.ogg"},  // nothing else
        {"assets/audio/music.ogg", {}, both, "assets/audio/music.ogg"},        // nothing plays
        {"assets/audio/music.ogg",
         {ogg, aac},
         {"assets/audio/music.aac"},
         "assets/audio/music.aac"},  // the asked file is missing
        {"assets/audio/music.wav", {ogg, aac}, both, "assets/audio/music.wav"},
        {".ogg", {aac}, {".aac"}, ".ogg"},  // no name before the extension
    };
    for (const auto& c : cases) {
        const std::string played = engine::playableSoundFile(
            c.asked, [&](const std::string& type) { return c.playable.contains(type); },
            [&](const std::string& path) { return c.files.contains(path); });
        EXPECT_EQ(played, c.played) << c.asked << " with " << c.playable.size() << " types";
    }
}

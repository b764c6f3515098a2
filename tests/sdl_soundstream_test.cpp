// The window's sound decoders on files that are not what they should be: each is refused
// with its reason, and nothing is read past what the file holds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/soundstream.h"
#include "sdl_pixels.h"
#include "tools/sound/aacwriter.h"
#include "tools/sound/oggwriter.h"
#include "tools/sound/synth.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened comes back as an empty string, and the aac.substr(tagSize) in the
// tests would then throw.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& file, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete when a decoder opens it next.
    std::ofstream(file, std::ios::binary) << bytes;
}

// An ID3v2.4 tag of user text frames, as the sound tool writes its mark.
std::string tag(const std::vector<std::pair<std::string, std::string>>& frames) {
    // Four bytes of seven bits each, highest first, the top bit clear: 200 becomes 0, 0, 1, 72.
    auto syncsafe = [](size_t v) {
        std::string s;
        for (int shift = 21; shift >= 0; shift -= 7) s += static_cast<char>((v >> shift) & 0x7f);
        return s;
    };
    std::string body;
    for (const auto& [name, value] : frames) {
        // The 3 marks the text as UTF-8. The zero that parts name from value is appended as a
        // char; inside a plain literal it would end the string. SOUND_START with 3072 gives 1 + 11
        // + 1 + 4 = 17 bytes.
        const std::string text = std::string(1, '\3') + name + '\0' + value;
        // The size covers the text alone, not the frame's ten-byte header of name, size and two
        // flag bytes.
        body += "TXXX" + syncsafe(text.size()) + std::string(2, '\0') + text;
    }
    // The explicit length of 6 keeps the zero revision and flag bytes, at which a plain literal
    // would stop.
    return std::string("ID3\4\0\0", 6) + syncsafe(body.size()) + body;
}

// Counts from where the stream stands up to the first empty read, so counting again needs a rewind
// first.
size_t framesIn(engine::sdl::SoundStream& s) {
    // Samples of all channels lie in one block, while read takes and returns frames, hence the
    // factor.
    std::vector<float> block(4096 * static_cast<size_t>(s.channels()));
    size_t total = 0;
    while (const size_t got = s.read(block.data(), 4096)) total += got;
    return total;
}

}  // namespace

TEST(SoundStream, BrokenFilesAreRefusedWithTheirReason) {
    const fs::path dir = sdltest::tempDir("streams");
    const std::vector<float> touch = sound::touch();
    sound::writeAac(touch, sound::sampleRate, sound::Playing::Once, dir / "touch.aac");
    sound::writeOgg(touch, sound::sampleRate, dir / "touch.ogg");
    const std::string aac = bytesOf(dir / "touch.aac");
    const std::string ogg = bytesOf(dir / "touch.ogg");
    const size_t tagSize = tag({{"SOUND_START", "3072"}, {"SOUND_LENGTH", "2646"}}).size();
    const std::string adts = aac.substr(tagSize);
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;  // a part of the error
    } cases[] = {
        {"empty.aac", "", "no AAC audio"},
        {"text.aac", "not a sound this platform decodes", "no AAC audio"},
        {"tagonly.aac", tag({{"SOUND_START", "0"}}), "no AAC audio"},
        {"cuttag.aac", aac.substr(0, 20), "ends inside its tag"},
        {"word.aac", tag({{"SOUND_START", "soon"}}) + adts, "SOUND_START"},
        {"negative.aac", tag({{"SOUND_LENGTH", "-5"}}) + adts, "SOUND_LENGTH"},
        {"zero.aac", tag({{"SOUND_LENGTH", "0"}}) + adts, "SOUND_LENGTH"},
        {"onesample.aac", tag({{"SOUND_LENGTH", "1"}}) + adts, "shorter than one AAC frame"},
        {"frameless.aac", tag({{"SOUND_START", "3072"}, {"SOUND_LENGTH", "1023"}}) + adts,
         "shorter than one AAC frame (1024)"},
        {"huge.aac", tag({{"SOUND_START", "99999999999999999999"}}) + adts, "SOUND_START"},
        {"late.aac", tag({{"SOUND_START", "100000"}}) + adts, "after its last sample"},
        {"far.aac", tag({{"SOUND_START", "441001"}}) + adts, "past its first 10 s"},
        {"oggnamed.aac", ogg, "no AAC audio"},
        {"empty.ogg", "", "not an Ogg Vorbis file"},
        {"aacnamed.ogg", aac, "not an Ogg Vorbis file"},
        {"half.ogg", ogg.substr(0, 40), "not an Ogg Vorbis file"},
        {"touch.wav", "RIFF", "no decoder for .wav"},
    };
    for (const auto& c : cases) {
        write(dir / c.name, c.bytes);
        std::string error;
        EXPECT_FALSE(engine::sdl::openSoundStream(dir / c.name, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(engine::sdl::openSoundStream(dir / "none.aac", error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

// Without its mark an AAC file is the whole decoded stream, delay and padding too; with
// it, exactly the marked samples; cut short, what is there.
TEST(SoundStream, AnAacFileIsWhatItsMarkSays) {
    const fs::path dir = sdltest::tempDir("marks");
    const std::vector<float> touch = sound::touch();
    sound::writeAac(touch, sound::sampleRate, sound::Playing::Once, dir / "touch.aac");
    const std::string aac = bytesOf(dir / "touch.aac");
    const size_t tagSize = tag({{"SOUND_START", "3072"}, {"SOUND_LENGTH", "2646"}}).size();
    // The counts below rest on this split: with a mark of another length, adts would not begin at
    // the first audio frame.
    ASSERT_EQ(aac.substr(0, tagSize), tag({{"SOUND_START", "3072"}, {"SOUND_LENGTH", "2646"}}))
        << "the tool's mark";
    const std::string adts = aac.substr(tagSize);
    struct Case {
        const char* name;
        std::string bytes;
        // 3072 + 2646 = 5718 samples round up to 6 * 1024 = 6144. A start of 3072 alone leaves
        // 3072, and a length past the end is held to 6144.
        size_t frames;
    } cases[] = {
        {"marked.aac", aac, touch.size()},
        // The delay, the lead-in and 2646 samples, padded: six frames.
        {"unmarked.aac", adts, 6 * 1024},
        {"startonly.aac", tag({{"SOUND_START", "3072"}}) + adts, 3 * 1024},
        {"othertag.aac", tag({{"TITLE", "touch"}}) + adts, 6 * 1024},
        {"longmark.aac", tag({{"SOUND_LENGTH", "999999"}}) + adts, 6 * 1024},
    };
    for (const auto& c : cases) {
        write(dir / c.name, c.bytes);
        std::string error;
        auto s = engine::sdl::openSoundStream(dir / c.name, error);
        ASSERT_TRUE(s) << c.name << ": " << error;
        EXPECT_EQ(framesIn(*s), c.frames) << c.name;
        // Rewinding must return to the marked start and renew the marked length, or the second
        // count would differ.
        ASSERT_TRUE(s->rewind()) << c.name;
        EXPECT_EQ(framesIn(*s), c.frames) << c.name << ", read again";
    }
}

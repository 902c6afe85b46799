// Voice clips: only an MP3 reaches the mixer, and what is refused is said in the log.
#include "sdl/voice_player.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sdl/clip_check.h"

namespace story::sdl {
namespace {

namespace fs = std::filesystem;

// `count` frames of MPEG audio, each a header and silence: by default MPEG-1 layer III,
// 128 kbit/s at 44.1 kHz, stereo (417 bytes a frame).
std::string frames(int count, const char* header = "\xFF\xFB\x90\x00", std::size_t bytes = 417) {
    // Building the header with an explicit length of 4 keeps its zero bytes, where a plain C
    // string would end at the first one. `bytes` has to be the length the header implies, so that
    // the next header starts where this frame ends: 144 * 128000 / 44100 gives 417, so 413 zeros
    // follow the 4 header bytes.
    std::string out;
    for (int i = 0; i < count; ++i) out += std::string(header, 4) + std::string(bytes - 4, '\0');
    return out;
}

std::string id3(std::size_t body) {
    std::string tag = std::string("ID3\x03\x00\x00", 6);
    // An ID3v2 size is stored in four bytes of seven bits each, high part first, and leaves out
    // the tag's own 10-byte header. A body of 300 becomes 0, 0, 2, 44, since 2 * 128 + 44 = 300.
    for (int shift : {21, 14, 7, 0}) tag += static_cast<char>((body >> shift) & 0x7F);
    return tag + std::string(body, '\0');
}

// A RIFF/WAVE file of 8-bit mono samples at `rate`.
std::string wave(std::uint32_t rate, std::size_t samples) {
    // RIFF numbers are stored low byte first, so 4000 in four bytes is A0 0F 00 00.
    auto le = [](std::uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i));
        return s;
    };
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the fmt chunk and 8 of the
    // data chunk's header make 36, plus the samples. At one byte a sample the byte rate equals the
    // sample rate, and 0x80 is silence for unsigned 8-bit samples.
    return "RIFF" + le(static_cast<std::uint32_t>(36 + samples), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
           le(rate, 4) + le(rate, 4) + le(1, 2) + le(8, 2) + "data" + le(static_cast<std::uint32_t>(samples), 4) +
           std::string(samples, '\x80');
}

// `count` empty ID3v2 tags, back to back.
std::string emptyTags(int count) {
    std::string out;
    // The size field is zero, so each tag is just its 10-byte header and the next one follows at
    // once; 5000 of them take 50,000 bytes.
    for (int i = 0; i < count; ++i) out += std::string("ID3\x03\x00\x00\x00\x00\x00\x00", 10);
    return out;
}

// An APEv2 tag with a header, one item and its footer.
std::string apeTag() {
    // The item is its value's length (5), its flags, the key, a NUL and the value: 19 bytes. The
    // NUL is added as a char, because inside a literal it would end the text.
    const std::string item = std::string("\x05\x00\x00\x00\x00\x00\x00\x00", 8) + "Title" + '\0' + "hello";
    auto part = [&](bool header) {
        // The size covers the items and the 32-byte footer but not the header: 19 + 32 = 51,
        // written alike in both parts.
        const std::uint32_t size = static_cast<std::uint32_t>(item.size() + 32);
        std::string p = "APETAGEX" + std::string("\xD0\x07\x00\x00", 4);
        for (int i = 0; i < 4; ++i) p += static_cast<char>(size >> (8 * i));
        p += std::string("\x01\x00\x00\x00", 4);
        // The flags' top bit says the tag has a header; 0xA0 also sets the bit that marks this
        // part as the header, which the footer leaves clear.
        p += std::string("\x00\x00\x00", 3) + static_cast<char>(header ? 0xA0 : 0x80);
        return p + std::string(8, '\0');
    };
    return part(true) + item + part(false);
}

TEST(ClipCheck, OnlyAnMp3IsPlayed) {
    struct Case {
        const char* name;
        std::string bytes;
        // For a refused clip this is a piece of the expected message, and the rate and channels of
        // that row are not compared.
        const char* problem;  // empty: played
        int rate, channels;
    } cases[] = {
        {"MPEG-1 layer III", frames(3), "", 44100, 2},
        {"after an ID3v2 tag", id3(300) + frames(3), "", 44100, 2},
        // 32 kbit/s at 22.05 kHz: 104 bytes a frame.
        {"MPEG-2 mono, ending in an ID3v1 tag", frames(2, "\xFF\xF3\x40\xC0", 104) + "TAG" + std::string(125, ' '), "",
         22050, 1},
        {"a single frame", frames(1), "", 44100, 2},
        {"ending in an APE tag and an ID3v1 tag", id3(300) + frames(3) + apeTag() + "TAG" + std::string(125, ' '), "",
         44100, 2},
        {"ending in an ID3v2 tag of its own", frames(3) + id3(50), "", 44100, 2},
        {"a last frame cut short", frames(3) + frames(1).substr(0, 100), "", 44100, 2},
        // Each of these the decoder searches through, warning at every tag.
        {"two ID3v2 tags", id3(20) + id3(20) + frames(3), "more than one ID3v2 tag", 0, 0},
        {"thousands of empty ID3v2 tags", emptyTags(5000) + frames(3), "more than one ID3v2 tag", 0, 0},
        {"empty ID3v2 tags after the frames", frames(3) + emptyTags(5000), "more than one ID3v2 tag", 0, 0},
        {"a second ID3v2 tag at the end", id3(20) + frames(3) + id3(20), "more than one ID3v2 tag", 0, 0},
        {"bytes between frames", frames(3) + std::string(50, 'x') + frames(3), "no MPEG audio frame", 0, 0},
        {"three frames, then bytes of no frame", frames(3) + std::string(4096, '\xFF'), "not an MP3", 0, 0},
        {"an ID3v1 tag that is not the last 128 bytes", frames(3) + "TAG" + std::string(300, ' '), "not an MP3", 0, 0},
        {"a RIFF/WAVE at 1 Hz named .mp3", wave(1, 4000), "not an MP3", 0, 0},
        {"a RIFF/WAVE at 44.1 kHz", wave(44100, 4000), "not an MP3", 0, 0},
        {"layer II", frames(3, "\xFF\xFD\x90\x00"), "not of layer III", 0, 0},
        {"free format", frames(3, "\xFF\xFB\x00\x00"), "no bitrate", 0, 0},
        {"no sample rate", frames(3, "\xFF\xFB\x9C\x00"), "no sample rate", 0, 0},
        {"a frame, then other bytes", frames(1) + std::string(600, 'x'), "no MPEG audio frame", 0, 0},
        {"a tag larger than the file", id3(100000).substr(0, 200) + frames(2), "runs past the end", 0, 0},
        {"a tag and nothing after it", id3(300), "holds no audio", 0, 0},
        {"nothing", "", "holds no audio", 0, 0},
    };
    for (const auto& c : cases) {
        ClipFormat format;
        const std::string problem = checkClip(c.bytes, &format);
        // The empty case needs its own branch: searching for an empty string succeeds in any
        // message, so a refusal would pass unnoticed.
        if (*c.problem == '\0') {
            EXPECT_EQ(problem, "") << c.name;
            EXPECT_EQ(format.rate, c.rate) << c.name;
            EXPECT_EQ(format.channels, c.channels) << c.name;
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
        }
    }
}

// A lambda handed to SDL as a plain function pointer cannot capture, so it reaches the running
// test's log through this pointer, which is set only between SetUp and TearDown.
std::vector<std::string>* gLog = nullptr;

class VoicePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("voice_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "sound");
        // Set before any player exists, and replacing a value already in the environment, so the
        // tests need no sound device.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER), 0) << SDL_GetError();
        gLog = &log_;
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char* m) { gLog->push_back(m); }, nullptr);
    }
    void TearDown() override {
        // The callback uses gLog without checking it, so it is unhooked before the pointer is
        // cleared and before SDL shuts down.
        SDL_LogSetOutputFunction(nullptr, nullptr);
        gLog = nullptr;
        SDL_Quit();
        fs::remove_all(dir_);
    }
    void write(const std::string& path, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the clip is complete on disk
        // before a test plays it. The folder in `path` must exist already; SetUp makes only
        // "sound".
        std::ofstream(dir_ / path, std::ios::binary) << bytes;
    }

    fs::path dir_;
    std::vector<std::string> log_;
};

TEST_F(VoicePlayerTest, AClipThatIsNoMp3StaysSilentAndIsLoggedOnce) {
    write("sound/qk_01_0001_01.mp3", frames(40));
    write("sound/qk_01_0002_01.mp3", wave(1, 4000));
    VoicePlayer voice(dir_.string());
    // Both plays are refused, yet one line is expected in the log: the second refusal must be
    // silent.
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(voice.play("sound/qk_01_0002_01.mp3"));
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("sound/qk_01_0002_01.mp3 stays silent: not an MP3"), std::string::npos) << log_[0];
    // A real clip plays, through the one loader the mixer is asked for.
    EXPECT_TRUE(voice.play("sound/qk_01_0001_01.mp3")) << (log_.size() > 1 ? log_.back() : "");
    voice.stop();
}

TEST_F(VoicePlayerTest, AClipOfManyTagsOrOfBytesPastItsFramesStaysSilentWithOneLine) {
    write("sound/qk_05_00_12.mp3", emptyTags(100000) + frames(3));
    write("sound/qk_05_00_13.mp3", frames(3) + emptyTags(100000));
    VoicePlayer voice(dir_.string());
    for (const char* clip : {"sound/qk_05_00_12.mp3", "sound/qk_05_00_13.mp3"}) {
        // Emptied for each clip, so the count below covers this clip's two plays alone.
        log_.clear();
        EXPECT_FALSE(voice.play(clip)) << clip;
        // A stop between the plays must not make the second refusal log again.
        voice.stop();
        EXPECT_FALSE(voice.play(clip)) << clip;
        ASSERT_EQ(log_.size(), 1u) << clip;
        EXPECT_NE(log_[0].find("stays silent: not an MP3: it holds more than one ID3v2 tag"), std::string::npos)
            << log_[0];
    }
}

}  // namespace
}  // namespace story::sdl

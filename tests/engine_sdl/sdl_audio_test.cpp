// The mixer device opens without a sound card (dummy driver) and plays, overlaps and stops; headless,
// sounds are silent and end on the game clock, however fast a fixed step runs it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <SDL.h>

#include "../../engine/backend/src/sdl_audio_device.h"
#include "engine/audio_device.h"
#include "engine/engine.h"
#include "engine/game_clock_audio.h"
#include "engine/headless_backend.h"

using namespace eng;

namespace {
// `seconds` of 16-bit mono silence at 22050 Hz; `extra` adds an odd-sized chunk before the data.
void WriteWav(const std::string& file, double seconds = 1, bool extra = false) {
    // The cast comes before the doubling, so the data always holds whole 16-bit samples: 0.25 s is
    // 5512.5 samples, cut to 5512, hence 11024 bytes.
    const std::uint32_t rate = 22050, dataBytes = static_cast<std::uint32_t>(rate * seconds) * 2;
    std::ofstream out(file, std::ios::binary);
    // Numbers go out in the host's byte order, while WAV wants the low byte first, so the files
    // are right only on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size counts everything after itself: 4 for "WAVE", 24 for the format chunk, 8 for the
    // data chunk's header. The extra chunk adds 12: its 8-byte header, three bytes and the pad.
    u32(36 + dataBytes + (extra ? 12 : 0));
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    if (extra) {
        out.write("LIST", 4);
        // The size leaves the pad out, so a reader that steps on by 3 instead of 4 misses the
        // start of the data chunk.
        u32(3);
        out.write("abc\0", 4); // three bytes and the pad
    }
    out.write("data", 4);
    u32(dataBytes);
    std::string zeros(dataBytes, '\0');
    out.write(zeros.data(), dataBytes);
}
} // namespace

TEST(SdlAudio, TheMixerPlaysOverlappingClipsAndStopsThem) {
    std::shared_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(true);
    if (!device) GTEST_SKIP() << "no mixer on this machine";
    std::string file = ::testing::TempDir() + "tt_silence.wav";
    WriteWav(file);
    AudioClip clip{"Sound/silence", file};
    int a = device->Play(clip, 1, false);
    // Looped, so that it is still playing at the test's last line, whatever has been stopped in
    // between.
    int b = device->Play(clip, 0.5f, true);
    ASSERT_NE(a, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(device->IsPlaying(a));
    EXPECT_TRUE(device->IsPlaying(b));
    device->Stop(a);
    EXPECT_FALSE(device->IsPlaying(a));
    EXPECT_TRUE(device->IsPlaying(b));
    AudioClip missing{"Sound/none", ::testing::TempDir() + "none.wav"};
    EXPECT_EQ(device->Play(missing, 1, false), 0);
    // Long loops (music) stream, one at a time; a second one at once still plays, as a chunk.
    const std::string longFile = ::testing::TempDir() + "tt_music.wav";
    WriteWav(longFile, 12);
    AudioClip music{"Music/silence", longFile};
    // Taken after the short clips have played, so whatever they hold in memory is already counted
    // and only the music could raise it.
    const std::size_t held = device->decodedBytes();
    const int m1 = device->Play(music, 1, true);
    EXPECT_EQ(device->decodedBytes(), held) << "the music is read as it plays, not decoded whole";
    const int m2 = device->Play(music, 1, true);
    ASSERT_NE(m1, 0);
    ASSERT_NE(m2, 0);
    EXPECT_NE(m1, m2);
    EXPECT_TRUE(device->IsPlaying(m1));
    EXPECT_TRUE(device->IsPlaying(m2));
    device->SetVolume(m1, 0.5f);
    // This stops the streamed copy; the decoded one of the same file and the short loop must both
    // go on.
    device->Stop(m1);
    EXPECT_FALSE(device->IsPlaying(m1));
    EXPECT_TRUE(device->IsPlaying(m2));
    EXPECT_TRUE(device->IsPlaying(b));
}

TEST(HeadlessAudio, SoundsLastTheirClipsOnTheGameClockWithoutAMixer) {
    Engine engine;
    HeadlessBackend backend;
    BackendSettings s;
    s.width = 10;
    s.height = 10;
    ASSERT_TRUE(backend.Open(s));
    const std::string file = ::testing::TempDir() + "tt_silence.wav";
    WriteWav(file);
    // Fetched once the backend is open and last used before it closes.
    AudioDevice& device = AudioDevice::Current();
    const AudioClip clip{"Sound/silence", file};
    const int shot = device.Play(clip, 1, false), loop = device.Play(clip, 1, true);
    ASSERT_NE(shot, 0);
    EXPECT_NE(shot, loop);
    // The checks fall at 0.9 s and 1.1 s, either side of the clip's one second, so rounding in the
    // summed 0.1 s steps cannot decide them.
    engine.AdvanceSeconds(0.9, 0.1); // game time only: no real time passes
    EXPECT_TRUE(device.IsPlaying(shot));
    engine.AdvanceSeconds(0.2, 0.1);
    EXPECT_FALSE(device.IsPlaying(shot)) << "a one-shot ends once its second of game time is over";
    EXPECT_TRUE(device.IsPlaying(loop)) << "a loop never ends by itself";
    device.Stop(loop);
    EXPECT_FALSE(device.IsPlaying(loop));
    // SDL answers for the whole process, so audio left running by an earlier test would fail this
    // too.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no mixer and no audio thread headless";
    backend.Close();
}

TEST(HeadlessAudio, ClipLengthsFromTheWaveHeaderAndNothingForABadFile) {
    const std::string dir = ::testing::TempDir();
    WriteWav(dir + "tt_half.wav", 0.5);
    WriteWav(dir + "tt_chunked.wav", 0.25, true);
    std::ofstream(dir + "tt_text.wav") << "not a sound at all";
    WriteWav(dir + "tt_cut.wav", 1);
    // The first 12 bytes are the RIFF header and 8 more open the format chunk, which leaves 4 of
    // its 16: the sample rate is gone.
    std::filesystem::resize_file(dir + "tt_cut.wav", 24); // ends inside the format chunk
    const struct {
        const char* file;
        double seconds;
    } cases[] = {{"tt_half.wav", 0.5},
                 {"tt_chunked.wav", 0.25},
                 {"tt_text.wav", 0},
                 {"tt_cut.wav", 0},
                 {"tt_none.wav", 0}};
    // The tolerance covers the dropped half sample: 5512 / 22050 is 0.24998 s. Text, a cut file
    // and a missing one all give 0.
    for (const auto& c : cases)
        EXPECT_NEAR(GameClockAudioDevice::ClipSeconds(dir + c.file), c.seconds, 1e-3) << c.file;
    Engine engine;
    GameClockAudioDevice device;
    EXPECT_EQ(device.Play({"Sound/none", dir + "tt_none.wav"}, 1, false), 0) << "nothing plays";
}

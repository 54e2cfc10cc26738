// The mixer device opens without a sound card (dummy driver) and plays, overlaps and stops.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include <SDL.h>

#include "engine/audio_device.h"
#include "engine/headless_backend.h"

using namespace eng;

namespace {
// A second of 16-bit mono silence at 22050 Hz.
void WriteWav(const std::string& file) {
    const std::uint32_t rate = 22050, samples = rate, dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    std::string zeros(dataBytes, '\0');
    out.write(zeros.data(), dataBytes);
}
} // namespace

TEST(SdlAudio, HeadlessOpensTheMixerAndPlaysOverlappingClips) {
    HeadlessBackend backend;
    BackendSettings s;
    s.width = 10;
    s.height = 10;
    ASSERT_TRUE(backend.Open(s));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the mixer opens on the first sound, not before";
    AudioDevice& device = AudioDevice::Current();
    std::string file = ::testing::TempDir() + "tt_silence.wav";
    WriteWav(file);
    AudioClip clip{"Sound/silence", file};
    int a = device.Play(clip, 1, false);
    int b = device.Play(clip, 0.5f, true);
    if (a == 0 && b == 0) GTEST_SKIP() << "no audio at all on this machine";
    EXPECT_NE(a, b);
    EXPECT_TRUE(device.IsPlaying(a));
    EXPECT_TRUE(device.IsPlaying(b));
    device.Stop(a);
    EXPECT_FALSE(device.IsPlaying(a));
    EXPECT_TRUE(device.IsPlaying(b));
    AudioClip missing{"Sound/none", ::testing::TempDir() + "none.wav"};
    EXPECT_EQ(device.Play(missing, 1, false), 0);
    backend.Close();
    EXPECT_FALSE(AudioDevice::Current().IsPlaying(b)) << "closing uninstalls the device";
}

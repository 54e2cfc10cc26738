/*
 * Drives an AudioSource against a recording device that keeps a list of play and stop events
 * instead of making sound, and separately checks how clip names resolve to files. The fixture
 * installs the device before it creates the source, and the tests then read the device's events
 * and the source's isPlaying. One-shots count as playing until FinishOneShots ends them, which
 * lets a test decide when a sound is over.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets.h"
#include "engine/audio_device.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"

using namespace eng;

namespace {
struct Audio : ::testing::Test {
    // Declared first, so it is constructed before the other members and destroyed after them.
    Engine engine;
    // The fixture shares ownership, so the recorded events can still be read after another device,
    // or none, has been installed.
    std::shared_ptr<RecordingAudioDevice> device = std::make_shared<RecordingAudioDevice>();
    AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> click =
        std::make_shared<AudioClip>(AudioClip{"Sound/click2", "click2.wav"});
    std::shared_ptr<const AudioClip> music = std::make_shared<AudioClip>(AudioClip{"Music/bg1", "bg1.ogg"});
    void SetUp() override {
        AudioDevice::Install(device);
        source = GameObject::Create("audio")->AddComponent<AudioSource>();
    }
};
} // namespace

TEST_F(Audio, OneShotsOverlap) {
    source->PlayOneShot(click);
    source->PlayOneShot(click, 0.5f);
    // The second one-shot adds a play rather than replacing the first, and its own volume of 0.5
    // arrives with it.
    ASSERT_EQ(device->PlayCount("Sound/click2"), 2);
    EXPECT_FLOAT_EQ(device->events()[1].volume, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    device->FinishOneShots();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, LoopPlaysUntilStoppedAndRestartsFromTheStart) {
    source->clip = music;
    source->loop = true;
    source->Play();
    // Ends one-shots; the loop must come through untouched.
    device->FinishOneShots();
    EXPECT_TRUE(source->isPlaying()) << "a loop never ends by itself";
    source->Play(); // restart: stop, then play again
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    using K = RecordingAudioDevice::Event::Kind;
    std::vector<K> kinds;
    for (auto& e : device->events())
        kinds.push_back(e.kind);
    // The second Play accounts for the middle Stop and Play, the explicit Stop for the last.
    // FinishOneShots leaves no event in the list.
    EXPECT_EQ(kinds, (std::vector<K>{K::Play, K::Stop, K::Play, K::Stop}));
    EXPECT_TRUE(device->events()[0].loop);
}

TEST_F(Audio, StopAndDisableSilenceOneShotsToo) {
    source->PlayOneShot(click);
    // Deactivating the object is enough: the source sends the device a Stop without Stop being
    // called on it.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device->events().back().kind, RecordingAudioDevice::Event::Kind::Stop);
}

TEST_F(Audio, MuteAndVolumeReachTheDevice) {
    source->SetVolume(0.8f);
    source->SetMute(true);
    source->PlayOneShot(click);
    // A muted one-shot is still sent to the device, at volume 0. The volume set earlier survives
    // the mute, so the next play is back at 0.8.
    EXPECT_FLOAT_EQ(device->events().back().volume, 0);
    source->SetMute(false);
    source->PlayOneShot(click);
    EXPECT_FLOAT_EQ(device->events().back().volume, 0.8f);
}

TEST_F(Audio, NoClipPlaysNothing) {
    // The source's clip was never set, so this covers Play without a clip and the next line a null
    // one-shot; neither reaches the device.
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_EQ(device->PlayCount(), 0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, SilentWithoutADevice) {
    // Replaces the fixture's device with none. Play, PlayOneShot and Stop must all do nothing
    // quietly, and the old device must hear nothing.
    AudioDevice::Install(nullptr);
    source->clip = music;
    source->Play();
    source->PlayOneShot(click);
    EXPECT_FALSE(source->isPlaying());
    source->Stop();
    EXPECT_EQ(device->PlayCount(), 0);
}

TEST(AudioClipFiles, ResolvesWavThenOggAndLogsAMissingClipOnce) {
    std::string root = ::testing::TempDir() + "tt_sounds";
    ASSERT_EQ(std::system(("mkdir -p '" + root + "/Sound'").c_str()), 0);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load looks for it. Its one byte is no real sound: Load resolves the name without decoding.
    std::ofstream(root + "/Sound/pop.ogg") << "x";
    Engine engine;
    Assets::SetRoots({root});
    LogCapture log;
    auto pop = AudioClips::Load("Sound/pop");
    ASSERT_TRUE(pop);
    // With no pop.wav in the folder, the name falls through to the .ogg.
    EXPECT_EQ(pop->file, root + "/Sound/pop.ogg");
    EXPECT_EQ(AudioClips::Load("Sound/none"), nullptr);
    EXPECT_EQ(AudioClips::Load("Sound/none"), nullptr);
    // Both lookups return null but the loss is logged once, so a sound requested again and again
    // cannot flood the log.
    EXPECT_EQ(log.Count("Sound/none"), 1);
}

/*
 * Checks through a recording device which clips the sound and music managers play. The fixture
 * resets the settings, installs the device and then makes sure the managers exist, so each test
 * can read their calls back from the device. The tests cover the sound and music switches, indices
 * and lists with nothing to play, the one track kept for a run, and a duplicate manager removing
 * itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio_device.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "menu/AudioManagers.h"
#include "menu/MusicManager.h"
#include "menu/SoundManager.h"
#include "state/Config.h"

namespace {
struct AudioFixture : ::testing::Test {
    eng::Engine engine;
    std::shared_ptr<eng::RecordingAudioDevice> device = std::make_shared<eng::RecordingAudioDevice>();
    void SetUp() override {
        Config::ResetForTests();
        eng::AudioDevice::Install(device);
        EnsureAudioManagers();
    }
};
} // namespace

using SoundAndMusic = AudioFixture;

TEST_F(SoundAndMusic, EffectsPlayAsOverlappingOneShotsOnlyWhileSoundIsOn) {
    ASSERT_NE(SoundManager::instance, nullptr);
    SoundManager::instance->PlaySound_Click();
    SoundManager::instance->PlaySound_BlockClick(); // same frame: both play
    SoundManager::instance->PlaySound_Voice(1);
    EXPECT_EQ(device->PlayedClips(),
              (std::vector<std::string>{"Sound/click2", "Sound/block_click", "Sound/voice_1"}));

    // Earlier clips are dropped so that the count below covers only the calls made with sound off.
    device->ClearEvents();
    Config::isSound = false;
    SoundManager::instance->PlaySound_Click();
    SoundManager::instance->PlaySound_Notification();
    SoundManager::instance->PlaySound_Voice(3);
    EXPECT_EQ(device->PlayCount(), 0);
}

TEST_F(SoundAndMusic, AVoiceIndexOutsideTheListPlaysNothing) {
    // Voices are numbered from 1, so 0 is out of range as well as 6; 5 is the last that plays.
    for (int index : {0, -1, 6, 100})
        SoundManager::instance->PlaySound_Voice(index);
    EXPECT_EQ(device->PlayCount(), 0);
    SoundManager::instance->PlaySound_Voice(5);
    EXPECT_EQ(device->PlayedClips(), (std::vector<std::string>{"Sound/voice_5"}));
}

TEST_F(SoundAndMusic, MusicPicksOneTrackForTheRunAndRestartsItFromTheStart) {
    // A fixed seed makes the pick of the track the same in each run of the test.
    eng::Random::InitState(3);
    MusicManager* music = MusicManager::instance;
    music->PlayMusicBG();
    ASSERT_EQ(device->PlayCount(), 1);
    std::string first = device->PlayedClips()[0];
    EXPECT_TRUE(device->events().back().loop);
    for (int i = 0; i < 5; ++i) {
        music->StopMusicBG();
        music->PlayMusicBG();
    }
    for (const std::string& clip : device->PlayedClips())
        EXPECT_EQ(clip, first);
}

TEST_F(SoundAndMusic, MusicStaysSilentWhileOffOrWithoutTracks) {
    Config::isMusic = false;
    MusicManager::instance->PlayMusicBG();
    EXPECT_EQ(device->PlayCount(), 0);
    Config::isMusic = true;
    // Music is on again here, so the empty list alone has to keep it silent.
    MusicManager::instance->listBgMusic.clear();
    MusicManager::instance->PlayMusicBG();
    EXPECT_EQ(device->PlayCount(), 0);
}

TEST_F(SoundAndMusic, ManagersSurviveSceneLoadsAndASecondOneDestroysItself) {
    SoundManager* first = SoundManager::instance;
    eng::SceneManager::Register("Other", [] {
        eng::GameObject* dup = eng::GameObject::Create("SoundManager2");
        dup->AddComponent<eng::AudioSource>();
        dup->AddComponent<SoundManager>();
    });
    eng::SceneManager::LoadScene("Other");
    // The frames let the load and the duplicate's removal finish before the objects are looked up.
    engine.StepFrames(2);
    EXPECT_EQ(SoundManager::instance, first);
    EXPECT_EQ(eng::GameObject::Find("SoundManager2"), nullptr);
    EXPECT_NE(eng::GameObject::Find("SoundManager"), nullptr);
}

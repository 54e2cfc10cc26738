// The files the browser page brings after the first frame: a switch to a scene that needs them waits
// for them, a sound among them is asked for again once they are in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/assets.h"
#include "engine/audio_clip.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/late_files.h"
#include "engine/log.h"
#include "engine/scene.h"

using namespace eng;

TEST(LateFiles, ASwitchToASceneThatNeedsThemWaitsUntilTheyAreIn) {
    Engine engine;
    SceneManager::Register("Menu", [] { GameObject::Create("inMenu"); });
    SceneManager::Register("Play", [] { GameObject::Create("inPlay"); });
    SceneManager::Register("Shop", [] { GameObject::Create("inShop"); });
    LateFiles::NeededBy("Play");
    LateFiles::SetPending(true);
    int heard = 0;
    LateFiles::OnArrive().AddListener([&] { ++heard; });
    SceneManager::LoadScene("Menu");
    engine.StepFrames(1);

    SceneManager::LoadScene("Play");
    engine.StepFrames(30);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    EXPECT_EQ(SceneManager::HeldSwitch(), "Play");
    EXPECT_EQ(engine.SecondsUntilDue(), 0); // frames go on: the wait shows its progress
    LateFiles::SetProgress(0.4f);
    EXPECT_FLOAT_EQ(LateFiles::progress(), 0.4f);

    LateFiles::Arrive();
    LateFiles::Arrive(); // once only
    EXPECT_EQ(heard, 1);
    EXPECT_FLOAT_EQ(LateFiles::progress(), 1);
    engine.StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Play");
    EXPECT_EQ(SceneManager::HeldSwitch(), "");

    // Nothing pending (the desktop): no scene waits.
    SceneManager::LoadScene("Menu");
    engine.StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    // A scene that does not need them never waits, nor does a background load.
    LateFiles::SetPending(true);
    SceneManager::LoadScene("Shop");
    engine.StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Shop");
    auto op = SceneManager::LoadSceneAsync("Play");
    engine.StepFrames(10);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::HeldSwitch(), "Play");
    LateFiles::Arrive();
    engine.StepFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Play");
}

TEST(LateFiles, ASoundNotThereYetIsFoundOnceItHasArrived) {
    const std::string root = ::testing::TempDir() + "tt_late_sounds";
    ASSERT_EQ(std::system(("rm -rf '" + root + "' && mkdir -p '" + root + "/Sound'").c_str()), 0);
    Engine engine;
    Assets::SetRoots({root});
    LateFiles::SetPending(true);
    LogCapture log;
    EXPECT_EQ(AudioClips::Load("Sound/win"), nullptr);
    EXPECT_EQ(log.Count("missing sound"), 0); // not a fault yet
    std::ofstream(root + "/Sound/win.ogg") << "x";
    LateFiles::Arrive();
    auto win = AudioClips::Load("Sound/win");
    ASSERT_TRUE(win);
    EXPECT_EQ(win->file, root + "/Sound/win.ogg");
    // Once they are in, a sound still missing is missing for good, and said so.
    EXPECT_EQ(AudioClips::Load("Sound/none"), nullptr);
    EXPECT_EQ(log.Count("missing sound"), 1);
}

#pragma once
// The real play scene ("Play" as the game registers it) on the steppable clock, with a seed, an
// in-memory store and a recording sound device.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/GameLevelManager.h"
#include "board/ItemTile.h"
#include "engine/audio_device.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/harness.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/store.h"
#include "engine/ui/ui.h"
#include "play/GamePlayManager.h"
#include "play/StarGroup.h"
#include "scenes/GameSetup.h"
#include "state/Config.h"
#include "ui/TalUIButton.h"

class PlaySceneTest : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    void SetUp() override {
        engine = std::make_unique<eng::Engine>();
        eng::Store::UseInMemory();
        Config::ResetForTests();
        eng::Random::InitState(4321);
        eng::AudioDevice::Install(sound);
        eng::Screen::SetSize(540, 960);
        RegisterGame();
        // Tutorials of levels 1 to 4 are done unless a test wants one.
        Config::SetTut_1_Finished();
        Config::SetTut_3_Finished();
        Config::SetTut_4_Finished();
        // Level 5's first free spin is behind us too: the wheel would hold play.
        Config::SetTut_Finished(Config::TUT::TUT_TOUCHSPIN_LEVEL5);
    }
    void TearDown() override {
        engine.reset();
        Config::ResetForTests();
    }

    // Loads "Play" as the level list would with `level` picked; the controller's first frame has run.
    void Load(int level) {
        if (level > 0) StartSceneForLevel(level);
        eng::SceneManager::LoadScene("Play");
        engine->StepFrames(2);
        gpm = GamePlayManager::instance;
        ASSERT_NE(gpm, nullptr);
        board = GameLevelManager::instance;
    }
    // Loads and waits until every floor has landed.
    void LoadPlaying(int level) {
        Load(level);
        ASSERT_NE(board, nullptr);
        for (int i = 0; i < 600 && Config::gameState == Config::GAME_STATE::START; ++i)
            engine->StepFrames(1);
        ASSERT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    }
    void Advance(double seconds) { engine->AdvanceSeconds(seconds, kStep); }

    // Taps a tile through the harness (the pointer path, through the main camera).
    void Tap(ItemTile* tile) {
        eng::Vec2 screen;
        ASSERT_TRUE(eng::Harness::ScreenPositionOf(tile->gameObject(), screen));
        eng::Harness::Tap(*engine, screen);
    }
    // Screen centre of a UI element.
    static eng::Vec2 CentreOf(const eng::Component* c) {
        return eng::UI::ScreenRectOf(c->gameObject()).Center();
    }

    std::shared_ptr<eng::RecordingAudioDevice> sound = std::make_shared<eng::RecordingAudioDevice>();
    std::unique_ptr<eng::Engine> engine;
    GamePlayManager* gpm = nullptr;
    GameLevelManager* board = nullptr;
};

// From the splash to the menu: the fade, the pre-load settings, the loading scene's reads and music.
#include "menu/LoadSceneManager.h"
#include "menu/MenuManager.h"
#include "menu/MusicManager.h"
#include "menu/SplashManager.h"
#include "menu_fixture.h"
#include "scenes/FlowScenes.h"

using menutest::MenuTest;

namespace {
// Follows the start of the game from the splash through the pre-load and loading scenes to the
// menu, stepping the engine's clock and checking which scene is active at given moments. Timing
// tests look just before and just after a limit, so that a change made too early fails as well as
// one made too late. Music is judged by the play events of the recording audio device, which the
// tests clear before the loading scene so that earlier sounds do not count.
int MusicPlays(const eng::RecordingAudioDevice& audio) {
    int n = 0;
    // rfind with position 0 matches only at the start of the name, so it works as a prefix test.
    for (const auto& e : audio.events())
        if (e.kind == eng::RecordingAudioDevice::Event::Kind::Play && e.clip.rfind("Music/", 0) == 0) ++n;
    return n;
}
} // namespace

using SceneFlow = MenuTest;

TEST_F(SceneFlow, TheSplashIsSceneZeroAndThePreLoadSceneOne) {
    Register();
    auto names = eng::SceneManager::SceneNames();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], SPLASH_SCENE);
    EXPECT_EQ(names[1], PRELOAD_SCENE);
}

TEST_F(SceneFlow, TheSplashFadesAtItsSpeedHoldsForItsDelayThenLoadsScene1) {
    Register();
    eng::SceneManager::LoadScene(0);
    auto* splash = eng::GameObject::Find("SplashManager")->GetComponent<SplashManager>();
    // Set before the first frame so the whole fade uses them. At speed 2 the alpha goes from 0 to
    // 1 in 0.5 s; the delay of 0.5 s starts once it is full, which puts the load at about 1.0 s.
    splash->Speed = 2;
    splash->DelayTime = 0.5f;
    engine->StepFrames(1);
    eng::CanvasGroup* logo = splash->CanvasGroup.get();
    ASSERT_NE(logo, nullptr);
    EXPECT_LT(logo->alpha, 0.1f);
    Advance(0.45);
    EXPECT_LT(logo->alpha, 1.0f);
    Advance(0.1); // 0.55 s: fully visible, holding
    EXPECT_FLOAT_EQ(logo->alpha, 1.0f);
    EXPECT_FALSE(splash->isCan);
    Advance(0.4);
    EXPECT_EQ(Scene(), SPLASH_SCENE);
    const double held = eng::Time::time();
    // The one-second limit makes a splash that never moves on fail the test instead of hanging it.
    while (Scene() == SPLASH_SCENE && eng::Time::time() < held + 1)
        engine->StepFrames(1);
    EXPECT_EQ(Scene(), PRELOAD_SCENE);
    EXPECT_NEAR(eng::Time::time(), 1.0, 0.05); // 0.5 s of fade, 0.5 s held
}

TEST_F(SceneFlow, PreLoadTurnsTheLogOffCapsTheFrameRateAndTheLoadingSceneReachesTheMenuAfter2s) {
    Register();
    // Starts from a different rate, so the 60 below can only come from the pre-load scene.
    eng::Time::SetTargetFrameRate(30);
    Load(PRELOAD_SCENE);
    EXPECT_FALSE(eng::Log::IsEnabled());
    EXPECT_EQ(eng::Time::targetFrameRate(), 60);
    StepUntilScene(LOAD_SCENE, 10);
    ASSERT_EQ(Scene(), LOAD_SCENE);
    Advance(1.9);
    EXPECT_EQ(Scene(), LOAD_SCENE);
    EXPECT_FALSE(LoadSceneManager::instance->isLoadMenu);
    Advance(0.2);
    StepUntilScene("Menu", 10);
    EXPECT_EQ(Scene(), "Menu");
}

TEST_F(SceneFlow, TheLoadingSceneReadsTheSavedStateAndWithMusicOffTheMenuStaysSilent) {
    Register(); // reads the empty store; the loading scene reads again what is saved now
    Config::SetCoin(777);
    Config::SetMusic(false);
    // The values in memory are made wrong on purpose: 777 coins and music off can then only come
    // back from the store.
    Config::currCoin = 0;
    Config::isMusic = true;
    eng::Store::Current().SetInt("CURR_LEVEL", 9);
    audio->ClearEvents();
    Load(LOAD_SCENE);
    EXPECT_EQ(Config::currCoin, 777);
    EXPECT_FALSE(Config::isMusic);
    EXPECT_EQ(Config::currLevel, 9);
    Advance(2.1);
    StepUntilScene("Menu", 10);
    ASSERT_EQ(Scene(), "Menu");
    Advance(1.5);
    EXPECT_EQ(MusicPlays(*audio), 0);
}

TEST_F(SceneFlow, WithMusicOnTheLoadingSceneStartsTheTrackThatKeepsPlayingIntoTheMenu) {
    Register();
    audio->ClearEvents();
    Load(LOAD_SCENE);
    EXPECT_EQ(MusicPlays(*audio), 1);
    ASSERT_NE(MusicManager::instance, nullptr);
    MusicManager* music = MusicManager::instance;
    Advance(2.1);
    StepUntilScene("Menu", 10);
    EXPECT_EQ(MusicManager::instance, music); // survived the load
}

TEST_F(SceneFlow, ASecondLoadMenuSceneCallOrASecondLoaderStartsNoSecondLoad) {
    Register();
    Load(LOAD_SCENE);
    LoadSceneManager* loader = LoadSceneManager::instance;
    ASSERT_NE(loader, nullptr);
    {
        eng::ConstructionScope scope;
        eng::GameObject::Create("SecondLoader")->AddComponent<LoadSceneManager>();
    }
    engine->StepFrames(1);
    EXPECT_EQ(LoadSceneManager::instance, loader);
    EXPECT_EQ(eng::GameObject::Find("SecondLoader"), nullptr);
    const int before = eng::SceneManager::ActiveSceneId();
    loader->LoadMenuScene();
    loader->LoadMenuScene();
    StepUntilScene("Menu", 10);
    const int menuId = eng::SceneManager::ActiveSceneId();
    // The scene id rises by one with each load, so two calls that both loaded would give before +
    // 2.
    EXPECT_EQ(menuId, before + 1);
    Advance(2.5); // the loader's own 2 s call came and went with its scene
    EXPECT_EQ(eng::SceneManager::ActiveSceneId(), menuId);
}

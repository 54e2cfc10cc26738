// A level that cannot be loaded: the player is told, taken back to the menu, and the run is marked failed.
#include <filesystem>
#include <fstream>
#include <functional>

#include "board/LevelFile.h"
#include "engine/assets.h"
#include "play/AutoPlayer.h"
#include "play_scene_fixture.h"

namespace {
int ToastsWith(const std::string& text) {
    int n = 0;
    const nlohmann::json dump = eng::Harness::Dump();
    for (const auto& o : dump["objects"])
        if (o.value("text", "") == text) ++n;
    return n;
}

// An asset root in front of the game's own, holding what the test puts under NewLevel/.
struct BrokenLevels : PlaySceneTest {
    std::filesystem::path root;
    void SetUp() override {
        PlaySceneTest::SetUp();
        // One folder per test: ctest runs them side by side.
        root = std::filesystem::path(::testing::TempDir()) /
               ("tt_broken_levels_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "NewLevel");
        UseRoot();
    }
    // The engine's asset roots with the test's folder in front (each engine starts with the defaults).
    void UseRoot() {
        std::vector<std::string> roots = {root.string()};
        for (const std::string& r : eng::Assets::Roots())
            if (r != root.string()) roots.push_back(r);
        eng::Assets::SetRoots(roots);
    }
    void TearDown() override {
        std::filesystem::remove_all(root);
        PlaySceneTest::TearDown();
    }
};
} // namespace

TEST_F(BrokenLevels, AnUnloadableLevelIsToldAndLeadsBackToTheMenu) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* logged;
    };
    const Case cases[] = {
        {"truncated", [](const auto& p) { std::ofstream(p) << R"({"width": 7, "height": 9, "layers": [)"; },
         "not valid JSON"},
        {"a directory", [](const auto& p) { std::filesystem::create_directory(p); }, "is a directory"},
        {"origin far away",
         [](const auto& p) {
             std::ifstream in(std::string(TT_ASSET_DIR) + "/NewLevel/Level3.tmj");
             nlohmann::json map = nlohmann::json::parse(in);
             for (auto& prop : map["properties"])
                 if (prop["name"] == "originX") prop["value"] = -2147483648LL;
             std::ofstream(p) << map.dump();
         },
         "originX is -2.14748e+09, outside 0 to 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = root / "NewLevel" / "Level3.tmj";
        std::filesystem::remove_all(file);
        c.make(file);
        engine.reset();
        engine = std::make_unique<eng::Engine>();
        UseRoot();
        RegisterGame();
        eng::LogCapture log;
        Load(3);
        EXPECT_EQ(board, nullptr) << "no board from a bad file";
        EXPECT_TRUE(log.Contains(file.string())) << "the loader names the file";
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(ToastsWith("Level 3 could not be loaded"), 1);
        EXPECT_EQ(engine->failure(), "Level 3 could not be loaded") << "a headless run fails on it";
        EXPECT_NE(Config::gameState, Config::GAME_STATE::PLAYING);
        Advance(2.1);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Menu");
    }
}

TEST_F(BrokenLevels, LevelsComeFromTheFirstAssetRootThatHasThem) {
    const auto mine = root / "NewLevel" / "Level5.tmj";
    EXPECT_EQ(LevelFilePath(5), std::string(TT_ASSET_DIR) + "/NewLevel/Level5.tmj")
        << "falls back to the game's";
    std::filesystem::copy_file(std::string(TT_ASSET_DIR) + "/NewLevel/Level3.tmj", mine);
    EXPECT_EQ(LevelFilePath(5), mine.string());
    Load(5);
    ASSERT_NE(board, nullptr);
    // Level 3's layout under level 5's name: the cells are level 3's.
    EXPECT_EQ(LoadLevelFile(5).level.CellCount(), LoadLevelFile(3, TT_ASSET_DIR).level.CellCount());
    EXPECT_EQ(LevelFilePath(1001), root.string() + "/NewLevel/Level1001.tmj")
        << "missing everywhere: named under the first root, where it was looked for first";
    std::filesystem::remove(mine);
}

// The demo back on the menu after a level that could not load waits there: pressing Play again would
// only load the same bad file, over and over.
TEST_F(BrokenLevels, TheDemoDoesNotRetryALevelThatCouldNotLoad) {
    std::ofstream(root / "NewLevel" / "Level3.tmj") << "{";
    Config::SetCurrLevel(3);
    eng::GameObject* go = eng::GameObject::Create("AutoPlayer");
    eng::DontDestroyOnLoad(go);
    go->AddComponent<AutoPlayer>()->popupDelay = 0.1f;
    eng::LogCapture log;
    Load(3);
    Advance(15);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_EQ(log.Count("Level 3 could not be loaded"), 1);
}

// A power-up used where its tutorial points is one player's action: the unit spent and the tutorial's
// end reach the save in one commit (a kill between two would leave the unit spent and the tutorial due).
#include <unistd.h>

#include <filesystem>
#include <string>

#include "play_scene_fixture.h"

namespace fs = std::filesystem;

namespace {
using H = Config::ITEMHELP_TYPE;

struct Case {
    int level;
    const char* button;
    H type;
    const char* tutorial;
};
} // namespace

class TutorialPowerUpCommitTest : public PlaySceneTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        dir = fs::temp_directory_path() / ("tt-tutorial-commit-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        eng::Store::Open((dir / "save.db").string());
        Config::SetTut_1_Finished();
        Config::SetTut_Finished(Config::TUT::TUT_TOUCHSPIN_LEVEL5);
    }
    void TearDown() override {
        eng::Store::UseInMemory();
        PlaySceneTest::TearDown();
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_P(TutorialPowerUpCommitTest, TheUnitAndTheTutorialsEndAreOneCommit) {
    const Case& c = GetParam();
    LoadPlaying(c.level);
    const int owned = Config::GetCount_ItemHelp(c.type);
    ASSERT_GE(owned, 1);
    eng::KeyValueStore& store = eng::Store::Current();
    store.Save();
    int commits = 0;
    store.WatchCommits([&](bool onDisk) { commits += onDisk; });
    ASSERT_TRUE(eng::Harness::TapObject(*engine, std::string("Canvas/SafeArea/ItemGroup/") + c.button));
    Advance(1);
    store.WatchCommits(nullptr);
    EXPECT_EQ(Config::GetCount_ItemHelp(c.type), owned - 1);
    EXPECT_EQ(store.GetInt(c.tutorial, 0), 1);
    EXPECT_EQ(commits, 1);
}

INSTANTIATE_TEST_SUITE_P(Tutorials, TutorialPowerUpCommitTest,
                         ::testing::Values(Case{3, "btnSuggest", H::SUGGEST, "tut_3"},
                                           Case{4, "btnShuffle", H::SHUFFLE, "tut_4"}),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.tutorial; });

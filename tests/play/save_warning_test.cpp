// A store that cannot save is told to the player once per run, not on every scene.
#include <filesystem>
#include <fstream>

#include "engine/ui/text.h"
#include "menu/PlayerStateLoad.h"
#include "menu/SaveTakeOver.h"
#include "play_scene_fixture.h"
#include "ui/SaveWarning.h"

namespace {
int Toasts() {
    int n = 0;
    const nlohmann::json dump = eng::Harness::Dump();
    for (const auto& o : dump["objects"])
        if (o.value("text", "") == SaveWarning::kText) ++n;
    return n;
}
} // namespace

TEST_F(PlaySceneTest, AStoreThatCannotSaveIsToldOncePerRun) {
    Load(3);
    EXPECT_EQ(Toasts(), 0) << "a store that saves says nothing";

    // A save path under a plain file: no folder can be made, so nothing will be kept.
    const auto blocker = std::filesystem::path(::testing::TempDir()) / "tt_save_warning_blocker";
    std::ofstream(blocker) << "x";
    eng::Store::Open((blocker / "tiletrio.db").string());
    Config::SetTut_1_Finished();
    Load(3);
    EXPECT_EQ(Toasts(), 1);
    Advance(1);
    EXPECT_EQ(Toasts(), 0);
    Load(4); // the next game: no second toast
    Advance(0.1);
    EXPECT_EQ(Toasts(), 0);
    std::filesystem::remove(blocker);
}

namespace {
bool Showing(const std::string& text) {
    const nlohmann::json dump = eng::Harness::Dump();
    for (const auto& o : dump["objects"])
        if (o.value("text", "") == text && o.value("active", false)) return true;
    return false;
}
} // namespace

TEST_F(PlaySceneTest, WhileAnotherCopyHoldsTheSaveAStripSaysSoAndOnceItLetsGoThisCopySavesItsProgress) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "tt_save_take_over";
    std::filesystem::remove_all(dir);
    const std::string path = (dir / "tiletrio.db").string();
    auto first = std::make_unique<eng::KeyValueStore>(path);
    first->SetInt("coin", 700);
    first->Save();

    eng::Store::Open(path);
    ASSERT_TRUE(eng::Store::Current().InUseElsewhere());
    LoadSavedPlayerState();
    Config::SetTut_1_Finished();
    Load(3);
    Advance(3); // the one-off toast has gone; the strip stays
    EXPECT_TRUE(Showing(SaveWarning::kInUseStripText));
    Config::SetCoin(5); // kept for this run only

    first->SetInt("coin", 800); // the other copy's last save before it closes
    first.reset();
    TakeOverSave();
    Advance(0.1);
    EXPECT_FALSE(Showing(SaveWarning::kInUseStripText));
    EXPECT_TRUE(Showing(SaveWarning::kTakenOverText));
    EXPECT_EQ(Config::currCoin, 800) << "the saved progress wins over this copy's unsaved changes";
    Config::SetCoin(810);
    eng::Store::Close();
    EXPECT_EQ(eng::KeyValueStore(path).GetInt("coin"), 810);
    std::filesystem::remove_all(dir);
}

// A store that cannot save is told to the player once per run, not on every scene.
#include <filesystem>
#include <fstream>

#include "engine/ui/text.h"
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

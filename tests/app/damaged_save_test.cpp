// A save file that is not a database: the real program moves it aside, starts afresh and tells the
// player once; the damaged file is kept as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game_client.h"
#include "ui/SaveWarning.h"

namespace fs = std::filesystem;

namespace {

int CountToasts(const nlohmann::json& dump) {
    int n = 0;
    for (const auto& o : dump["objects"])
        if (o.value("text", "") == SaveWarning::kDamagedText && o["active"].get<bool>()) ++n;
    return n;
}

// The player's own save, at the default path under XDG_DATA_HOME (a --store that is not a save is
// refused instead, below).
std::vector<std::string> Program() {
    return {TILETRIO_BINARY, "--headless", "--fast", "--seed",   "3", "--scene",
            "Menu",          "--ads",      "off",    "--script", "-"};
}

} // namespace

TEST(DamagedSave, IsKeptAsideAndThePlayerIsToldOnceThatTheGameStartedAfresh) {
    const fs::path folder =
        fs::path(::testing::TempDir()) / ("tt_damaged_save_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path path = folder / "tiletrio" / "tiletrio.db";
    fs::create_directories(path.parent_path());
    const std::string garbage(4096, 'x');
    std::ofstream(path, std::ios::binary) << garbage;
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    {
        GameClient game(Program());
        ASSERT_TRUE(game.running());
        game.Send("wait 0.05");
        nlohmann::json first = game.Dump();
        ASSERT_FALSE(first.is_null());
        EXPECT_EQ(CountToasts(first), 1);
        EXPECT_EQ(first["values"]["config.currLevel"], 1) << "a fresh save";
        game.Send("wait 2");
        EXPECT_EQ(CountToasts(game.Dump()), 0) << "the toast has gone and does not come back";
        EXPECT_EQ(game.Quit(), 0);
    }
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(path.parent_path()))
        if (entry.path().filename().string().rfind("tiletrio.db.damaged-", 0) == 0) {
            ++kept;
            std::ifstream in(entry.path(), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
        }
    EXPECT_EQ(kept, 1);
    {
        GameClient game(Program()); // the fresh save opens cleanly: nothing to tell
        ASSERT_TRUE(game.running());
        game.Send("wait 0.05");
        EXPECT_EQ(CountToasts(game.Dump()), 0);
        EXPECT_EQ(game.Quit(), 0);
    }
    unsetenv("XDG_DATA_HOME");
    fs::remove_all(folder);
}

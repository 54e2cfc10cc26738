// A player whose save file or folder is read-only: the real program shows their progress, says once
// that it cannot be saved, and leaves the file as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/store.h"
#include "game_client.h"
#include "support/unprivileged_folder.h"
#include "ui/SaveWarning.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int CountToasts(const nlohmann::json& dump, const std::string& text) {
    int n = 0;
    for (const auto& o : dump["objects"])
        if (o.value("text", "") == text && o["active"].get<bool>()) ++n;
    return n;
}

} // namespace

TEST(ReadOnlySave, TheSavedProgressShowsWithOneToastAndTheFileStaysAsItWas) {
    // The player's own copy of the game, the program and its assets, where "nobody" can read them
    // whatever the folders above the build allow.
    const UnprivilegedFolder scratch("tt_read_only_save");
    ASSERT_TRUE(scratch.made()) << "no temporary folder that everyone can enter";
    const fs::path program = scratch.path() / "tiletrio";
    const fs::path assets = scratch.path() / "assets";
    fs::copy_file(TILETRIO_BINARY, program);
    fs::copy(TT_ASSET_DIR, assets, fs::copy_options::recursive);
    fs::copy(TT_GENERATED_ASSET_DIR, assets,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    UnprivilegedFolder::MakeReadable(scratch.path());

    const fs::path folder = scratch.path() / "save";
    fs::create_directories(folder);
    const fs::path path = folder / "tiletrio.db";
    {
        eng::KeyValueStore store(path.string());
        store.SetInt("CURR_LEVEL", 9);
        store.SetInt("coin", 777);
        store.SetInt("tut_1", 1);
    }
    const std::string bytes = ReadFile(path);
    // The save and the lock file of the run that wrote it.
    const auto filesBefore = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    // Root writes through permission bits; the player does not. As root, run the game as "nobody".
    std::vector<std::string> args = {"/usr/bin/env", "-C", scratch.path().string(),
                                     "TILETRIO_ASSETS=" + assets.string(),
                                     "TMPDIR=" + scratch.path().string()};
    if (::geteuid() == 0)
        args.insert(args.end(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    args.push_back(program.string());
    for (const char* a : {"--headless", "--fast", "--seed", "3", "--scene", "Menu", "--ads", "off",
                          "--script", "-", "--store"})
        args.push_back(a);
    args.push_back(path.string());
    {
        GameClient game(args);
        ASSERT_TRUE(game.running());
        game.Send("wait 0.05");
        nlohmann::json first = game.Dump();
        ASSERT_FALSE(first.is_null());
        EXPECT_EQ(CountToasts(first, SaveWarning::kText), 1);
        EXPECT_EQ(first["values"]["config.storedCoin"], 777);
        EXPECT_EQ(first["values"]["config.currLevel"], 9);
        EXPECT_EQ(first["values"]["store.canSave"], false);
        game.Send("wait 2");
        nlohmann::json later = game.Dump();
        EXPECT_EQ(CountToasts(later, SaveWarning::kText), 0) << "the toast has gone and does not come back";
        EXPECT_EQ(later["values"]["config.currLevel"], 9);
        EXPECT_EQ(game.Quit(), 0);
    }
    fs::permissions(folder, fs::perms::owner_all);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), filesBefore)
        << "nothing was made beside the file";
}

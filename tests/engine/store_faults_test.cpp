// Store faults during play: a disk that fills up (what the game reads follows every change, the player is
// told once, the next save that reaches the file saves everything), a second copy of the game on one save,
// and the rows salvaged from a damaged save.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/store.h"

namespace fs = std::filesystem;

namespace {
std::uintmax_t SizeOf(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

// Runs `body` in a child process (the file-size limit must not reach the test runner); its exit code.
template <typename Body> int InChild(Body body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}
} // namespace

TEST(StoreDiskFull, ValuesFollowEveryChangeAndTheNextGoodSaveKeepsThemAll) {
    const fs::path dir = fs::temp_directory_path() / "tt-store-disk-full";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "tiletrio.db").string();

    const int code = InChild([&] {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG, as on a full disk
        eng::KeyValueStore store(path);
        store.SetInt("ITEM_UNDO", 5);
        if (!store.Save() || store.CannotSave()) return 1;
        // The disk is full: no file may grow any more.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        rlimit full = limit;
        full.rlim_cur = std::max(SizeOf(path), SizeOf(path + "-wal"));
        setrlimit(RLIMIT_FSIZE, &full);
        int failedSaves = 0;
        for (int left = 4; left >= 0; --left) { // five power-ups used, each saved at once
            store.SetInt("ITEM_UNDO", left);
            store.SetString("note" + std::to_string(left), std::string(3000, 'x'));
            if (!store.Save()) ++failedSaves;
            if (store.GetInt("ITEM_UNDO", -1) != left) return 2; // never used for free
        }
        if (failedSaves != 5) return 3;
        if (!store.CannotSave()) return 4;
        if (!store.TakeCannotSaveNotice() || store.TakeCannotSaveNotice()) return 5; // told once
        if (store.GetString("note0").size() != 3000) return 6;
        // Room again: the next save writes everything since the last good one.
        setrlimit(RLIMIT_FSIZE, &limit);
        store.SetInt("COIN", 7);
        if (!store.Save() || store.CannotSave()) return 7;
        store.SetInt("COIN", 8); // and the store is back on the file
        if (!store.Save()) return 8;
        return 0;
    });
    ASSERT_EQ(code, 0);

    eng::KeyValueStore reopened(path);
    EXPECT_EQ(reopened.GetInt("ITEM_UNDO", -1), 0);
    EXPECT_EQ(reopened.GetInt("COIN"), 8);
    for (int n = 0; n <= 4; ++n)
        EXPECT_EQ(reopened.GetString("note" + std::to_string(n)).size(), 3000u) << n;
    fs::remove_all(dir);
}

// Two copies of the game on one save: the second reads it and runs read-only, the first keeps saving.
TEST(StoreInUse, ASecondCopyRunsReadOnlyAndTheFirstKeepsSaving) {
    const fs::path dir = fs::temp_directory_path() / "tt-store-in-use";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "tiletrio.db").string();
    auto first = std::make_unique<eng::KeyValueStore>(path);
    first->SetInt("COIN", 100);
    ASSERT_TRUE(first->Save());

    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        int code = 0;
        {
            eng::KeyValueStore second(path);
            if (second.openResult() != eng::KeyValueStore::OpenResult::ReadOnly)
                code = 1;
            else if (!second.InUseElsewhere() || !second.CannotSave())
                code = 2;
            else if (second.GetInt("COIN") != 100)
                code = 3; // the saved progress shows
            second.SetInt("COIN", 5);
            if (!code && (second.Save() || second.GetInt("COIN") != 5)) code = 4;
            const char c = static_cast<char>(code);
            (void)!write(ready[1], &c, 1);
            char go = 0;
            (void)!read(done[0], &go, 1); // stays open while the first one writes
        }
        _exit(code);
    }
    char childCode = 99;
    ASSERT_EQ(read(ready[0], &childCode, 1), 1);
    EXPECT_EQ(childCode, 0);
    // With the second copy open, the first saves as always.
    for (int coin = 101; coin <= 110; ++coin) {
        first->SetInt("COIN", coin);
        EXPECT_TRUE(first->Save()) << coin;
    }
    (void)!write(done[1], "x", 1);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    first.reset();
    eng::KeyValueStore reopened(path);
    EXPECT_EQ(reopened.openResult(), eng::KeyValueStore::OpenResult::Opened)
        << "the lock went with the first";
    EXPECT_EQ(reopened.GetInt("COIN"), 110) << "the second copy wrote nothing";
    fs::remove_all(dir);
}

// A damaged store: the rows that can still be read come back into the fresh one; the file is kept aside.
TEST(StoreSalvage, ReadableRowsOfADamagedStoreComeBack) {
    const fs::path dir = fs::temp_directory_path() / "tt-store-salvage";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "tiletrio.db").string();
    constexpr int kRows = 400;
    auto key = [](int n) { return "key" + std::to_string(1000 + n); };
    {
        eng::KeyValueStore store(path);
        for (int n = 0; n < kRows; ++n)
            store.SetString(key(n), std::string(200, static_cast<char>('a' + n % 26)));
        store.SetInt("COIN", 321);
    } // closing checkpoints the WAL into the file
    ASSERT_FALSE(fs::exists(path + "-wal"));
    const auto size = fs::file_size(path);
    ASSERT_GT(size, 4096u * 12);
    {
        // One page in the middle of the table turns to garbage.
        std::FILE* f = std::fopen(path.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        std::fseek(f, 4096L * 8, SEEK_SET);
        const std::string garbage(4096, '\x5a');
        std::fwrite(garbage.data(), 1, garbage.size(), f);
        std::fclose(f);
    }
    eng::KeyValueStore store(path);
    ASSERT_EQ(store.openResult(), eng::KeyValueStore::OpenResult::Recovered);
    EXPECT_TRUE(fs::exists(store.damagedCopyPath())) << "the damaged file is kept aside";
    const int salvaged = store.salvagedRowCount();
    EXPECT_GT(salvaged, kRows / 2) << "most pages were fine";
    EXPECT_LT(salvaged, kRows + 1) << "one page was lost";
    EXPECT_EQ(static_cast<int>(store.Keys().size()), salvaged);
    for (const std::string& k : store.Keys()) {
        if (k == "COIN") continue;
        EXPECT_EQ(store.GetString(k).size(), 200u) << k;
    }
    store.SetInt("COIN", 5);
    EXPECT_TRUE(store.Save()) << "the fresh store works";
    fs::remove_all(dir);
}

// Any path to the save is the same save: a second store reached through another name runs read-only.
TEST(StoreInUse, EveryPathToTheSaveSharesOneLock) {
    const fs::path dir = fs::temp_directory_path() / "tt-store-one-lock";
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    const fs::path real = dir / "real.db";
    fs::create_symlink(real, dir / "link.db");
    fs::create_directory_symlink(dir, dir / "folder-link");
    eng::KeyValueStore first(real.string());
    first.SetInt("CURR_LEVEL", 51);
    ASSERT_TRUE(first.Save());
    fs::create_hard_link(real, dir / "hard.db");
    struct Way {
        fs::path path;
        bool seesTheWal; // a hard link has no name for the WAL beside the other name
    };
    for (const Way& other : {Way{dir / "link.db", true}, Way{dir / "sub" / ".." / "real.db", true},
                             Way{dir / "folder-link" / "real.db", true}, Way{dir / "hard.db", false}}) {
        eng::KeyValueStore second(other.path.string());
        EXPECT_EQ(second.openResult(), eng::KeyValueStore::OpenResult::ReadOnly) << other.path;
        EXPECT_TRUE(second.InUseElsewhere()) << other.path;
        if (other.seesTheWal) {
            EXPECT_EQ(second.GetInt("CURR_LEVEL"), 51) << other.path;
        }
        second.SetInt("CURR_LEVEL", 12);
        EXPECT_FALSE(second.Save()) << other.path;
    }
    first.SetInt("COIN", 3);
    EXPECT_TRUE(first.Save());
    EXPECT_EQ(first.GetInt("CURR_LEVEL"), 51);
    fs::remove_all(dir);
}

// A lock that cannot be taken at all (its path is a folder): no lock is no licence to write.
TEST(StoreInUse, ALockThatCannotBeHadRunsReadOnlyAsASecondCopyWould) {
    const fs::path dir = fs::temp_directory_path() / "tt-store-no-lock";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "tiletrio.db").string();
    {
        eng::KeyValueStore store(path);
        store.SetInt("CURR_LEVEL", 7);
    }
    fs::remove(path + ".lock");
    fs::create_directory(path + ".lock");
    const auto bytes = fs::file_size(path);
    {
        eng::KeyValueStore store(path);
        EXPECT_EQ(store.openResult(), eng::KeyValueStore::OpenResult::ReadOnly);
        EXPECT_TRUE(store.InUseElsewhere());
        EXPECT_EQ(store.GetInt("CURR_LEVEL"), 7);
        store.SetInt("CURR_LEVEL", 1);
        store.Save();
    }
    EXPECT_EQ(fs::file_size(path), bytes);
    EXPECT_FALSE(fs::exists(path + "-wal"));
    fs::remove_all(dir);
}

// A recovery killed at any point: what the kill leaves on disk, and the next start brings every
// salvaged row back (never an empty save with the rows stranded aside).
TEST(StoreSalvage, ARecoveryCutShortAnywhereIsFinishedByTheNextStart) {
    const fs::path dir = fs::temp_directory_path() / "tt-store-cut-recovery";
    const std::string path = (dir / "tiletrio.db").string();
    auto damagedSave = [&] {
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            eng::KeyValueStore store(path);
            store.SetInt("CURR_LEVEL", 51);
            store.SetString("theme", "fruits");
            store.AppendEvent({1, "level_start", 1, ""});
        }
        // The event table's page (the third: the key table is made first) turns to garbage, so the
        // integrity check fails while every key-value row can still be read.
        std::FILE* f = std::fopen(path.c_str(), "r+b");
        std::fseek(f, 2 * 4096, SEEK_SET);
        std::fwrite("\x55\x55\x55\x55", 1, 4, f);
        std::fclose(f);
    };
    auto completeSalvage = [&] {
        eng::KeyValueStore salvaged(path + ".salvaged");
        salvaged.SetInt("CURR_LEVEL", 51);
        salvaged.SetString("theme", "fruits");
    };
    auto moveAside = [&](bool wal) {
        fs::rename(path, path + ".damaged-cut");
        if (wal) std::ofstream(path + "-wal") << std::string(5000, '\x01'); // not this file's
    };
    struct Cut {
        const char* where;
        std::function<void()> leave;
    };
    const Cut cuts[] = {
        {"while the salvaged rows were written",
         [&] { std::ofstream(path + ".salvaging") << "half a file"; }},
        {"once they were complete", [&] { completeSalvage(); }},
        {"while the damaged file was moved aside",
         [&] {
             completeSalvage();
             moveAside(true);
         }},
        {"before the salvaged file took its place",
         [&] {
             completeSalvage();
             moveAside(false);
         }},
    };
    for (const Cut& cut : cuts) {
        damagedSave();
        cut.leave();
        {
            eng::KeyValueStore store(path);
            EXPECT_EQ(store.openResult(), eng::KeyValueStore::OpenResult::Recovered) << cut.where;
            EXPECT_EQ(store.GetInt("CURR_LEVEL"), 51) << cut.where;
            EXPECT_EQ(store.GetString("theme"), "fruits") << cut.where;
            store.SetInt("COIN", 9);
            EXPECT_TRUE(store.Save()) << cut.where;
        }
        eng::KeyValueStore reopened(path);
        EXPECT_EQ(reopened.openResult(), eng::KeyValueStore::OpenResult::Opened) << cut.where;
        EXPECT_EQ(reopened.GetInt("CURR_LEVEL"), 51) << cut.where;
        EXPECT_EQ(reopened.GetInt("COIN"), 9) << cut.where;
        EXPECT_FALSE(fs::exists(path + ".salvaged") || fs::exists(path + ".salvaging")) << cut.where;
    }
    fs::remove_all(dir);
}

// A leftover "<path>.salvaged" finishes only the recovery of a save that is gone or damaged, and only
// when it passes the check itself; otherwise it is set aside and the save is what the next start reads.
TEST(StoreSalvage, ALeftoverSalvagedFileNeverReplacesAHealthySave) {
    const fs::path dir = fs::temp_directory_path() / "tt-store-stale-salvage";
    const std::string path = (dir / "tiletrio.db").string();
    struct Case {
        const char* what;
        bool salvagedIsDamaged;
    };
    for (const Case c : {Case{"a stale complete file", false}, Case{"a damaged one", true}}) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        { eng::KeyValueStore(path).SetInt("CURR_LEVEL", 23); }
        { eng::KeyValueStore(path + ".salvaged").SetInt("CURR_LEVEL", 3); }
        if (c.salvagedIsDamaged) {
            std::FILE* f = std::fopen((path + ".salvaged").c_str(), "r+b");
            std::fseek(f, 4096, SEEK_SET);
            std::fwrite("\x55\x55\x55\x55\x55\x55\x55\x55", 1, 8, f);
            std::fclose(f);
        }
        eng::KeyValueStore store(path);
        EXPECT_EQ(store.openResult(), eng::KeyValueStore::OpenResult::Opened) << c.what;
        EXPECT_EQ(store.GetInt("CURR_LEVEL"), 23) << c.what;
        EXPECT_FALSE(fs::exists(path + ".salvaged")) << c.what;
        int setAside = 0;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            EXPECT_EQ(name.find("damaged"), std::string::npos) << c.what << ": " << name;
            setAside += name.rfind("tiletrio.db.salvaged.stale-", 0) == 0;
        }
        EXPECT_EQ(setAside, 1) << c.what << ": kept, never deleted";
    }
    fs::remove_all(dir);
}

/*
 * Tests a persistent key-value store against real files: what survives a reopen, what a damaged or
 * unwritable file leads to, and which writes reach the disk. Many cases write through one store,
 * let its scope end so the destructor commits, then open the same path again or compare the raw
 * bytes. A fixture gives the file tests a directory of their own. The commit hook, the folder
 * access setting, the current store and the environment are shared by the whole process, so a test
 * that changes one undoes it before it ends. Checks that depend on permission bits run in a forked
 * child when the tests run as root.
 */
#include "engine/store.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/log.h"
#include "support/unprivileged_folder.h"

namespace fs = std::filesystem;
using eng::KeyValueStore;

namespace {

// A private directory per test, removed afterwards.
class StoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test runs going on at the same time apart. For a parameterised test
        // the name contains a slash, as in "Test/Case", so the path gains a level and
        // create_directories is needed rather than create_directory.
        dir_ = fs::temp_directory_path() / ("tt_store_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

// Binary mode gives the exact bytes for comparison. A file that cannot be opened reads as "", the
// same as an empty one.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content and creates the file if needed, but not its parent folder. The stream
// closes on return, so the bytes are in the file before a store opens it.
void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace

TEST_F(StoreFileTest, ValuesSurviveCloseAndReopen) {
    // Neither "sub" nor "dir" exists yet, so the Opened result below also shows that the store
    // creates missing parent folders.
    const std::string path = PathOf("sub/dir/tiletrio.db");
    {
        KeyValueStore store(path);
        EXPECT_EQ(store.openResult(), KeyValueStore::OpenResult::Opened);
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("coin", -250);
        store.SetInt64("big", std::numeric_limits<std::int64_t>::min());
        store.SetString("levelStar", "[\"1_3\",\"2_2\"]");
        store.SetString("empty", "");
        store.SetString("text", "Füße ✓");
        EXPECT_TRUE(store.Save());
        store.SetInt("coin", 7); // pending at close: the destructor commits it
    }
    KeyValueStore store(path);
    EXPECT_EQ(store.openResult(), KeyValueStore::OpenResult::Opened);
    EXPECT_EQ(store.GetInt("coin", 100), 7);
    EXPECT_EQ(store.GetInt64("big"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(store.GetString("levelStar"), "[\"1_3\",\"2_2\"]");
    EXPECT_TRUE(store.HasKey("empty"));
    // An empty string is a stored value, not an absent key, so the default must not come back
    // here.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("text"), "Füße ✓");
}

// Writes stay pending inside their own connection until Save(). With 1 saved and 2 pending, a
// second connection still reads 1, and reads 2 only after the next Save().
TEST_F(StoreFileTest, SaveCommitsSoAnotherConnectionSeesTheWrite) {
    const std::string path = PathOf("tiletrio.db");
    KeyValueStore writer(path);
    writer.SetInt("coin", 1);
    writer.Save();
    writer.SetInt("coin", 2);
    {
        KeyValueStore reader(path);
        EXPECT_EQ(reader.GetInt("coin"), 1) << "a write before Save() must not be visible yet";
    }
    EXPECT_TRUE(writer.Save());
    KeyValueStore reader(path);
    EXPECT_EQ(reader.GetInt("coin"), 2);
}

// Uses the default constructor, which gives a store in memory and reports Memory rather than
// MemoryFallback, the result for a path that could not be used.
TEST(StoreTest, HasKeyDeleteAndTypes) {
    KeyValueStore store;
    EXPECT_EQ(store.openResult(), KeyValueStore::OpenResult::Memory);
    EXPECT_FALSE(store.HasKey("coin"));
    EXPECT_EQ(store.GetInt("coin", 100), 100);
    store.SetInt("coin", 5);
    store.SetString("name", "x");
    EXPECT_TRUE(store.HasKey("coin"));
    EXPECT_EQ(store.TypeOf("coin"), KeyValueStore::ValueType::Integer);
    EXPECT_EQ(store.TypeOf("name"), KeyValueStore::ValueType::Text);
    EXPECT_EQ(store.TypeOf("none"), KeyValueStore::ValueType::None);

    // A value of the other kind reads as the default, like an absent key.
    EXPECT_EQ(store.GetString("coin", "d"), "d");
    EXPECT_EQ(store.GetInt("name", 9), 9);
    // Writing the other kind replaces the value.
    store.SetString("coin", "five");
    EXPECT_EQ(store.GetString("coin"), "five");

    // A stored integer beyond 32 bits is out of reach of GetInt.
    store.SetInt64("huge", 1LL << 40);
    // 1LL << 40 is 1,099,511,627,776, far above the 32-bit maximum of 2,147,483,647. Plain
    // truncation would give 0, so the default of -1 shows that the value is rejected and not cut
    // down.
    EXPECT_EQ(store.GetInt("huge", -1), -1);
    EXPECT_EQ(store.GetInt64("huge"), 1LL << 40);

    store.DeleteKey("coin");
    EXPECT_FALSE(store.HasKey("coin"));
    EXPECT_TRUE(store.HasKey("name"));
    // Deleting an absent key does nothing. "name" and "huge" are still stored at this point, so
    // DeleteAll() has something to remove.
    store.DeleteKey("never-there");
    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_TRUE(store.Save());
}

TEST(StoreTest, KeysAndValuesWithSqlTextAreStoredLiterally) {
    KeyValueStore store;
    // Quotes, comment marks and wildcards would change a statement built by joining strings. The
    // last key passes its length of 6 because a plain literal would end at the NUL and store only
    // "nul".
    const std::string keys[] = {"'; DROP TABLE kv; --",   "a\"b'c", "%", "_", "x' OR '1'='1",
                                std::string("nul\0in", 6)};
    int n = 0;
    for (const std::string& key : keys)
        store.SetInt(key, ++n);
    store.SetString("plain", "'); DELETE FROM kv; --");
    store.Save();

    // Counting again from 0 in the same order expects 1 to 6. If two keys had been treated as one,
    // the later write would have replaced the earlier number and the comparison would fail.
    n = 0;
    for (const std::string& key : keys)
        EXPECT_EQ(store.GetInt(key), ++n) << key;
    EXPECT_EQ(store.GetString("plain"), "'); DELETE FROM kv; --");
    // "x" is only the start of a stored key, so finding it would mean the quote had ended the key
    // early.
    EXPECT_FALSE(store.HasKey("x"));
    EXPECT_EQ(store.Keys().size(), std::size(keys) + 1);
    // "%" and "_" are not patterns.
    store.DeleteKey("%");
    // Six keys plus "plain" make 7, and deleting "%" leaves 6. Read as a pattern, "%" would have
    // matched them all and left none.
    EXPECT_EQ(store.Keys().size(), std::size(keys));
}

// One way to spoil a save file. `apply` must leave a file at the path, since the test reads its
// bytes before opening it; `name` also becomes the test's suffix, so it has to be unique and made
// of letters, digits or underscores.
struct Damage {
    const char* name;
    std::function<void(const std::string& path)> apply;
};

// Prints the case's name instead of its bytes.
void PrintTo(const Damage& damage, std::ostream* os) {
    *os << damage.name;
}

class StoreDamageTest : public StoreFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(StoreDamageTest, DamagedFileIsKeptAsideAndAFreshStoreWorks) {
    const std::string path = PathOf("tiletrio.db");
    GetParam().apply(path);
    // Has to be read before the store opens, because opening moves the damaged file away and puts
    // a new one at the same path.
    const std::string damagedBytes = ReadFile(path);

    // Declared before the store so that it catches what the constructor logs.
    eng::LogCapture log;
    {
        KeyValueStore store(path);
        EXPECT_EQ(store.openResult(), KeyValueStore::OpenResult::Recovered);
        // Stops the test here if there is no copy, since the next checks use its path.
        ASSERT_FALSE(store.damagedCopyPath().empty());
        // rfind with position 0 can match only at the start, so this tests for a prefix: the copy
        // lies beside the original, with ".damaged-" and a suffix added to the full file name.
        EXPECT_EQ(store.damagedCopyPath().rfind(path + ".damaged-", 0), 0u) << store.damagedCopyPath();
        EXPECT_EQ(ReadFile(store.damagedCopyPath()), damagedBytes)
            << "the player's file must be kept as it was";
        EXPECT_TRUE(log.Contains("damaged"));
        EXPECT_EQ(log.lines().at(0).level, eng::LogLevel::Error);
        EXPECT_EQ(log.lines().at(0).module, "store");

        // The GarbageHeader case had stored "coin" as 1, so its absence shows that nothing is
        // carried over from the damaged file.
        EXPECT_FALSE(store.HasKey("coin"));
        store.SetInt("coin", 42);
        EXPECT_TRUE(store.Save());
    }
    // Opened, not Recovered: the replacement is a sound file, so the next start does not set it
    // aside again.
    KeyValueStore reopened(path);
    EXPECT_EQ(reopened.openResult(), KeyValueStore::OpenResult::Opened);
    EXPECT_EQ(reopened.GetInt("coin"), 42);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, StoreDamageTest,
    ::testing::Values(Damage{"NotADatabase",
                             [](const std::string& p) { WriteFile(p, "this is not a database\n"); }},
                      Damage{"Truncated",
                             [](const std::string& p) {
                                 {
                                     KeyValueStore store(p);
                                     // 400 values of 100 characters are at least 40,000 bytes, so
                                     // cutting the file in half removes real content and not just
                                     // unused space at the end.
                                     for (int i = 0; i < 400; ++i)
                                         store.SetString("key" + std::to_string(i), std::string(100, 'x'));
                                     store.Save();
                                 }
                                 fs::resize_file(p, fs::file_size(p) / 2);
                             }},
                      Damage{"GarbageHeader",
                             [](const std::string& p) {
                                 {
                                     // The inner scope closes the store first, which commits
                                     // "coin" and finishes the file before its bytes are read and
                                     // changed.
                                     KeyValueStore store(p);
                                     store.SetInt("coin", 1);
                                 }
                                 std::string bytes = ReadFile(p);
                                 // Overwrites offsets 16 to 99 and keeps the first 16 bytes and
                                 // the rest of the file. It therefore still begins like a genuine
                                 // store, unlike the NotADatabase case, and the damage has to be
                                 // found further in.
                                 for (size_t i = 16; i < 100 && i < bytes.size(); ++i)
                                     bytes[i] = '\x7f';
                                 WriteFile(p, bytes);
                             }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST_F(StoreFileTest, UnusablePathFallsBackToMemoryAndTouchesNothing) {
    // The parent "directory" is a regular file, so no directory can be made there.
    const fs::path blocker = dir_ / "blocker";
    WriteFile(blocker, "keep me");
    eng::LogCapture log;
    KeyValueStore store((blocker / "tiletrio.db").string());
    EXPECT_EQ(store.openResult(), KeyValueStore::OpenResult::MemoryFallback);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains("in memory"));
    EXPECT_EQ(ReadFile(blocker), "keep me");
    // The fallback is a working store: values can be set and read back for as long as it lives.
    store.SetInt("coin", 3);
    EXPECT_EQ(store.GetInt("coin"), 3);

    // A directory where the file should be is not damage either: nothing is renamed.
    fs::create_directories(dir_ / "isdir.db");
    KeyValueStore onDirectory((dir_ / "isdir.db").string());
    EXPECT_EQ(onDirectory.openResult(), KeyValueStore::OpenResult::MemoryFallback);
    EXPECT_TRUE(fs::is_directory(dir_ / "isdir.db"));
}

// A file of zero bytes holds nothing to rescue, so it counts as new and must give Opened, not
// Recovered with a copy set aside.
TEST_F(StoreFileTest, EmptyFileIsANewStore) {
    const std::string path = PathOf("tiletrio.db");
    WriteFile(path, "");
    KeyValueStore store(path);
    EXPECT_EQ(store.openResult(), KeyValueStore::OpenResult::Opened);
}

namespace {
// Sets or unsets an environment variable for the scope.
class EnvOverride {
public:
    // A null `value` unsets the variable. The old text is copied into `old_` before the change,
    // because setenv may invalidate the pointer that getenv returned.
    EnvOverride(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvOverride() {
        if (had_)
            ::setenv(name_, old_.c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* name_;
    // Tells a variable that was set to "" from one that was not set, so the destructor restores
    // the right one of the two.
    bool had_ = false;
    std::string old_;
};
} // namespace

TEST(StoreTest, DefaultPathFollowsXdgThenHome) {
    {
        EnvOverride xdg("XDG_DATA_HOME", "/data/x");
        EnvOverride home("HOME", "/home/p");
        EXPECT_EQ(KeyValueStore::DefaultPath(), "/data/x/tiletrio/tiletrio.db");
    }
    {
        // A relative XDG_DATA_HOME is ignored as if unset, and the path comes from HOME instead.
        EnvOverride xdg("XDG_DATA_HOME", "relative/ignored");
        EnvOverride home("HOME", "/home/p");
        EXPECT_EQ(KeyValueStore::DefaultPath(), "/home/p/.local/share/tiletrio/tiletrio.db");
    }
    {
        EnvOverride xdg("XDG_DATA_HOME", nullptr);
        EnvOverride home("HOME", nullptr);
        EXPECT_EQ(KeyValueStore::DefaultPath(), "");
        eng::LogCapture log;
        // With neither variable there is no default path. Opening the resulting "" gives a logged
        // fallback to memory, not the plain Memory result of the default constructor.
        KeyValueStore store(KeyValueStore::DefaultPath());
        EXPECT_EQ(store.openResult(), KeyValueStore::OpenResult::MemoryFallback);
        EXPECT_TRUE(log.Contains("in memory"));
    }
}

// The browser build copies the save folder out after this hook: it must run for every commit that
// reached the file (or a reload loses it) and for a file moved aside, and not for saves that wrote nothing.
TEST_F(StoreFileTest, AfterCommitRunsForEachCommitThatReachedTheFile) {
    int commits = 0;
    KeyValueStore::SetAfterCommit([&commits] { ++commits; });
    // The hook holds a reference to `commits`. This guard is declared after the counter and so
    // destroyed before it, which removes the hook while the counter still exists.
    struct Unset {
        ~Unset() { KeyValueStore::SetAfterCommit(nullptr); }
    } unset;
    {
        KeyValueStore memory;
        memory.SetInt("coin", 1);
        EXPECT_TRUE(memory.Save());
        EXPECT_EQ(commits, 0) << "a store in memory has no file to copy";
    }
    const std::string path = PathOf("hook.db");
    {
        KeyValueStore store(path);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(commits, 0) << "nothing was pending";
        store.SetInt("coin", 2);
        store.SetString("name", "x");
        // Two writes but one commit: the hook counts commits, not changed keys. The Save() after
        // it has nothing pending, returns true and leaves the count at 1.
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(commits, 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(commits, 1);
        store.SetInt("coin", 3);
    }
    EXPECT_EQ(commits, 2) << "closing commits the pending write";
    eng::Store::Open(path);
    // Moving the file aside changes the folder without a Save(), so the hook has to run for it
    // too.
    EXPECT_NE(eng::Store::StartAfresh("reset"), "");
    EXPECT_EQ(commits, 3) << "the file moved aside";
    eng::Store::Close();
}

// The browser tells the store before it opens whether the page's lasting storage could be read and
// whether another tab holds it: either way the saved file must never be written (a second tab's or an
// empty copy would replace the player's progress), and the player is told.
TEST_F(StoreFileTest, AFolderNotKeptOrHeldElsewhereIsNeverWritten) {
    struct Case {
        const char* name;
        KeyValueStore::FolderAccess access;
        KeyValueStore::OpenResult result;
        // Whether the value 7 from the file can be read. A file held by another tab is still
        // shown; with storage not kept the store starts empty and GetInt gives 0.
        bool showsSavedValues;
    };
    // Folder access is a static setting, so without this reset later tests in the same process
    // would open their stores with the last case's access.
    struct Reset {
        ~Reset() { KeyValueStore::SetFolderAccess(KeyValueStore::FolderAccess::Kept); }
    } reset;
    int commits = 0;
    KeyValueStore::SetAfterCommit([&commits] { ++commits; });
    struct Unset {
        ~Unset() { KeyValueStore::SetAfterCommit(nullptr); }
    } unset;
    const std::string path = PathOf("tiletrio.db");
    {
        // Written while access is still Kept, which gives the cases below a real save to protect.
        // Closing the store commits it.
        KeyValueStore store(path);
        store.SetInt("CURR_LEVEL", 7);
    }
    const std::string bytes = ReadFile(path);
    for (const Case& c : {Case{"held by another tab", KeyValueStore::FolderAccess::InUseElsewhere,
                               KeyValueStore::OpenResult::ReadOnly, true},
                          Case{"storage not kept", KeyValueStore::FolderAccess::NotKept,
                               KeyValueStore::OpenResult::MemoryFallback, false}}) {
        SCOPED_TRACE(c.name);
        KeyValueStore::SetFolderAccess(c.access);
        // Creating the save above already ran the hook once, so the count starts again for each
        // case.
        commits = 0;
        eng::LogCapture log;
        KeyValueStore store(path);
        EXPECT_EQ(store.openResult(), c.result);
        EXPECT_EQ(store.GetInt("CURR_LEVEL"), c.showsSavedValues ? 7 : 0);
        EXPECT_EQ(store.InUseElsewhere(), c.access == KeyValueStore::FolderAccess::InUseElsewhere);
        EXPECT_TRUE(store.TakeCannotSaveNotice());
        store.SetInt("CURR_LEVEL", 8);
        EXPECT_FALSE(store.Save());
        // The write is refused by the file, not by the store: the running game still reads its own
        // 8.
        EXPECT_EQ(store.GetInt("CURR_LEVEL"), 8);
        EXPECT_EQ(commits, 0) << "nothing to copy to the browser's storage";
        EXPECT_EQ(ReadFile(path), bytes);
    }
    KeyValueStore::SetFolderAccess(KeyValueStore::FolderAccess::Kept);
    KeyValueStore again(path);
    // Both stores above were closed with 8 still unsaved. Reading 7 here shows that their
    // destructors did not write it either.
    EXPECT_EQ(again.openResult(), KeyValueStore::OpenResult::Opened);
    EXPECT_EQ(again.GetInt("CURR_LEVEL"), 7);
}

TEST_F(StoreFileTest, CurrentStoreIsTheOneOpened) {
    const std::string path = PathOf("current.db");
    eng::Store::Open(path).SetInt("coin", 12);
    eng::Store::Current().Save();
    EXPECT_EQ(eng::Store::Current().path(), path);

    // Replaces the current store with an empty one in memory. The file keeps its 12, which opening
    // the path again brings back.
    eng::Store::UseInMemory();
    EXPECT_FALSE(eng::Store::Current().HasKey("coin"));
    EXPECT_EQ(eng::Store::Open(path).GetInt("coin"), 12);
    eng::Store::Close();

    eng::LogCapture log;
    // After Close(), Current() still returns a usable store: one in memory, with a log line saying
    // that none was opened.
    EXPECT_FALSE(eng::Store::Current().IsPersistent());
    EXPECT_TRUE(log.Contains("no store was opened"));
    eng::Store::Close();
}

namespace {

// Runs `check` without the right to override file permissions and returns what it reports ("" when
// all is well). Tests run as root, for whom permission bits stop nothing: then it runs in a child
// process that has given up root for the "nobody" user, so the read-only bits bite as they would
// for a player.
std::string AsUnprivilegedUser(const std::function<std::string()>& check) {
    // A user other than root is already bound by the permission bits, so the check runs in this
    // process.
    if (::geteuid() != 0) return check();
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "no pipe";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        // The group goes first, because after setuid the process no longer has the right to change
        // it. The check returns text instead of using EXPECT, since a failure recorded in the
        // child would stay in the child's memory.
        std::string report = ::setgid(65534) == 0 && ::setuid(65534) == 0 ? check() : "cannot drop root";
        // Success is sent as "ok" so that an empty pipe can only mean the child ended before it
        // reported.
        if (report.empty()) report = "ok";
        (void)!::write(pipeFds[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string report;
    char buffer[512];
    // The loop ends when no write end is open any more. That is why the parent closes its own copy
    // first; otherwise read would wait forever after the child has gone.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (report.empty()) return "the check's process ended without a report";
    return report == "ok" ? "" : report;
}

// Sorted because directory iteration has no fixed order, and two listings of an unchanged folder
// must compare equal.
std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// A save the player cannot write (the file or its folder made read-only) still shows their progress;
// the run's changes stay in memory and the file is never written.
TEST_F(StoreFileTest, AReadOnlyFileOrFolderShowsTheSavedProgressAndIsNeverWritten) {
    struct Case {
        const char* name;
        fs::perms file, folder;
    };
    // The bits are set for owner, group and others alike, because the check may run as a user who
    // owns neither the file nor the folder.
    const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                         fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
    const fs::perms r = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms x = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // The first case blocks writing to the file itself. The second leaves the file writable but
    // lets nothing be created, renamed or removed beside it.
    for (const Case& c : {Case{"read-only file", r, rw | x}, Case{"read-only folder", rw, r | x}}) {
        SCOPED_TRACE(c.name);
        const UnprivilegedFolder scratch("tt_store_read_only");
        ASSERT_TRUE(scratch.made()) << "no temporary folder that everyone can enter";
        const fs::path folder = scratch.path() / "save";
        fs::create_directories(folder);
        // Set explicitly because the process's umask may have taken bits away when the folder was
        // created.
        fs::permissions(folder, rw | x);
        const std::string path = (folder / "tiletrio.db").string();
        {
            KeyValueStore store(path);
            ASSERT_EQ(store.openResult(), KeyValueStore::OpenResult::Opened);
            store.SetInt("CURR_LEVEL", 9);
            store.SetInt("COIN", 777);
            store.SetString("LEVEL_STAR", "[\"1_3\"]");
            store.AppendEvent({12, "level_start", 9, ""});
        }
        const std::string bytes = ReadFile(path);
        const std::vector<std::string> files = Listing(folder);
        fs::permissions(path, c.file);
        fs::permissions(folder, c.folder);

        std::string report = AsUnprivilegedUser([&]() -> std::string {
            // The second run must again find 777 and "LEVEL_STAR", which shows that the first
            // run's 800 and its deletion ended with that store.
            for (int run = 0; run < 2; ++run) {
                KeyValueStore store(path);
                if (store.openResult() != KeyValueStore::OpenResult::ReadOnly) return "not opened read-only";
                if (!store.CannotSave() || store.IsPersistent()) return "claims to save";
                if (store.GetInt("CURR_LEVEL") != 9 || store.GetInt("COIN") != 777 ||
                    store.GetString("LEVEL_STAR") != "[\"1_3\"]")
                    return "run " + std::to_string(run) + " lost the saved values";
                if (store.Events().size() != 1 || store.Events()[0].name != "level_start")
                    return "the events were not read";
                store.SetInt("COIN", 800);
                store.DeleteKey("LEVEL_STAR");
                if (store.GetInt("COIN") != 800 || store.HasKey("LEVEL_STAR"))
                    return "the run's writes are not read";
                if (store.Save()) return "Save() reports a save that cannot happen";
            }
            return "";
        });
        EXPECT_EQ(report, "");
        // Write permission has to come back before the clean-up, since an ordinary user cannot
        // delete files from a read-only folder.
        fs::permissions(folder, rw | x);
        fs::permissions(path, rw);
        EXPECT_EQ(ReadFile(path), bytes) << "the file was written";
        // Comparing names as well as bytes catches helper files or a damaged copy left in the
        // folder, which the content of the save alone would not show.
        EXPECT_EQ(Listing(folder), files) << "files were made beside it";
        KeyValueStore again(path);
        EXPECT_EQ(again.GetInt("COIN"), 777);
        fs::remove_all(folder);
    }
}

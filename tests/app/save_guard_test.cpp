// Commands that would destroy the save, hang, or fail while reporting success: each is refused with a
// message that names the file, or fails the run, and the save stays as it was.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>

#include "app/App.h"
#include "app/SaveFiles.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/url.h"
#include "support/unprivileged_folder.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcome {
    int code = -1; // exit code; 100 + signal; -1 when it had to be killed (it hung)
    std::string err;
};

// How the program's standard streams are set up for a run.
enum class Streams { Usual, StdoutClosed, StdinFromZero };

// Runs the real program with `args`, at most `limitSeconds`; `child` runs in the child before exec.
Outcome RunProgram(std::vector<std::string> args, const fs::path& dir, Streams streams = Streams::Usual,
                   void (*child)() = nullptr, double limitSeconds = 30) {
    // Standard error goes to a file and not a pipe: the parent reads it after the child has ended,
    // and a full pipe would block the child until then. O_TRUNC drops the text of the run before.
    const std::string errors = (dir / "stderr.txt").string();
    args.insert(args.begin(), TILETRIO_BINARY);
    const pid_t pid = fork();
    if (pid == 0) {
        const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(err, STDERR_FILENO);
        close(err);
        // This leaves descriptor 1 free, and the system gives the lowest free number to the next
        // file opened, so without care in the program its "standard output" would be that file.
        if (streams == Streams::StdoutClosed) close(STDOUT_FILENO);
        // /dev/zero gives zero bytes without end: a reader waiting for a line break or the end of
        // input gets neither.
        if (streams == Streams::StdinFromZero) {
            const int zero = open("/dev/zero", O_RDONLY);
            dup2(zero, STDIN_FILENO);
            close(zero);
        }
        // Ignored signals and resource limits set here survive execv, so they hold for the program
        // and leave the test process as it was.
        if (child) child();
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(argv[0], argv.data());
        // Reached only if execv failed. _exit and not exit, so that the copy of the test process
        // does not run its exit handlers or flush its buffers a second time.
        _exit(127);
    }
    Outcome run;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            // The second waitpid blocks until the killed child is gone, which leaves no zombie.
            // `code` keeps its -1, so a hang differs from any exit code.
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            run.err = ReadFile(errors);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // An exit with 2 gives 2, and an abort (signal 6) gives 106, so a crash cannot pass for the
    // refusals with 1 or 2 that the tests expect.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
    run.err = ReadFile(errors);
    return run;
}

// Gives a test its own folder with a save at level 51. Several tests start the real program on
// that save and then look for 51 again.
struct SaveGuard : ::testing::Test {
    fs::path dir;
    fs::path save;

    void SetUp() override {
        dir =
            fs::temp_directory_path() /
            ("tt-save-guard-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        save = dir / "save.db";
        eng::KeyValueStore store(save.string());
        store.SetInt("CURR_LEVEL", 51);
    }
    void TearDown() override {
        // One test runs an App in this process with its store in `dir`, so the shared store is
        // moved to memory before the folder is deleted.
        eng::Store::UseInMemory();
        fs::remove_all(dir);
    }
    std::vector<std::string> Headless(std::vector<std::string> more) const {
        std::vector<std::string> args = {"--headless", "--fast", "--ads",   "off",
                                         "--scene",    "Menu",   "--store", save.string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    // The file is named after a hash of its text, so the different scripts of one test can stand
    // side by side. The temporary stream closes with its statement, before the program reads the
    // file.
    fs::path Script(const std::string& text) const {
        const fs::path p = dir / ("script" + std::to_string(std::hash<std::string>()(text)) + ".txt");
        std::ofstream(p) << text;
        return p;
    }
};

} // namespace

TEST_F(SaveGuard, AnOutputOntoTheSaveOrAForeignStoreIsRefusedAndNothingIsWritten) {
    const std::string bytes = ReadFile(save);
    fs::create_symlink(save, dir / "link-to-save");
    const fs::path level = dir / "Level7.tmj";
    std::ofstream(level) << "{\"a level map\": true}\n";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int code;
        std::string says;
    };
    const Case cases[] = {
        {"journal on the save", Headless({"--store-journal", save.string()}), 2, "would destroy the save"},
        {"journal on its WAL", Headless({"--store-journal", save.string() + "-wal"}), 2,
         "would destroy the save"},
        {"journal through a link", Headless({"--store-journal", (dir / "link-to-save").string()}), 2,
         "would destroy the save"},
        {"dump onto the save", Headless({"--script", Script("dump " + save.string() + "\n").string()}), 1,
         "line 1: " + save.string() + " is the save"},
        {"screenshot onto its lock",
         Headless({"--script", Script("screenshot " + save.string() + ".lock\n").string()}), 1,
         "is a file of the save"},
        {"a level map as the save",
         {"--headless", "--fast", "--ads", "off", "--store", level.string()},
         2,
         "the save " + level.string() + " is not a save file"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunProgram(c.args, dir);
        EXPECT_EQ(run.code, c.code) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << ": " << run.err;
        EXPECT_EQ(ReadFile(save), bytes) << c.what;
    }
    EXPECT_EQ(ReadFile(level), "{\"a level map\": true}\n");
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    eng::KeyValueStore store(save.string());
    EXPECT_EQ(store.GetInt("CURR_LEVEL"), 51);
}

// A link whose target does not exist yet names the file it will be: the save's WAL and index exist only
// while a copy runs, and a fresh save behind a link is not there before the store makes it.
TEST_F(SaveGuard, ALinkToAFileOfTheSaveNotYetMadeIsRefused) {
    fs::create_symlink(save.string() + "-shm", dir / "to-shm");
    fs::create_symlink(save.string() + "-wal", dir / "to-wal");
    // Nothing makes real.db before the last case, where the store comes through the link and the
    // journal by the direct path: two names for one file.
    const fs::path real = dir / "real.db";
    fs::create_symlink(real, dir / "link.db");
    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"journal to the index", Headless({"--store-journal", (dir / "to-shm").string()})},
        {"journal to the WAL", Headless({"--store-journal", (dir / "to-wal").string()})},
        {"dump to the WAL",
         Headless({"--script", Script("dump " + (dir / "to-wal").string() + "\n").string()})},
        {"journal on a fresh save behind a link",
         {"--headless", "--fast", "--ads", "off", "--scene", "Menu", "--store", (dir / "link.db").string(),
          "--store-journal", real.string()}},
    };
    for (const Case& c : cases) {
        const std::string bytes = ReadFile(save);
        const Outcome run = RunProgram(c.args, dir);
        EXPECT_NE(run.code, 0) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find("would destroy the save"), std::string::npos) << c.what << ": " << run.err;
        EXPECT_EQ(ReadFile(save), bytes) << c.what;
        // The store may have made the file before the journal was refused. rfind from position 0
        // can match only at the start, so 0 means that the file begins with SQLite's header and no
        // journal text replaced it.
        if (fs::exists(real)) {
            EXPECT_EQ(ReadFile(real).rfind("SQLite format 3", 0), 0u) << c.what;
        }
    }
    eng::KeyValueStore store(save.string());
    EXPECT_EQ(store.GetInt("CURR_LEVEL"), 51);
}

TEST_F(SaveGuard, WhatCannotBeWrittenFailsTheRunInsteadOfPassingForSuccess) {
    // Two screenshots in one frame: both are saved, and the one that cannot be fails the run.
    const fs::path good = dir / "good.png", bad = dir / "no-folder" / "bad.png";
    // The bad path comes first, so its failure must not keep the good one from being written. Its
    // folder is never made, which is why it cannot be opened.
    Outcome run = RunProgram(Headless({"--script", Script("wait 0.1\nscreenshot " + bad.string() +
                                                          "\nscreenshot " + good.string() + "\n")
                                                       .string()}),
                             dir);
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_NE(run.err.find("cannot save the screenshot " + bad.string()), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(good));

    // A journal on a full device.
    run = RunProgram(Headless({"--fair-deals", "on", "--store-journal", "/dev/full", "--quit-after", "1"}),
                     dir);
    EXPECT_EQ(run.code, 1) << run.err;
    // /dev/full opens like any file and fails on writing with "no space left", so the error
    // appears at the write and not at the opening.
    EXPECT_NE(run.err.find("cannot write the store journal /dev/full"), std::string::npos) << run.err;

    // The disk is full from the start to the end: the run says how far the save is behind.
    run = RunProgram(Headless({"--fair-deals", "off", "--quit-after", "1"}), dir, Streams::Usual, [] {
        // Going past the size limit sends SIGXFSZ, which kills a process by default. Ignored, it
        // lets the write fail with an error that the program can report.
        signal(SIGXFSZ, SIG_IGN);
        // The soft limit is on the size of each file: a write that would take one past 20000 bytes
        // fails, while the short message on stderr still fits.
        rlimit full{20000, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &full);
    });
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_NE(run.err.find("could not be written: it lacks the last"), std::string::npos) << run.err;
    eng::KeyValueStore store(save.string());
    EXPECT_EQ(store.GetInt("CURR_LEVEL"), 51);
}

// A screenshot that cannot be written leaves what was at its path: a picture on a full disk, a device.
TEST_F(SaveGuard, AFailedScreenshotLeavesWhatWasAtItsPath) {
    const fs::path photo = dir / "photo.png";
    std::ofstream(photo) << "the picture that was there";
    Outcome run =
        RunProgram(Headless({"--script", Script("wait 0.1\nscreenshot " + photo.string() + "\n").string()}),
                   dir, Streams::Usual, [] {
                       signal(SIGXFSZ, SIG_IGN);
                       // The picture has to be larger than 3000 bytes for this case to fail as
                       // expected; the error text is far below that.
                       rlimit full{3000, RLIM_INFINITY};
                       setrlimit(RLIMIT_FSIZE, &full);
                   });
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_EQ(ReadFile(photo), "the picture that was there");
    EXPECT_FALSE(fs::exists(photo.string() + ".part"));

    // A full device of our own (the real /dev/full is left alone).
    const fs::path device = dir / "full";
    // Making a device node needs privileges, so an ordinary user's run is skipped here, after the
    // checks on the picture have been made. Device 1, 7 is /dev/full on Linux.
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "cannot make a device here";
    run = RunProgram(
        Headless({"--script", Script("wait 0.1\nscreenshot " + device.string() + "\n").string()}), dir);
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_TRUE(fs::is_character_file(device));
}

// A save the player may not read is told as that, not as a file that is no save.
TEST(SaveFileProblem, AnUnreadableSaveSaysPermissionDenied) {
    UnprivilegedFolder folder("tt-unreadable-save");
    ASSERT_TRUE(folder.made());
    const std::string save = (folder.path() / "save.db").string();
    { eng::KeyValueStore(save).SetInt("CURR_LEVEL", 23); }
    fs::remove(save + ".lock");
    // With root as the owner these bits shut out "nobody". An ordinary user owns the file and
    // could still read it, hence the stricter `none` below.
    fs::permissions(save, fs::perms::owner_read | fs::perms::owner_write);
    std::string said;
    if (::geteuid() != 0) {
        fs::permissions(save, fs::perms::none);
        said = StoreFileProblem(save);
    } else {
        // Root reads through permission bits: ask as "nobody".
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        // Giving up root cannot be taken back, so a child does it and sends the answer through the
        // pipe.
        const pid_t pid = fork();
        if (pid == 0) {
            close(out[0]);
            // The group goes first: once the user is no longer root, the process may not change
            // its group.
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
            const std::string p = StoreFileProblem(save);
            _exit(write(out[1], p.data(), p.size()) == static_cast<ssize_t>(p.size()) ? 0 : 1);
        }
        // read reports the end of the pipe only when no write end is open, so the parent has to
        // close its own copy before the loop.
        close(out[1]);
        char buf[512];
        for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
            said.append(buf, static_cast<size_t>(n));
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        // Tells a child that could not change its user or send the whole text from one that found
        // no problem and sent nothing.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(said, "cannot read the save " + save + ": Permission denied");
}

// Standard output closed by the caller: "dump -" must not land in the first file opened (the lock).
TEST_F(SaveGuard, AClosedStandardOutputIsNoFileOfTheSave) {
    const Outcome run =
        RunProgram(Headless({"--script", Script("wait 0.1\ndump -\n").string()}), dir, Streams::StdoutClosed);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(fs::file_size(save.string() + ".lock"), 0u);
    eng::KeyValueStore store(save.string());
    EXPECT_EQ(store.GetInt("CURR_LEVEL"), 51);
}

// Reads that never end and runs that never finish: refused at once with a reason.
TEST_F(SaveGuard, EndlessReadsAndRunsThatCannotFinishAreRefused) {
    // An ordinary open of a FIFO for reading waits for a writer, and none comes here, so the
    // program has to notice the kind of file instead of waiting.
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    struct Case {
        const char* what;
        std::vector<std::string> args;
        Streams streams;
        int code;
        std::string says;
    };
    const Case cases[] = {
        {"level file /dev/zero", Headless({"--level-file", "/dev/zero"}), Streams::Usual, 2,
         "not a regular file"},
        {"level file FIFO", Headless({"--level-file", fifo.string()}), Streams::Usual, 2,
         "not a regular file"},
        {"script /dev/zero", Headless({"--script", "/dev/zero"}), Streams::Usual, 2, "not a regular file"},
        {"store FIFO",
         {"--headless", "--fast", "--ads", "off", "--store", fifo.string()},
         Streams::Usual,
         2,
         "is not a regular file"},
        {"a script line without end", Headless({"--script", "-"}), Streams::StdinFromZero, 1, "longer than"},
        {"autoplay in the gallery", Headless({"--autoplay-levels", "1", "--scene", "UIGallery"}),
         Streams::Usual, 2, "developer's tool"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunProgram(c.args, dir, c.streams, nullptr, 20);
        EXPECT_EQ(run.code, c.code) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << ": " << run.err;
    }
}

TEST_F(SaveGuard, AWrongAssetFolderIsToldAndAHeadlessRunOpensNoBrowser) {
    // The child inherits the variable through fork and execv. It is unset before the App below
    // starts in this process, which would otherwise get the wrong folder too.
    setenv("TILETRIO_ASSETS", (dir / "no-such-folder").c_str(), 1);
    const Outcome run = RunProgram(Headless({"--quit-after", "0.1"}), dir);
    unsetenv("TILETRIO_ASSETS");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("TILETRIO_ASSETS=" + (dir / "no-such-folder").string() + " is not a folder"),
              std::string::npos)
        << run.err;

    Options o;
    o.headless = o.fast = true;
    o.scene = "Menu";
    o.ads = "off";
    o.storePath = (dir / "links.db").string();
    App app(o);
    ASSERT_TRUE(app.Start());
    eng::LogCapture log;
    // A skipped browser still counts as success for the caller; the log is where the difference
    // shows.
    EXPECT_TRUE(eng::OpenURL("https://example.org/privacy"));
    EXPECT_TRUE(log.Contains("a headless run opens no browser"));
    app.Finish();
}

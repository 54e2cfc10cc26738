/*
 * Runs eng::OpenURL against a fake xdg-open script found first on PATH, so the argument it
 * receives can be read back and no browser starts. The fixture writes the script into a
 * per-process directory, then restores PATH and deletes the directory. The tests also check
 * refused links, a missing opener and that no child process is left to wait for.
 */
#include "engine/url.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A fake xdg-open on PATH that records the link it was given.
class FakeOpener : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tt-url-" + std::to_string(getpid()));
        fs::create_directories(dir);
        // The script writes got.tmp and renames it, so once got exists its content is complete.
        std::ofstream(dir / "xdg-open")
            << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << (dir / "got").string() << ".tmp\" && mv \""
            << (dir / "got").string() << ".tmp\" \"" << (dir / "got").string() << "\"\n";
        fs::permissions(dir / "xdg-open", fs::perms::owner_all);
        const char* old = std::getenv("PATH");
        oldPath = old ? old : "";
        setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        fs::remove_all(dir);
    }
    std::string Received() {
        // The script runs in another process, so this polls for up to about five seconds (500 x 10
        // ms); on a timeout the result is an empty string.
        for (int i = 0; i < 500 && !fs::exists(dir / "got"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(dir / "got");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir;
    std::string oldPath;
};

TEST_F(FakeOpener, OpensTheLinkAsOneArgumentAndLeavesNoChildBehind) {
    // A shell would expand or split at $( ), ; and |, so an equal string proves that none touched
    // the link.
    const std::string link = "https://example.org/a?b=1&c=$(id);d|e`id`";
    ASSERT_TRUE(eng::OpenURL(link));
    EXPECT_EQ(Received(), link);
    // The opener was handed to init: the game has no child left to reap (no zombie).
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(FakeOpener, RefusesWhatIsNotAWebLinkAndReportsAMissingOpener) {
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "-h", ""})
        EXPECT_FALSE(eng::OpenURL(bad)) << bad;
    setenv("PATH", "/nonexistent", 1);
    EXPECT_FALSE(eng::OpenURL("https://example.org"));
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

} // namespace

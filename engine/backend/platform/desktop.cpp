// The desktop: a plain loop, files straight on disk.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/lang.h"
#include "engine/platform.h"

namespace eng::platform {

bool IsBrowser() {
    return false;
}

bool PrefersReducedMotion() {
    return false; // no desktop setting is read: the player turns it on in the game
}

bool LateFilesPending() {
    return false;
}

void PreparePersistentFolder(const std::string&, std::function<void()> ready) {
    // Runs before this returns, so whatever ready() uses must be set up before the call.
    ready();
}

void FlushPersistentFolder() {}

void RunFrames(std::function<bool()> frame, std::function<void()> done) {
    // The loop has no wait of its own, so any pacing has to happen inside frame().
    while (frame()) {
    }
    // Called unchecked, unlike in the browser: an empty done throws std::bad_function_call.
    done();
}

bool FramesPacedByHost() {
    return false;
}

bool HasGraphicsCard() {
#ifdef __linux__
    const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    // Unset, empty and exactly "0" count as not asked; "1" and even "false" return false here.
    if (software && *software && std::strcmp(software, "0") != 0) return false;
    std::error_code ec;
    // With ec, a missing /dev/dri gives an empty loop instead of an exception, and the NVIDIA
    // check below decides.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        // rfind at position 0 tests the prefix only: "card0" and "renderD128" match, "by-path"
        // does not.
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
#else
    return true;
#endif
}

std::function<bool(const std::string&)> LinkOpener() {
    return {};
}

void OnFolderFreed(std::function<void()>) {}

void SetPageQuery(std::function<std::string(const std::string&)>) {}

std::vector<std::string> LanguagePreferences() {
    // getenv gives null for a variable that is not set.
    return Lang::EnvironmentPreferences(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                        std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

} // namespace eng::platform

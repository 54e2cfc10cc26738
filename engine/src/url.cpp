#include "engine/url.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/log.h"

extern char** environ;

namespace eng {

bool OpenURL(const std::string& url) {
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web || url.find_first_of(" \t\r\n") != std::string::npos) {
        Log::Error("url", "refusing to open \"" + url + "\": only http(s) links are opened");
        return false;
    }
    // The link is one argument of the opener, never parsed by a shell.
    std::string opener = "xdg-open";
    char* argv[] = {opener.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Error("url", "cannot start xdg-open for " + url);
        return false;
    }
    Log::Info("url", "opening " + url);
    return true;
}

} // namespace eng

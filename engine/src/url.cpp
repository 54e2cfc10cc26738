#include "engine/url.h"

#include <fcntl.h>
#include <sys/wait.h>

#include <cerrno>
#include <functional>
#include <unistd.h>
#include <utility>

#include "engine/log.h"

namespace eng {

namespace {

// Starts the opener detached: a short-lived middle child starts it and exits at once, so the
// opener belongs to init and never lingers as a zombie of the game, however long it runs.
bool SpawnDetached(const char* opener, const std::string& url) {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) return false;
    pid_t middle = fork();
    if (middle < 0) {
        close(ready[0]);
        close(ready[1]);
        return false;
    }
    if (middle == 0) {
        close(ready[0]);
        pid_t opener_pid = fork();
        if (opener_pid == 0) {
            char* argv[] = {const_cast<char*>(opener), const_cast<char*>(url.c_str()), nullptr};
            execvp(opener, argv);
            // Only reached when the opener could not be started: tell the game through the pipe.
            char failed = 1;
            (void)!write(ready[1], &failed, 1);
            _exit(127);
        }
        _exit(opener_pid < 0 ? 1 : 0);
    }
    close(ready[1]);
    int status = 0;
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes on a successful exec (close-on-exec) and carries a byte when it failed.
    char failed = 0;
    ssize_t got;
    while ((got = read(ready[0], &failed, 1)) < 0 && errno == EINTR) {
    }
    close(ready[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

} // namespace

void SetUrlOpener(std::function<bool(const std::string& url)> opener) {
    Opener() = std::move(opener);
}

bool OpenURL(const std::string& url) {
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web || url.find_first_of(" \t\r\n") != std::string::npos) {
        Log::Error("url", "refusing to open \"" + url + "\": only http(s) links are opened");
        return false;
    }
    if (Opener()) {
        if (!Opener()(url)) {
            Log::Error("url", "cannot open " + url);
            return false;
        }
    } else if (!SpawnDetached("xdg-open", url)) { // one argument of the opener, never parsed by a shell
        Log::Error("url", "cannot start xdg-open for " + url);
        return false;
    }
    Log::Info("url", "opening " + url);
    return true;
}

} // namespace eng

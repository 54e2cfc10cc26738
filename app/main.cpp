#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// Picture buffers (decoded, scaled, drawn panels) come and go in the megabytes. glibc raises its mmap
// threshold each time such a block is freed, so later ones land in the heap, which then cannot
// shrink: the game's resident memory kept every buffer it ever had. A fixed threshold hands each big
// block back to the system when it is freed.
void KeepBigBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}
// A descriptor 0, 1 or 2 the caller left closed would go to the first file opened (the save's lock),
// and "dump -" would write into it: each closed one is opened on /dev/null before anything else.
void OpenClosedStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}
} // namespace

int main(int argc, char** argv) {
    OpenClosedStandardStreams();
    std::vector<std::string> args(argv + 1, argv + argc);
    ParsedOptions parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "tiletrio: " << parsed.error << "\n\n" << UsageText();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << UsageText();
        return 0;
    }
    KeepBigBlocksOutOfTheHeap();
    return RunApp(parsed.options);
}

// The desktop: a plain loop, files straight on disk.
#include <utility>

#include "engine/platform.h"

namespace eng::platform {

bool IsBrowser() {
    return false;
}

void PreparePersistentFolder(const std::string&, std::function<void()> ready) {
    ready();
}

void FlushPersistentFolder() {}

void RunFrames(std::function<bool()> frame, std::function<void()> done) {
    while (frame()) {
    }
    done();
}

bool FramesPacedByHost() {
    return false;
}

std::function<bool(const std::string&)> LinkOpener() {
    return {};
}

void SetPageQuery(std::function<std::string(const std::string&)>) {}

} // namespace eng::platform

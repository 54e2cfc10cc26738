#include "engine/backend.h"

#include "sdl_drawer.h"

namespace eng {

Backend::Backend() = default;
Backend::~Backend() = default;
void Backend::Close() {}
bool Backend::Render(const DrawList&) {
    return false;
}
bool Backend::SaveScreenshot(const std::string&) {
    return false;
}
Backend::Stats Backend::stats() const {
    return {};
}
bool Backend::OpenAudio(bool) {
    return false;
}

} // namespace eng

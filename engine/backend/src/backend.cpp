#include "engine/backend.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/pointer_input.h"
#include "engine/screen.h"
#include "engine/sprite.h"
#include "frame_compare.h"
#include "png_file.h"
#include "sdl_audio_device.h"
#include "sdl_drawer.h"

namespace eng {

// A picture whose data breaks off after a good header would draw nothing: the game asks this decoder
// before it picks a picture over a stand-in.
Backend::Backend() {
    Sprites::SetDecodeCheck(&PngDecodes);
}

Backend::~Backend() = default;

void Backend::Close() {
    if (audio_) {
        AudioDevice::Install(nullptr);
        audio_.reset();
    }
    drawer_.reset();
    lastList_.reset();
    forceRedraw_ = true;
}

bool Backend::OpenAudio(bool dummyDriver) {
    auto device = SdlAudioDevice::Open(dummyDriver);
    if (!device) return false;
    Log::Info("audio", "audio driver " + device->driver());
    audio_ = device;
    AudioDevice::Install(audio_);
    return true;
}

void Backend::OpenAudioOnFirstSound(bool dummyDriver) {
    audio_ = std::make_shared<LazyAudioDevice>(dummyDriver);
    AudioDevice::Install(audio_);
}

bool Backend::Render(const DrawList& list) {
    if (!drawer_) return false;
    // The last frame's pixels are known only while the screen and the generated pictures are as they were.
    const bool known = !forceRedraw_ && settings_.skipUnchangedFrames && lastList_ &&
                       lastScreen_ == Screen::version() && lastPictures_ == Sprites::GeneratedChanges();
    // What changed since the frame drawn last: the commands between the start and the end both share.
    const ChangedRange range = known ? ChangedCommands(*lastList_, list) : ChangedRange{};
    const bool sameSize = known && lastList_->size() == list.size();
    std::vector<SDL_Rect> areas;
    const bool partial =
        known && settings_.partialRedraw && drawer_->ChangedAreas(*lastList_, list, range, areas);
    const bool same = known && (partial ? areas.empty() : sameSize && range.prefix == list.size());
    skippedLast_ = same;
    if (same) return false;
    if (settings_.partialRedraw) {
        drawer_->DrawKept(list, clearColor_, partial ? &areas : nullptr);
    } else {
        drawer_->Draw(list, clearColor_);
    }
    if (!lastList_) lastList_ = std::make_unique<DrawList>();
    if (sameSize) {
        // The shared start and end draw what is on the screen already: only the rest is copied.
        lastList_->CopyRange(list, range.prefix, list.size() - range.suffix);
    } else {
        *lastList_ = list;
    }
    lastScreen_ = Screen::version();
    lastPictures_ = Sprites::GeneratedChanges();
    forceRedraw_ = false;
    return true;
}

bool Backend::SaveScreenshot(const std::string& path) {
    if (!drawer_) {
        Log::Error("render", "screenshot before the backend is open");
        return false;
    }
    SDL_Renderer* r = drawer_->renderer();
    // A window's back buffer is undefined after Present, so draw the last frame again first.
    if (!headless() && lastList_) drawer_->Draw(*lastList_, clearColor_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = shot &&
              SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
              SavePng(shot, path);
    if (!ok) Log::Error("render", "cannot save screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

void Backend::SendPress(int id, Vec2 px) {
    if (pointer_.press) {
        pointer_.press(id, px);
    } else if (Engine::Exists()) {
        Engine::Get().pointer().Press(id, px);
    }
}

void Backend::SendMove(int id, Vec2 px) {
    if (pointer_.move) {
        pointer_.move(id, px);
    } else if (Engine::Exists()) {
        Engine::Get().pointer().Move(id, px);
    }
}

void Backend::SendRelease(int id, Vec2 px) {
    if (pointer_.release) {
        pointer_.release(id, px);
    } else if (Engine::Exists()) {
        Engine::Get().pointer().Release(id, px);
    }
}

void Backend::SendWheel(float delta) {
    if (pointer_.wheel) {
        pointer_.wheel(delta);
    } else if (Engine::Exists()) {
        Engine::Get().pointer().Wheel(delta);
    }
}

Backend::Stats Backend::stats() const {
    Stats s;
    s.commands = lastList_ ? static_cast<int>(lastList_->size()) : 0;
    s.textures = drawer_ ? drawer_->textureCount() : 0;
    s.skipped = skippedLast_;
    return s;
}

} // namespace eng

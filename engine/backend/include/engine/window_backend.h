#pragma once
// The desktop window: portrait 540 x 960 by default, resizable, high-DPI aware, capped at
// Time::targetFrameRate.
#include <cstdint>
#include <memory>

#include "engine/backend.h"

struct SDL_Window;

namespace eng {

class SdlPads;

class WindowBackend : public Backend {
public:
    WindowBackend();
    ~WindowBackend() override;
    bool Open(const BackendSettings& settings) override;
    void Close() override;
    bool headless() const override { return false; }
    void PumpEvents() override;
    void Present() override;
    double WaitForNextFrame(double idleSeconds = 0) override;
    // Drawing in software on the window's surface (what RendererChoice::Auto picked, or was told).
    bool drawsOnSurface() const { return onSurface_; }

private:
    void UpdateScreenSize();
    // The software renderer on the window's surface (made again after every resize).
    bool OpenSurfaceDrawer();
    Vec2 WindowToPixels(float x, float y) const;
    // A window minimised, hidden or out of focus puts the game away (engine/app_focus.h).
    void NoteWindowShown(std::uint8_t windowEvent);
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlPads> pads_; // keys and game controllers
    std::uint64_t lastFrame_ = 0;
    bool mouseDown_ = false;
    bool focused_ = true, minimised_ = false;
    bool onSurface_ = false; // drawing in software on the window surface
    float pixelScaleX_ = 1, pixelScaleY_ = 1;
};

} // namespace eng

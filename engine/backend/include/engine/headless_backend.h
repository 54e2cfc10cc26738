#pragma once
// Drawing with no display: SDL's software renderer on an RGBA32 surface (no video subsystem), sounds
// silent, each lasting its clip's length on the game clock (GameClockAudioDevice). Input comes only from the
// caller (the script harness feeds PointerInput).
#include "engine/backend.h"

struct SDL_Surface;

namespace eng {

class HeadlessBackend : public Backend {
public:
    HeadlessBackend() = default;
    ~HeadlessBackend() override;
    bool Open(const BackendSettings& settings) override;
    void Close() override;
    bool headless() const override { return true; }
    void PumpEvents() override {}
    void Present() override {}
    double WaitForNextFrame(double idleSeconds = 0) override;
    // Resizes the surface (a harness trying other screen shapes); sets Screen's size.
    void Resize(int width, int height);
    // Colour of a pixel of the last rendered frame (tests).
    Color PixelAt(int x, int y) const;

private:
    SDL_Surface* surface_ = nullptr;
};

} // namespace eng

#pragma once
// Keys and game controllers from SDL to the engine's KeyInput (the window backend's events).
#include <map>

#include <SDL.h>

namespace eng {

class SdlPads {
public:
    // Starts SDL's game controller API and opens every pad already plugged in.
    void Open();
    // Closes the pads and the subsystem. Safe to call twice.
    void Close();
    // A key, a pad button or stick, or a pad plugged in or out, to the current engine's KeyInput; false
    // for any other event.
    bool Handle(const SDL_Event& e);

private:
    void Add(int deviceIndex);
    void Remove(SDL_JoystickID id);
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    bool open_ = false;
    float stickX_ = 0, stickY_ = 0;
};

} // namespace eng

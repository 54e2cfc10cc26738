/*
 * Translates SDL keyboard and game controller events into calls on the current engine's KeyInput.
 * Handle is the entry point: it maps SDL codes through the small helper functions and passes the
 * result on. Open and Close bracket the controller subsystem, while Add and Remove keep a map of
 * opened pads by instance id, both at start and as pads come and go. The last stick position is
 * shared by all pads.
 */
#include "sdl_keys.h"

#include "engine/engine.h"
#include "engine/key_input.h"
#include "engine/log.h"

namespace eng {
namespace {
// Asked afresh for each event, since pads can be opened or closed while no engine exists; callers
// must check for null.
KeyInput* Keys() {
    return Engine::Exists() ? &Engine::Get().keys() : nullptr;
}

// The named buttons SDL maps every known pad to (its controller database); the rest are not used.
PadButton ButtonOf(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
        return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
        return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
        return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
        return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PadButton::DPadRight;
    default:
        return PadButton::None;
    }
}

// A key the game answers to; false for the others.
bool KeyOf(SDL_Keycode code, Key& key, char& letter) {
    // Cleared first so that keys other than letters report no letter.
    letter = 0;
    switch (code) {
    case SDLK_UP:
        key = Key::Up;
        return true;
    case SDLK_DOWN:
        key = Key::Down;
        return true;
    case SDLK_LEFT:
        key = Key::Left;
        return true;
    case SDLK_RIGHT:
        key = Key::Right;
        return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        key = Key::Enter;
        return true;
    case SDLK_SPACE:
        key = Key::Space;
        return true;
    case SDLK_TAB:
        key = Key::Tab;
        return true;
    case SDLK_ESCAPE:
        key = Key::Escape;
        return true;
    case SDLK_AC_BACK: // Android's back key
        key = Key::Back;
        return true;
    default:
        // SDL's letter keycodes are consecutive, so SDLK_c is 2 past SDLK_a and gives 'c'. On
        // false, key is left as the caller set it.
        if (code >= SDLK_a && code <= SDLK_z) {
            key = Key::Letter;
            letter = static_cast<char>('a' + (code - SDLK_a));
            return true;
        }
        return false;
    }
}

// Maps 32767 to 1 and 0 to 0; the lowest value, -32768, lands a hair below -1.
float Axis(Sint16 value) {
    return value / 32767.0f;
}
} // namespace

void SdlPads::Open() {
    if (open_) return;
    // On failure open_ stays false, so a later Open tries again and Close won't quit a subsystem
    // that never started.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Info("input", std::string("no game controllers: ") + SDL_GetError());
        return;
    }
    open_ = true;
    // Pads plugged in before the start also arrive as "added" events; opening twice is harmless.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        Add(i);
}

void SdlPads::Close() {
    // Pads are closed before the subsystem that owns them shuts down.
    for (auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad);
    pads_.clear();
    if (open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    open_ = false;
}

void SdlPads::Add(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL counts repeated opens of one pad, while Remove closes it once, so a pad already in the
    // map must not be opened again.
    if (pads_.count(id)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::Info("input", std::string("cannot open a game controller: ") + SDL_GetError());
        return;
    }
    pads_[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    Log::Info("input", std::string("game controller ") + (name ? name : "(no name)"));
}

void SdlPads::Remove(SDL_JoystickID id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
    // Nothing records which pad moved the stick or held a button, so losing one pad resets the
    // input of all.
    stickX_ = stickY_ = 0;
    if (KeyInput* keys = Keys()) keys->PadReleaseAll();
}

bool SdlPads::Handle(const SDL_Event& e) {
    KeyInput* keys = Keys();
    switch (e.type) {
    case SDL_KEYDOWN: {
        Key key = Key::Up;
        char letter = 0;
        if (keys && KeyOf(e.key.keysym.sym, key, letter))
            keys->KeyDown(key, letter, (e.key.keysym.mod & KMOD_SHIFT) != 0, e.key.repeat != 0);
        return true;
    }
    case SDL_KEYUP:
        return true;
    case SDL_CONTROLLERDEVICEADDED:
        // For this event SDL's which is a device index; for the removed event below it is an
        // instance id, the key of pads_.
        Add(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        Remove(e.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (keys) {
            const PadButton b = ButtonOf(e.cbutton.button);
            if (e.type == SDL_CONTROLLERBUTTONDOWN) {
                keys->PadDown(b);
            } else {
                keys->PadUp(b);
            }
        }
        return true;
    case SDL_CONTROLLERAXISMOTION:
        // Each event carries one axis, so the other is remembered: X at 32767, then Y at -32767,
        // sends (1, 0) and then (1, -1).
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = Axis(e.caxis.value);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = Axis(e.caxis.value);
        if (keys && (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY))
            keys->PadStick(stickX_, stickY_);
        return true;
    default:
        return false;
    }
}

} // namespace eng

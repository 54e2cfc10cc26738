/*
 * Gives the audio code a table of SDL_mixer's functions, so that it calls them through pointers.
 * Get asks Load for the table on its first call and keeps the answer. In the browser build Load
 * fills the table from linked functions; elsewhere it opens the platform's shared library through
 * LoadFrom and looks up each function by name. A missing library or function ends in a warning and
 * a null table, which callers must check before using it.
 */
#include "mixer_library.h"

#include <string>

#include "engine/log.h"

namespace eng {
namespace {
#if defined(__EMSCRIPTEN__)
// The entries are matched to the struct's members by position, so both orders must stay the same.
// Swapping two of the same type, such as Mix_Pause and Mix_Resume, would still compile.
const MixerLibrary* Load() {
    static const MixerLibrary linked{
        Mix_Init,       Mix_Quit,      Mix_OpenAudio,        Mix_CloseAudio,  Mix_AllocateChannels,
        Mix_LoadWAV_RW, Mix_FreeChunk, Mix_PlayChannelTimed, Mix_HaltChannel, Mix_Playing,
        Mix_Volume,     Mix_Pause,     Mix_Resume,           Mix_LoadMUS,     Mix_FreeMusic,
        Mix_PlayMusic,  Mix_HaltMusic, Mix_PlayingMusic,     Mix_VolumeMusic, Mix_PauseMusic,
        Mix_ResumeMusic};
    return &linked;
}
#else
// F is deduced from the member passed in, so each pointer gets the type SDL_mixer's header
// declares for it.
template <class F> bool Find(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return out != nullptr;
}

#if defined(_WIN32)
constexpr const char* kFile = "SDL2_mixer.dll";
#elif defined(__APPLE__)
constexpr const char* kFile = "libSDL2_mixer-2.0.0.dylib";
#else
constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";
#endif

const MixerLibrary* Load() {
    static MixerLibrary mixer;
    return MixerLibrary::LoadFrom(kFile, mixer) ? &mixer : nullptr;
}
#endif
} // namespace

#if !defined(__EMSCRIPTEN__)
bool MixerLibrary::LoadFrom(const char* file, MixerLibrary& m) {
    // Only this platform's name: the warning then carries the loader's own reason (missing, damaged).
    void* library = SDL_LoadObject(file);
    if (!library) {
        Log::Warning("audio", std::string("no SDL_mixer library (") + SDL_GetError() + "); staying silent");
        return false;
    }
    // The chain stops at the first function not found, so SDL's error in the warning below is
    // about that one.
    const bool all =
        Find(library, "Mix_Init", m.Init) && Find(library, "Mix_Quit", m.Quit) &&
        Find(library, "Mix_OpenAudio", m.OpenAudio) && Find(library, "Mix_CloseAudio", m.CloseAudio) &&
        Find(library, "Mix_AllocateChannels", m.AllocateChannels) &&
        Find(library, "Mix_LoadWAV_RW", m.LoadWAV_RW) && Find(library, "Mix_FreeChunk", m.FreeChunk) &&
        Find(library, "Mix_PlayChannelTimed", m.PlayChannelTimed) &&
        Find(library, "Mix_HaltChannel", m.HaltChannel) && Find(library, "Mix_Playing", m.Playing) &&
        Find(library, "Mix_Volume", m.Volume) && Find(library, "Mix_Pause", m.Pause) &&
        Find(library, "Mix_Resume", m.Resume) && Find(library, "Mix_LoadMUS", m.LoadMUS) &&
        Find(library, "Mix_FreeMusic", m.FreeMusic) && Find(library, "Mix_PlayMusic", m.PlayMusic) &&
        Find(library, "Mix_HaltMusic", m.HaltMusic) && Find(library, "Mix_PlayingMusic", m.PlayingMusic) &&
        Find(library, "Mix_VolumeMusic", m.VolumeMusic) && Find(library, "Mix_PauseMusic", m.PauseMusic) &&
        Find(library, "Mix_ResumeMusic", m.ResumeMusic);
    if (!all) {
        Log::Warning("audio",
                     std::string("SDL_mixer lacks a function (") + SDL_GetError() + "); staying silent");
        // The entries found before the missing one are already filled in and point into this
        // library, so the table must not be used after a false.
        SDL_UnloadObject(library);
        return false;
    }
    return true; // stays loaded for the rest of the process
}
#endif

const MixerLibrary* MixerLibrary::Get() {
    // The static is set once, and a null result is kept too: a failed load is not tried again.
    static const MixerLibrary* loaded = Load();
    return loaded;
}

} // namespace eng

#pragma once
// Internal: SDL_mixer's entry points, loaded when the first sound plays instead of linked. The
// library brings about twenty more (codecs, sound servers) that every start paid for in time and
// memory, though most runs (tools, tests, a headless game's first frames) play nothing. A static
// build (the browser) links it as usual.
#include <SDL.h>
#include <SDL_mixer.h>

namespace eng {

struct MixerLibrary {
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    // Music: one stream at a time, read from its file as it plays.
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_HaltMusic) HaltMusic;
    decltype(&Mix_PlayingMusic) PlayingMusic;
    decltype(&Mix_VolumeMusic) VolumeMusic;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_ResumeMusic) ResumeMusic;

    // The loaded library, or nullptr (with a log line the first time) when it is not installed.
    static const MixerLibrary* Get();
    // Loads `file` into `out`: false (with the loader's reason in the log) when it cannot be loaded or
    // lacks a function. Not in a static build.
    static bool LoadFrom(const char* file, MixerLibrary& out);
};

} // namespace eng

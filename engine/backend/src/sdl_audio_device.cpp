/*
 * Plays the game's sounds through SDL_mixer and hands out voice numbers for them. Play tries to
 * stream a long loop as the mixer's single music and otherwise decodes the clip whole, keeps it in
 * chunks_ and starts it on a channel. Stop, IsPlaying and SetVolume first compare the voice with
 * musicVoice_, then look for its channel in owner_. Open must succeed before any of this, as it
 * checks that the library is there; LazyAudioDevice puts that off until its first Play.
 */
#include "sdl_audio_device.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "engine/game_clock_audio.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "mixer_library.h"

namespace eng {
namespace {
// Only called once Open found the library.
const MixerLibrary& Mix() {
    return *MixerLibrary::Get();
}
bool TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Undoes the init above, so a second attempt starts afresh and can pick up another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}
// A machine with no sound card and no sound server: asking ALSA anyway only fills the terminal with
// its complaints, so go straight to the silent dummy driver.
bool NoSoundHardware() {
    // This also holds once Open has set the variable to dummy itself: a later Open keeps that
    // driver without probing again.
    if (std::getenv("SDL_AUDIODRIVER")) return false; // the user chose
    if (platform::IsBrowser()) return false;          // the page's audio, started by the first tap
    if (::access("/dev/snd", F_OK) == 0) return false;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Without this variable there is no folder in which to look for a sound server's socket, and
    // the machine counts as silent.
    if (runtime) {
        std::string dir = runtime;
        if (::access((dir + "/pulse/native").c_str(), F_OK) == 0) return false;
        if (::access((dir + "/pipewire-0").c_str(), F_OK) == 0) return false;
    }
    return true;
}
// Loops at least this long stream from their file instead of being decoded whole.
constexpr double kStreamedSeconds = 10;
// MIX_MAX_VOLUME is 128, so 0.5 becomes 64; values outside 0 to 1 are clamped.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::Open(bool dummyDriver) {
    if (!MixerLibrary::Get()) return nullptr;
    // SDL reads the variable when its audio starts, so it has to be set before TryOpen.
    if (dummyDriver || NoSoundHardware()) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!TryOpen()) {
        // No sound card (a server, a container): SDL does not fall back by itself.
        Log::Warning("audio",
                     std::string("no audio device (") + SDL_GetError() + "); using the dummy driver");
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!TryOpen()) {
            Log::Warning("audio", std::string("audio unavailable: ") + SDL_GetError() + "; staying silent");
            return nullptr;
        }
    }
    Mix().Init(MIX_INIT_OGG);
    auto device = std::shared_ptr<SdlAudioDevice>(new SdlAudioDevice());
    // One slot per channel holds the voice last started there; 0 means none.
    device->owner_.assign(static_cast<std::size_t>(Mix().AllocateChannels(32)), 0);
    return device;
}

// The order matters: sounds are halted before their data is freed, and chunks and music go before
// the mixer closes. The last call matches the init in TryOpen.
SdlAudioDevice::~SdlAudioDevice() {
    StopMusic();
    Mix().HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix().FreeChunk(chunk);
    Mix().CloseAudio();
    Mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioDevice::driver() const {
    const char* d = SDL_GetCurrentAudioDriver();
    return d ? d : "";
}

std::size_t SdlAudioDevice::decodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [file, chunk] : chunks_)
        if (chunk) bytes += chunk->alen;
    return bytes;
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClip& clip) {
    auto it = chunks_.find(clip.file);
    if (it != chunks_.end()) return it->second;
    // The final 1 makes the mixer close the file handle itself.
    Mix_Chunk* chunk = Mix().LoadWAV_RW(SDL_RWFromFile(clip.file.c_str(), "rb"), 1); // WAV and OGG alike
    if (!chunk) Log::Error("audio", "cannot decode " + clip.file + ": " + SDL_GetError());
    // A failure is stored as null as well, so a broken file is tried and logged only once; users
    // of chunks_ have to allow for null entries.
    chunks_[clip.file] = chunk;
    return chunk;
}

// Returns -1 when the clip should go through a channel instead: music is already loaded, the clip
// has been decoded before, or it is too short to be worth streaming.
int SdlAudioDevice::PlayStreamed(const AudioClip& clip, float volume) {
    if (music_ || chunks_.count(clip.file) || GameClockAudioDevice::ClipSeconds(clip.file) < kStreamedSeconds)
        return -1;
    music_ = Mix().LoadMUS(clip.file.c_str());
    if (!music_ || Mix().PlayMusic(music_, -1) != 0) {
        // Frees music that loaded but would not start, so that music_ is null again and a later
        // loop can stream; after a failed load it does nothing.
        StopMusic();
        return -1;
    }
    Mix().VolumeMusic(MixVolume(volume));
    if (suspended_) Mix().PauseMusic();
    musicVoice_ = nextVoice_++;
    return musicVoice_;
}

void SdlAudioDevice::StopMusic() {
    if (!music_) return;
    Mix().HaltMusic();
    Mix().FreeMusic(music_);
    music_ = nullptr;
    musicVoice_ = 0;
}

int SdlAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    if (loop)
        if (int voice = PlayStreamed(clip, volume); voice >= 0) return voice;
    // One-shot sounds and loops that were not streamed come here; 0 is the answer when nothing
    // could be started.
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    int channel = Mix().PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0) {
        // Every channel busy: add more rather than cut a sound.
        int n = Mix().AllocateChannels(static_cast<int>(owner_.size()) * 2);
        owner_.resize(static_cast<std::size_t>(n), 0);
        channel = Mix().PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    }
    if (channel < 0 || channel >= static_cast<int>(owner_.size())) return 0;
    Mix().Volume(channel, MixVolume(volume));
    // A sound started while suspended is paused at once and begins when Suspend(false) resumes all
    // channels.
    if (suspended_) Mix().Pause(channel);
    int voice = nextVoice_++;
    // Overwriting the slot retires the voice that ended there. If voice 5 finished on channel 3
    // and voice 9 takes it, Stop(5) finds no channel and cannot cut off voice 9.
    owner_[channel] = voice;
    return voice;
}

int SdlAudioDevice::ChannelOf(int voice) const {
    // Without this test, voice 0 would match the first unused channel.
    if (voice <= 0) return -1;
    auto it = std::find(owner_.begin(), owner_.end(), voice);
    return it == owner_.end() ? -1 : static_cast<int>(it - owner_.begin());
}

void SdlAudioDevice::Stop(int voice) {
    if (voice > 0 && voice == musicVoice_) return StopMusic();
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix().HaltChannel(channel);
    owner_[channel] = 0;
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    if (voice > 0 && voice == musicVoice_) return Mix().PlayingMusic() != 0;
    int channel = ChannelOf(voice);
    // A voice stays in owner_ after its sound ends, so the mixer has to be asked whether the
    // channel still plays.
    return channel >= 0 && Mix().Playing(channel);
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    if (voice > 0 && voice == musicVoice_) {
        Mix().VolumeMusic(MixVolume(volume));
        return;
    }
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix().Volume(channel, MixVolume(volume));
}

void SdlAudioDevice::Suspend(bool suspended) {
    // Repeated calls with the same value stop here; for the mixer, -1 below means all channels.
    if (suspended_ == suspended) return;
    suspended_ = suspended;
    if (suspended) {
        Mix().Pause(-1);
        Mix().PauseMusic();
    } else {
        Mix().Resume(-1);
        Mix().ResumeMusic();
    }
}

int LazyAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    if (!tried_) {
        // Set before the attempt, so a failed Open is not repeated for each sound; later calls
        // just return 0.
        tried_ = true;
        device_ = SdlAudioDevice::Open(dummyDriver_);
        if (device_) Log::Info("audio", "audio driver " + device_->driver());
        // Passes on a suspension asked for before the device existed, ahead of the first sound, so
        // that sound starts paused.
        if (device_ && suspended_) device_->Suspend(true);
    }
    return device_ ? device_->Play(clip, volume, loop) : 0;
}

} // namespace eng

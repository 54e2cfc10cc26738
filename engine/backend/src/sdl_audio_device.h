#pragma once
// Internal: the SDL_mixer audio device. Clips are decoded once; each play takes a free channel, so
// one-shots overlap; loops repeat until stopped.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio_device.h"

namespace eng {

class SdlAudioDevice : public AudioDevice {
public:
    // Opens the mixer (with the dummy driver when asked, or when the sound card fails); nullptr when
    // no audio is available at all.
    static std::shared_ptr<SdlAudioDevice> Open(bool dummyDriver);
    ~SdlAudioDevice() override;

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;
    // Pauses every channel (and each sound started meanwhile); false resumes them where they were.
    void Suspend(bool suspended) override;
    // Name of the SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...).
    std::string driver() const;
    // Bytes of sound held decoded in the mixer's format.
    std::size_t decodedBytes() const;

private:
    SdlAudioDevice() = default;
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    // A long loop (the background music) streams from its file: decoded whole into the mixer's
    // format it took twenty megabytes. One at a time; -1 when this one plays as a chunk.
    int PlayStreamed(const AudioClip& clip, float volume);
    void StopMusic();
    int ChannelOf(int voice) const; // -1 when the voice no longer owns a channel

    std::map<std::string, Mix_Chunk*> chunks_; // by file; nullptr = could not be decoded
    std::vector<int> owner_;                   // voice id per channel
    int nextVoice_ = 1;
    bool suspended_ = false;
    Mix_Music* music_ = nullptr;
    int musicVoice_ = 0;
};

// Opens the mixer on the first sound: a run that plays none (a headless tool, a test, the first frames)
// neither opens the device at start nor waits for its thread at the end.
class LazyAudioDevice : public AudioDevice {
public:
    explicit LazyAudioDevice(bool dummyDriver) : dummyDriver_(dummyDriver) {}

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override {
        if (device_) device_->Stop(voice);
    }
    bool IsPlaying(int voice) const override { return device_ && device_->IsPlaying(voice); }
    void SetVolume(int voice, float volume) override {
        if (device_) device_->SetVolume(voice, volume);
    }
    void Suspend(bool suspended) override {
        suspended_ = suspended;
        if (device_) device_->Suspend(suspended);
    }

private:
    bool dummyDriver_, tried_ = false, suspended_ = false;
    std::shared_ptr<SdlAudioDevice> device_;
};

} // namespace eng

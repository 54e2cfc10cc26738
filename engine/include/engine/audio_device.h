#pragma once
// Where sound goes: the SDL backend installs a mixer device; tests install a recording one; with none
// installed everything is silent.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio_clip.h"

namespace eng {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts `clip` on a free voice; returns its id (> 0), or 0 when nothing plays.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetVolume(int voice, float volume) = 0; // 0..1
    // Silences every voice while the game is put away (engine/app_focus.h); false lets them go on
    // where they were.
    virtual void Suspend(bool) {}

    // The installed device, or a silent one.
    static AudioDevice& Current();
    // Installs `device` (nullptr = silent again).
    static void Install(std::shared_ptr<AudioDevice> device);
};

// Plays nothing.
class SilentAudioDevice : public AudioDevice {
public:
    int Play(const AudioClip&, float, bool) override { return 0; }
    void Stop(int) override {}
    bool IsPlaying(int) const override { return false; }
    void SetVolume(int, float) override {}
};

// Remembers every request, so tests can check what played (or that nothing did).
class RecordingAudioDevice : public AudioDevice {
public:
    struct Event {
        enum class Kind { Play, Stop } kind;
        std::string clip; // asset path
        int voice;
        float volume;
        bool loop;
    };
    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;
    void Suspend(bool suspended) override { suspended_ = suspended; }
    bool suspended() const { return suspended_; }

    const std::vector<Event>& events() const { return events_; }
    // Plays of a clip so far (every clip when empty).
    int PlayCount(const std::string& clip = "") const;
    // The clips started so far, in order.
    std::vector<std::string> PlayedClips() const;
    // Ends every non-looping voice, as if the sounds had played out.
    void FinishOneShots();
    void ClearEvents() { events_.clear(); }

private:
    struct Voice {
        int id;
        std::string clip;
        bool loop;
        float volume;
    };
    std::vector<Event> events_;
    std::vector<Voice> playing_;
    int nextVoice_ = 1;
    bool suspended_ = false;
};

} // namespace eng

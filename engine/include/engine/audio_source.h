#pragma once
// An audio player on a scene object: one main clip (once or looping) plus overlapping one-shots.
#include <memory>
#include <vector>

#include "engine/audio_clip.h"
#include "engine/component.h"

namespace eng {

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip; // the main clip, for Play()
    bool loop = false;
    bool playOnAwake = false;

    // Starts the main clip from its beginning (stopping it first if it plays).
    void Play();
    // Plays `oneShot` once, overlapping whatever this source already plays.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1);
    // Stops the main clip and every one-shot.
    void Stop();
    // Whether the main clip or a one-shot still sounds.
    bool isPlaying() const;

    float volume() const { return volume_; }
    void SetVolume(float volume); // 0..1, applies to sounds already playing
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    void Awake() override;
    void OnDisable() override;
    void Describe(nlohmann::json& entry) const override;

private:
    float EffectiveVolume(float scale = 1) const { return mute_ ? 0 : volume_ * scale; }
    float volume_ = 1;
    bool mute_ = false;
    int mainVoice_ = 0;
    struct Shot {
        int voice;
        float scale;
    };
    mutable std::vector<Shot> shots_;
};

} // namespace eng

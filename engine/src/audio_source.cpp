/*
 * Plays one main clip and overlapping one-shots on the current audio device, and remembers the
 * voice ids it gets back so it can stop them or change their volume later. A voice of 0 stands for
 * none. Disabling the component silences the main voice and the shots together.
 */
#include "engine/audio_source.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/audio_device.h"

namespace eng {

void AudioSource::Play() {
    AudioDevice& device = AudioDevice::Current();
    if (mainVoice_) device.Stop(mainVoice_);
    mainVoice_ = clip ? device.Play(*clip, EffectiveVolume(), loop) : 0; // no clip plays silence
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    AudioDevice& device = AudioDevice::Current();
    // Forget shots that have ended, so the list stays short.
    shots_.erase(std::remove_if(shots_.begin(), shots_.end(),
                                [&](const Shot& s) { return !device.IsPlaying(s.voice); }),
                 shots_.end());
    // The scale is kept with the voice so that SetVolume can work out this shot's volume again.
    if (int voice = device.Play(*oneShot, EffectiveVolume(volumeScale), false))
        shots_.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
    AudioDevice& device = AudioDevice::Current();
    if (mainVoice_) device.Stop(mainVoice_);
    mainVoice_ = 0;
    for (const Shot& s : shots_)
        device.Stop(s.voice);
    shots_.clear();
}

bool AudioSource::isPlaying() const {
    AudioDevice& device = AudioDevice::Current();
    // The id stays set after the clip has run out, so the device has to be asked.
    if (mainVoice_ && device.IsPlaying(mainVoice_)) return true;
    return std::any_of(shots_.begin(), shots_.end(),
                       [&](const Shot& s) { return device.IsPlaying(s.voice); });
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioDevice& device = AudioDevice::Current();
    if (mainVoice_) device.SetVolume(mainVoice_, EffectiveVolume());
    // Ended shots may still be listed here, as they are dropped when the next one-shot plays.
    for (const Shot& s : shots_)
        device.SetVolume(s.voice, EffectiveVolume(s.scale));
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Sends the unchanged volume again, so that held voices get an effective volume worked out
    // after the mute flag changed.
    SetVolume(volume_);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Describe(nlohmann::json& entry) const {
    entry["audioClip"] = clip ? clip->name : "";
    entry["audioPlaying"] = isPlaying();
    entry["audioLoop"] = loop;
    entry["audioMute"] = mute_;
}

} // namespace eng

/*
 * Hands out the audio device installed in the engine context, or a silent one when there is none,
 * and implements a device that records requests. The recorder keeps a log of plays and stops
 * beside a list of voices that count as sounding. Time does not end its voices: one leaves the
 * list through Stop or FinishOneShots.
 */
#include "engine/audio_device.h"

#include <algorithm>

#include "engine_context.h"

namespace eng {

AudioDevice& AudioDevice::Current() {
    static SilentAudioDevice silent; // keeps nothing, so every thread may share it
    AudioDevice* installed = Context().audio.get();
    return installed ? *installed : silent;
}

void AudioDevice::Install(std::shared_ptr<AudioDevice> device) {
    Context().audio = std::move(device);
}

int RecordingAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    int id = nextVoice_++;
    events_.push_back({Event::Kind::Play, clip.name, id, volume, loop});
    playing_.push_back({id, clip.name, loop, volume});
    return id;
}

void RecordingAudioDevice::Stop(int voice) {
    auto it =
        std::find_if(playing_.begin(), playing_.end(), [voice](const Voice& v) { return v.id == voice; });
    if (it == playing_.end()) return;
    // Logged before the erase, which invalidates `it`. The volume is the latest one: played at 1
    // and then set to 0.5, the voice logs 0.5 here.
    events_.push_back({Event::Kind::Stop, it->clip, voice, it->volume, it->loop});
    playing_.erase(it);
}

bool RecordingAudioDevice::IsPlaying(int voice) const {
    return std::any_of(playing_.begin(), playing_.end(), [voice](const Voice& v) { return v.id == voice; });
}

void RecordingAudioDevice::SetVolume(int voice, float volume) {
    for (Voice& v : playing_)
        if (v.id == voice) v.volume = volume;
}

int RecordingAudioDevice::PlayCount(const std::string& clip) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Event& e) {
        return e.kind == Event::Kind::Play && (clip.empty() || e.clip == clip);
    }));
}

std::vector<std::string> RecordingAudioDevice::PlayedClips() const {
    std::vector<std::string> out;
    for (const Event& e : events_)
        if (e.kind == Event::Kind::Play) out.push_back(e.clip);
    return out;
}

void RecordingAudioDevice::FinishOneShots() {
    // Loops stay until Stop. The voices removed here leave no Stop event in the log.
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(), [](const Voice& v) { return !v.loop; }),
                   playing_.end());
}

} // namespace eng

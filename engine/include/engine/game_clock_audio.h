#pragma once
// A silent device whose sounds last as long as their clips on the game's unscaled clock. A run on a
// fixed step (a fast headless run: hundreds of game seconds a real second) sees one-shots end as a
// player would, where a real mixer would still be playing them and keep opening channels.
#include <map>
#include <string>
#include <unordered_map>

#include "engine/audio_device.h"

namespace eng {

class GameClockAudioDevice : public AudioDevice {
public:
    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override { ends_.erase(voice); }
    bool IsPlaying(int voice) const override;
    void SetVolume(int, float) override {}

    // Seconds of sound in a WAV file (its data over its byte rate); 0 for a file that is missing, not a
    // WAV or damaged: such a sound ends at once.
    static double ClipSeconds(const std::string& file);

private:
    std::map<std::string, double> seconds_; // by file
    std::unordered_map<int, double> ends_;  // unscaled time each voice ends; a loop never does
    int nextVoice_ = 1;
};

} // namespace eng

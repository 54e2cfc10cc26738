#pragma once
// Background music: one track chosen at random the first time music starts, looping, restarted from
// its beginning by PlayMusicBG. One instance for the whole run; it survives scene loads.
#include <memory>
#include <vector>

#include "engine/audio_clip.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/current.h"

class MusicManager : public eng::Component {
public:
    static thread_local eng::Current<MusicManager> instance;

    eng::AudioSource* audioMusic = nullptr;
    std::vector<std::shared_ptr<const eng::AudioClip>> listBgMusic;

    void Awake() override;
    void OnDestroy() override;

    // Starts or restarts the music (nothing while Config::isMusic is false or with no tracks).
    void PlayMusicBG();
    // Stops the music; the chosen track stays assigned.
    void StopMusicBG();
    // The music switch of the settings and pause popups: stores the flip, then starts or stops the music.
    static void ToggleMusic();

    // Fills listBgMusic from the "Music/bg_N" assets.
    void LoadTracks();
};

#include "menu/AudioManagers.h"

#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/late_files.h"
#include "menu/MusicManager.h"
#include "menu/SoundManager.h"

void EnsureAudioManagers() {
    if (!SoundManager::instance) {
        eng::ConstructionScope scope;
        eng::GameObject* go = eng::GameObject::Create("SoundManager");
        go->AddComponent<eng::AudioSource>();
        auto* sound = go->AddComponent<SoundManager>();
        sound->LoadClips();
        // The browser page brings most sounds and the music after the first frame: once they are in,
        // the managers pick them up, and the music the player has on starts.
        eng::LateFiles::OnArrive().AddListener(sound, [sound] { sound->LoadClips(); });
    }
    if (!MusicManager::instance) {
        eng::ConstructionScope scope;
        eng::GameObject* go = eng::GameObject::Create("MusicManager");
        go->AddComponent<eng::AudioSource>();
        auto* music = go->AddComponent<MusicManager>();
        music->LoadTracks();
        eng::LateFiles::OnArrive().AddListener(music, [music] {
            music->LoadTracks();
            music->PlayMusicBG();
        });
    }
}

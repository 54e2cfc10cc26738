#include "menu/AudioManagers.h"

#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "menu/MusicManager.h"
#include "menu/SoundManager.h"

void EnsureAudioManagers() {
    if (!SoundManager::instance) {
        eng::ConstructionScope scope;
        eng::GameObject* go = eng::GameObject::Create("SoundManager");
        go->AddComponent<eng::AudioSource>();
        go->AddComponent<SoundManager>()->LoadClips();
    }
    if (!MusicManager::instance) {
        eng::ConstructionScope scope;
        eng::GameObject* go = eng::GameObject::Create("MusicManager");
        go->AddComponent<eng::AudioSource>();
        go->AddComponent<MusicManager>()->LoadTracks();
    }
}

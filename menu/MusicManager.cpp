/*
 * Keeps background music on one AudioSource. LoadTracks fills the list, PlayMusicBG draws from it
 * only while the source has no clip, and ToggleMusic stores the flipped switch first and then acts
 * on the current instance, if there is one.
 */
#include "menu/MusicManager.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/single_instance.h"
#include "state/Config.h"

thread_local eng::Current<MusicManager> MusicManager::instance;

void MusicManager::Awake() {
    // A duplicate that loses the claim returns with audioMusic still null, so its own PlayMusicBG
    // does nothing.
    if (!eng::ClaimSingleInstance(instance, this, true)) return;
    audioMusic = gameObject()->GetComponent<eng::AudioSource>();
}

void MusicManager::OnDestroy() {
    eng::ReleaseSingleInstance(instance, this);
}

void MusicManager::LoadTracks() {
    listBgMusic.clear();
    // A clip that fails to load is left out, so the list may be short but holds no null entry.
    for (int i = 1; i <= 2; ++i)
        if (auto clip = eng::AudioClips::Load("Music/bg_" + std::to_string(i))) listBgMusic.push_back(clip);
}

void MusicManager::PlayMusicBG() {
    if (!Config::isMusic || !audioMusic) return;
    // A clip already assigned is kept, so stopping and starting again replays the same track.
    if (!audioMusic->clip) {
        // No track can be chosen from an empty list: the music stays silent.
        if (listBgMusic.empty()) return;
        int index = eng::Random::Range(0, static_cast<int>(listBgMusic.size()));
        eng::Log::Info("music", "random play " + std::to_string(index));
        audioMusic->clip = listBgMusic[index];
        audioMusic->loop = true;
    }
    audioMusic->Play();
}

void MusicManager::StopMusicBG() {
    if (audioMusic) audioMusic->Stop();
}

void MusicManager::ToggleMusic() {
    Config::SetMusic(!Config::isMusic);
    if (!instance) return;
    if (Config::isMusic)
        instance->PlayMusicBG();
    else
        instance->StopMusicBG();
}

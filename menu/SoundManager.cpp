/*
 * Plays the game's sound effects through one AudioSource. LoadClips fills the clip fields and the
 * two numbered lists, and the PlaySound methods pick a clip and pass it to PlayOneShot, where the
 * sound switch is checked. Until the clips are loaded, every call is silent.
 */
#include "menu/SoundManager.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/single_instance.h"
#include "state/Config.h"

thread_local eng::Current<SoundManager> SoundManager::instance;

void SoundManager::Awake() {
    // A duplicate that loses the claim stops here with audioSound still null, so it plays nothing.
    if (!eng::ClaimSingleInstance(instance, this, true)) return;
    audioSound = gameObject()->GetComponent<eng::AudioSource>();
}

void SoundManager::OnDestroy() {
    eng::ReleaseSingleInstance(instance, this);
}

void SoundManager::LoadClips() {
    // Each name is joined to the folder in a new string, so the temporary names built in the loops
    // below need only last for the call.
    auto load = [](const char* name) { return eng::AudioClips::Load(std::string("Sound/") + name); };
    click2 = load("click2");
    block_click = load("block_click");
    blockMoveFinish = load("blockMoveFinish");
    sfx_wind = load("sfx_wind");
    free_block = load("free_block");
    blockClear = load("blockClear");
    no_more_move = load("no_more_move");
    showBoard = load("showBoard");
    showView = load("showView");
    hideView = load("hideView");
    sfx_popup = load("sfx_popup");
    winstarPop = load("winstarPop");
    win = load("win");
    game_over = load("game_over");
    blockCash = load("blockCash");
    reward = load("reward");
    phaogiay = load("phaogiay");
    spin = load("spin");
    notification = load("notification");
    gold = load("gold");
    horeo = load("horeo");
    // Emptied first, so loading a second time replaces the lines instead of appending them again.
    voice.clear();
    // A clip that fails to load is still pushed as an empty entry. This keeps voice_3 at index 2
    // even when voice_2 is absent.
    for (int i = 1; i <= 5; ++i)
        voice.push_back(load(("voice_" + std::to_string(i)).c_str()));
    combo.clear();
    for (int i = 1; i <= 4; ++i)
        combo.push_back(load(("combo_" + std::to_string(i)).c_str()));
}

// The switch is read at each play, so the callers need no check of their own and a change applies
// from the next effect on.
void SoundManager::PlayOneShot(const Clip& clip) {
    // An unassigned clip plays silence.
    if (!Config::isSound || !audioSound || !clip) return;
    audioSound->PlayOneShot(clip);
}

void SoundManager::PlaySound_Click() {
    PlayOneShot(click2);
}
void SoundManager::PlaySound_BlockClick() {
    PlayOneShot(block_click);
}
void SoundManager::PlaySound_BlockMoveFinish() {
    PlayOneShot(blockMoveFinish);
}
void SoundManager::PlaySound_Wind() {
    PlayOneShot(sfx_wind);
}
void SoundManager::PlaySound_FreeBlock() {
    PlayOneShot(free_block);
}
void SoundManager::PlaySound_Voice(int index) {
    // With five lines loaded, 1 to 5 map to entries 0 to 4, while 0 and 6 play nothing.
    if (index < 1 || index > static_cast<int>(voice.size())) return;
    PlayOneShot(voice[index - 1]);
}
void SoundManager::PlaySound_Clear() {
    PlayOneShot(blockClear);
}
void SoundManager::PlaySound_NoMoreMove() {
    PlayOneShot(no_more_move);
}
void SoundManager::PlaySound_ShowBoard() {
    PlayOneShot(showBoard);
}
void SoundManager::PlaySound_ShowView() {
    PlayOneShot(showView);
}
void SoundManager::PlaySound_HideView() {
    PlayOneShot(hideView);
}
void SoundManager::PlaySound_Popup() {
    PlayOneShot(sfx_popup);
}
void SoundManager::PlaySound_WinStarPop() {
    PlayOneShot(winstarPop);
}
void SoundManager::PlaySound_Win() {
    PlayOneShot(win);
}
void SoundManager::PlaySound_GameOver() {
    PlayOneShot(game_over);
}
void SoundManager::PlaySound_Cash() {
    PlayOneShot(blockCash);
}
void SoundManager::PlaySound_Reward() {
    PlayOneShot(reward);
}
void SoundManager::PlaySound_Combo(int step) {
    // Both tests protect the index below: an empty list would make size() - 1 wrap around, and a
    // negative step would become a huge unsigned number.
    if (combo.empty() || step < 1) return;
    // With four clips, step 1 gives entry 0, and step 6 is capped at 4 and gives entry 3.
    PlayOneShot(combo[std::min<std::size_t>(static_cast<std::size_t>(step), combo.size()) - 1]);
}
void SoundManager::PlaySound_PhaoGiay() {
    PlayOneShot(phaogiay);
}
void SoundManager::PlaySound_Spin() {
    PlayOneShot(spin);
}
void SoundManager::PlaySound_Notification() {
    PlayOneShot(notification);
}
void SoundManager::PlaySound_Gold() {
    PlayOneShot(gold);
}
void SoundManager::PlaySound_Horeo() {
    PlayOneShot(horeo);
}

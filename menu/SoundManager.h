#pragma once
// Sound effects: one operation per effect, each a one-shot on the shared player, silent while
// Config::isSound is false. One instance for the whole run; it survives scene loads.
#include <memory>
#include <vector>

#include "engine/audio_clip.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/current.h"

class SoundManager : public eng::Component {
public:
    using Clip = std::shared_ptr<const eng::AudioClip>;

    static thread_local eng::Current<SoundManager> instance;

    eng::AudioSource* audioSound = nullptr;
    Clip click2, block_click, blockMoveFinish, sfx_wind, free_block, blockClear, no_more_move, showBoard,
        showView, hideView, sfx_popup, winstarPop, win, game_over, blockCash, reward, phaogiay, spin,
        notification, gold, horeo;
    std::vector<Clip> voice;
    std::vector<Clip> combo; // one a step up for each match more in a combo

    void Awake() override;
    void OnDestroy() override;

    void PlaySound_Click();
    void PlaySound_BlockClick();
    void PlaySound_BlockMoveFinish();
    void PlaySound_Wind();
    void PlaySound_FreeBlock();
    // index is 1-based: 1 plays the first voice line; outside 1..voice.size() plays nothing.
    void PlaySound_Voice(int index);
    void PlaySound_Clear();
    // step 1 is a combo's second match; steps past the last clip play the last.
    void PlaySound_Combo(int step);
    void PlaySound_NoMoreMove();
    void PlaySound_ShowBoard();
    void PlaySound_ShowView();
    void PlaySound_HideView();
    void PlaySound_Popup();
    void PlaySound_WinStarPop();
    void PlaySound_Win();
    void PlaySound_GameOver();
    void PlaySound_Cash();
    void PlaySound_Reward();
    void PlaySound_PhaoGiay();
    void PlaySound_Spin();
    void PlaySound_Notification();
    void PlaySound_Gold();
    void PlaySound_Horeo();

    // Fills every clip field from the "Sound/..." assets.
    void LoadClips();

private:
    void PlayOneShot(const Clip& clip);
};

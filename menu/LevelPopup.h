#pragma once
// The level list: every level on a recycling grid, the stars earned out of 3000; picking an open
// level starts it (after an interstitial when one is allowed), closing resumes a paused game.
#include "engine/current.h"
#include <functional>

#include "menu/InfoLevel.h"
#include "ui/PopupBase.h"

namespace eng {
class GameObject;
class Text;
} // namespace eng
class TalUIButton;

class LevelPopup : public PopupBase {
public:
    enum class LEVELPOPUP_ACTION_TYPE { SelectLevel = 0, Close = 1 };
    static constexpr int STAR_MAX_ALL = 3000; // three stars for each of the 1000 levels

    static thread_local eng::Current<LevelPopup> instance;
    // Resumes the play scene's game when the list closes over it (set by the play scene's builder).
    static std::function<bool()> resumeGame;

    TalUIButton* btnClose = nullptr;
    eng::Text* txtCounStar = nullptr;
    LEVELPOPUP_ACTION_TYPE typeAction = LEVELPOPUP_ACTION_TYPE::Close;
    InfoLevel infoLevelSelect;

    LevelPopup() { unlockWhenShown = false; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowLevelPopup();
    void SelectLevel(const InfoLevel& infoLevel);
    void TouchClose();
    void HidePopup_Finished();

protected:
    void HideView_Finished() override { HidePopup_Finished(); }
};

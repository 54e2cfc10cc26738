#pragma once
// The trophy room: a year's twelve months, each month whose every day was won showing its trophy
// (tools/assetgen draws one for each month), the others a shadow of it. The arrows step through the
// years from the first trophy's to this one.
#include <vector>

#include "engine/current.h"
#include "ui/PopupBase.h"

namespace eng {
class Image;
class Text;
} // namespace eng
class TalUIButton;

class TrophyRoom : public PopupBase {
public:
    static thread_local eng::Current<TrophyRoom> instance;

    TalUIButton* btnClose = nullptr;
    TalUIButton* btnPrevYear = nullptr;
    TalUIButton* btnNextYear = nullptr;
    eng::Text* txtYear = nullptr;
    eng::Text* txtCount = nullptr;
    std::vector<eng::Image*> trophies; // twelve, January first
    std::vector<eng::Text*> captions;  // under each
    int year = 0;

    // The picture of a month's trophy.
    static std::string TrophySprite(int month);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Opens on this year.
    void OpenTrophyRoom();
    void ShowYear(int year);
    void TouchClose() { ClosePopup(); }

private:
    int firstYear_ = 0, lastYear_ = 0;
};

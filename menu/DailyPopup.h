#pragma once
// The daily challenge's calendar: this month's days in Monday-first weeks, the streak, and what each
// day offers. Today plays the day's deal; a won day plays again for nothing; a missed day of this
// month opens for a video or coins (three a month); days before the install and days to come do
// not open. The trophy room opens from here.
#include <optional>
#include <vector>

#include "engine/current.h"
#include "ui/PopupBase.h"

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng
class TalUIButton;
class DailyDayCell;
class DailyCalendar;
class TrophyRoom;

class DailyPopup : public PopupBase {
public:
    static thread_local eng::Current<DailyPopup> instance;
    // The menu opens the calendar as it starts (set by a daily game, so its way home leads back here).
    static thread_local bool openAtMenuStart;
    static constexpr int CELLS = 42; // six weeks

    TalUIButton* btnClose = nullptr;
    TalUIButton* btnTrophies = nullptr;
    TalUIButton* btnPlayToday = nullptr;
    eng::Text* txtPlayToday = nullptr; // "Play today", or "Play again" once today is won
    eng::Text* txtMonth = nullptr;
    eng::Image* imgTrophy = nullptr; // this month's trophy beside its name, once every day is won
    eng::Text* txtStreak = nullptr;
    eng::Text* txtCatchUps = nullptr;
    std::vector<DailyDayCell*> cells; // CELLS, week by week, Monday first
    TrophyRoom* trophyRoom = nullptr;

    // The catch-up card over the calendar.
    eng::GameObject* catchUpCard = nullptr;
    eng::Text* txtCatchUpTitle = nullptr;
    eng::Text* txtCatchUpText = nullptr;
    TalUIButton* btnCatchUpVideo = nullptr;
    TalUIButton* btnCatchUpCoins = nullptr;
    TalUIButton* btnCatchUpCancel = nullptr;
    int catchUpDay = 0;

    DailyPopup() { unlockWhenShown = false; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OpenDailyPopup();
    // Redraws the month from the stored book as of today.
    void Refresh();
    void TouchDay(int day);
    void PlayDay(int day);
    void OpenCatchUp(int day);
    void CatchUpByVideo();
    void CatchUpByCoins();
    void CloseCatchUp();
    void TouchTrophies();
    void TouchClose();

private:
    void CaughtUp(int day, const char* paidWith);
    bool leaving_ = false;
    std::optional<float> coinsBuiltY_; // the coin button's place under the video, as built
};

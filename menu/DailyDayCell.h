#pragma once
// One day of the daily calendar: its number, its look by state (today, won, caught up, missed, not
// open), the stars of a won day and a mark (a padlock, or the catch-up's play sign).
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "state/DailyChallenge.h"

namespace eng {
class Image;
class Text;
} // namespace eng
class TalUIButton;

class DailyDayCell : public eng::Component {
public:
    eng::Image* bg = nullptr;
    eng::Text* txtDay = nullptr;
    std::vector<eng::Image*> listStars; // three
    eng::Image* mark = nullptr;         // a padlock, or the catch-up sign
    TalUIButton* btnDay = nullptr;
    // Backgrounds by state, and the stars' pictures.
    std::string spriteToday, spriteWon, spriteTodayWon, spriteOpen, spriteMissed, spriteClosed;
    std::string spriteStar_On, spriteStar_Off, spriteLock, spriteCatchUp;
    std::function<void(int day)> onTap;

    int day = 0;
    DailyDayState state = DailyDayState::Future;

    void Awake() override;
    // Shows `day` of the calendar (0: an empty square before the 1st or after the last).
    void Show(int day, const DailyCalendar& calendar);
};

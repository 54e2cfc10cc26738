/*
 * Draws one square of the daily calendar and reports its taps. Awake wires the button once; Show
 * may then run again and again, each time fitting the look to the day given. The owner sets onTap,
 * which receives the day last shown.
 */
#include "menu/DailyDayCell.h"

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/TalUIButton.h"

void DailyDayCell::Awake() {
    if (btnDay)
        btnDay->OnPointerClickCallBack_Completed.AddListener(this, [this] {
            // onTap is tested at the tap, so the owner may set it after Awake.
            if (onTap && day > 0) onTap(day);
        });
}

void DailyDayCell::Show(int day_, const DailyCalendar& calendar) {
    day = day_;
    // An empty square keeps its old state and pictures, unseen while the object is inactive.
    gameObject()->SetActive(day > 0);
    if (day <= 0) return;
    state = calendar.StateOf(day);
    if (txtDay) txtDay->text = std::to_string(Civil::DateOf(day).day);
    const int stars = calendar.StarsOf(day);
    const bool won = state == DailyDayState::Won;
    for (std::size_t i = 0; i < listStars.size(); ++i) {
        listStars[i]->gameObject()->SetActive(won);
        // With 2 stars, images 0 and 1 are lit and image 2 is dark.
        listStars[i]->sprite = static_cast<int>(i) < stars ? spriteStar_On : spriteStar_Off;
    }
    std::string look = spriteClosed;
    std::string sign;
    switch (state) {
    case DailyDayState::Today:
        look = spriteToday;
        break;
    case DailyDayState::Won:
        look = day == calendar.today() && !spriteTodayWon.empty() ? spriteTodayWon : spriteWon;
        break;
    case DailyDayState::CaughtUp:
        look = spriteOpen;
        break;
    case DailyDayState::Missed:
        look = spriteMissed;
        if (calendar.CanCatchUp(day)) sign = spriteCatchUp;
        break;
    case DailyDayState::BeforeInstall:
        // The background stays spriteClosed, as for a future day; only the padlock tells the two
        // apart.
        sign = spriteLock;
        break;
    case DailyDayState::Future:
        break;
    }
    if (bg) bg->sprite = look;
    if (mark) {
        mark->gameObject()->SetActive(!sign.empty());
        mark->sprite = sign;
    }
}

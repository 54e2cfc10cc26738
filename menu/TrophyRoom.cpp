/*
 * Shows one year of monthly trophies and lets the player page between years. OpenTrophyRoom works
 * out the range of years from the daily calendar and shows the latest one; the arrow buttons then
 * call ShowYear with a neighbouring year. ShowYear redraws everything from a freshly read
 * calendar.
 */
#include "menu/TrophyRoom.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/Config.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

thread_local eng::Current<TrophyRoom> TrophyRoom::instance;

std::string TrophyRoom::TrophySprite(int month) {
    // Months outside the year take the nearest valid picture: 0 gives 1 and 13 gives 12.
    return "Sprite/trophies/" + std::to_string(std::clamp(month, 1, 12));
}

void TrophyRoom::Awake() {
    PopupBase::Awake();
    instance.Claim(this);
    if (btnClose) btnClose->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchClose(); });
    if (btnPrevYear)
        btnPrevYear->OnPointerClickCallBack_Completed.AddListener(this, [this] { ShowYear(year - 1); });
    if (btnNextYear)
        btnNextYear->OnPointerClickCallBack_Completed.AddListener(this, [this] { ShowYear(year + 1); });
}

void TrophyRoom::Start() {
    if (!IsOpen()) gameObject()->SetActive(false);
}

void TrophyRoom::OnDestroy() {
    instance.Release(this);
}

void TrophyRoom::OpenTrophyRoom() {
    const DailyCalendar calendar = Config::GetDailyCalendar();
    lastYear_ = Civil::DateOf(calendar.today()).year;
    const std::vector<CivilDate> won = calendar.Trophies();
    // The first trophy is taken as the oldest, so this relies on the list being in date order.
    // With a first win in 2023 and today in 2025 the range is 2023 to 2025; with no win it is this
    // year alone. The min keeps the lower bound from passing the upper one, which std::clamp in
    // ShowYear requires.
    firstYear_ = won.empty() ? lastYear_ : std::min(lastYear_, won.front().year);
    // Called once both bounds are set, and before the opening starts, so the panel appears already
    // filled.
    ShowYear(lastYear_);
    eng::GameObject* close = btnClose ? btnClose->gameObject() : nullptr;
    BeginOpen({popup ? popup->gameObject() : nullptr, close}).Wait(0.01f).Show(popup).Wait(0.3f).Show(close);
}

void TrophyRoom::ShowYear(int year_) {
    year = std::clamp(year_, firstYear_, lastYear_);
    const DailyCalendar calendar = Config::GetDailyCalendar();
    int count = 0;
    for (int m = 1; m <= 12; ++m) {
        const bool won = calendar.MonthComplete(year, m);
        // Counted outside the picture check, so the total covers all twelve months even if the
        // scene has fewer pictures.
        count += won ? 1 : 0;
        if (m <= static_cast<int>(trophies.size())) {
            eng::Image* picture = trophies[static_cast<std::size_t>(m - 1)];
            picture->sprite = TrophySprite(m);
            // Not won yet: a dark shadow of the trophy to come.
            picture->color = won ? eng::Color::White() : eng::Color::Hex(0x3b2a1c, 0.22f);
        }
        if (m <= static_cast<int>(captions.size()))
            captions[static_cast<std::size_t>(m - 1)]->text = Civil::MonthName(m);
    }
    if (txtYear) txtYear->text = std::to_string(year);
    if (txtCount)
        txtCount->text = eng::Lang::Plural("%d trophy this year", "%d trophies this year", count, {count});
    // Each arrow is hidden at its end of the range; when the range is a single year, both are.
    if (btnPrevYear) btnPrevYear->gameObject()->SetActive(year > firstYear_);
    if (btnNextYear) btnNextYear->gameObject()->SetActive(year < lastYear_);
}

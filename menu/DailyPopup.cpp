/*
 * Shows the current month's daily challenges and turns a tap on a day into a game, a catch-up
 * offer or a toast. Refresh takes a new calendar from Config and hands it to the cells, whose taps
 * come back through TouchDay. A catch-up, paid by video or by coins, must be accepted by
 * Config::CatchUpDaily before CaughtUp redraws the month and closes the card. The games all start
 * in PlayDay, where leaving_ lets one through per opening.
 */
#include "menu/DailyPopup.h"

#include <string>

#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/DailyDayCell.h"
#include "menu/MenuManager.h"
#include "menu/TrophyRoom.h"
#include "state/AdsGateway.h"
#include "state/Config.h"
#include "ui/NotificationPopup.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

thread_local eng::Current<DailyPopup> DailyPopup::instance;
thread_local bool DailyPopup::openAtMenuStart = false;

namespace {
constexpr const char* kLog = "daily";

void Toast(const std::string& text) {
    if (NotificationPopup::instance) NotificationPopup::instance->AddNotification(text);
}

eng::GameObject* ObjectOf(eng::Component* c) {
    return c ? c->gameObject() : nullptr;
}

std::string DayName(int day) {
    const CivilDate date = Civil::DateOf(day);
    // TRANSLATORS: a day of the month, the month's name first: "January 5".
    return eng::Lang::Format("%s %d", {Civil::MonthName(date.month), date.day});
}

// A video can pay for a catch-up now: adverts on and one loaded.
bool VideoOffered() {
    return !AdsGateway::AdvertsOff() && AdsGateway::instance().isRewardAds_Avaiable();
}
} // namespace

void DailyPopup::Awake() {
    PopupBase::Awake();
    instance.Claim(this);
    // Each listener is added with this popup as its owner, and a button that was never set is
    // skipped.
    auto tap = [this](TalUIButton* b, std::function<void()> f) {
        if (b) b->OnPointerClickCallBack_Completed.AddListener(this, std::move(f));
    };
    tap(btnClose, [this] { TouchClose(); });
    tap(btnTrophies, [this] { TouchTrophies(); });
    // Today is asked for at the tap, not captured while wiring, so the day is not frozen at the
    // moment of Awake.
    tap(btnPlayToday, [this] { PlayDay(Config::GetToday()); });
    tap(btnCatchUpVideo, [this] { CatchUpByVideo(); });
    tap(btnCatchUpCoins, [this] { CatchUpByCoins(); });
    tap(btnCatchUpCancel, [this] { CloseCatchUp(); });
    for (DailyDayCell* cell : cells)
        cell->onTap = [this](int day) { TouchDay(day); };
}

void DailyPopup::Start() {
    // Built active so that it wakes with its scene; closed until opened.
    if (!IsOpen()) gameObject()->SetActive(false);
}

void DailyPopup::OnDestroy() {
    instance.Release(this);
}

void DailyPopup::OpenDailyPopup() {
    // PlayDay sets this and does not clear it, so a popup opened again would refuse every day
    // without this reset.
    leaving_ = false;
    // Comes before Refresh, because the calendar drawn there tells days before the install from
    // missed ones.
    Config::EnsureInstallDay();
    if (catchUpCard) catchUpCard->SetActive(false);
    Refresh();
    // The constructor turns unlockWhenShown off, so the timeline's last step does the unlocking,
    // after 0.01 + 0.3 + 0.1 = 0.41 s of waits.
    BeginOpen({ObjectOf(popup), ObjectOf(btnClose), ObjectOf(btnPlayToday), ObjectOf(btnTrophies)})
        .Wait(0.01f)
        .Show(popup)
        .Wait(0.3f)
        .Show(ObjectOf(btnClose))
        .Show(ObjectOf(btnPlayToday))
        .Wait(0.1f)
        .Show(ObjectOf(btnTrophies))
        .Call([this] { SetLock(false); });
}

void DailyPopup::Refresh() {
    const DailyCalendar calendar = Config::GetDailyCalendar();
    const int today = calendar.today();
    const CivilDate now = Civil::DateOf(today);
    const int first = Civil::DayNumber({now.year, now.month, 1});
    const int days = Civil::DaysInMonth(now.year, now.month);
    // Counts the empty squares before the 1st. For a month of 31 days starting on a Thursday it is
    // 3: cell 3 gets d = 0, the 1st, and cell 33 gets d = 30, the 31st. The longest case, 6 + 31 =
    // 37 squares, fits the 42 cells.
    const int lead = Civil::Weekday(first);
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const int d = i - lead;
        // A square outside the month is passed 0, which makes the cell hide itself.
        cells[static_cast<std::size_t>(i)]->Show(d >= 0 && d < days ? first + d : 0, calendar);
    }
    // TRANSLATORS: the calendar's month and year: "January 2027".
    if (txtMonth) txtMonth->text = eng::Lang::Format("%1$s %2$d", {Civil::MonthName(now.month), now.year});
    if (imgTrophy) {
        imgTrophy->gameObject()->SetActive(calendar.MonthComplete(now.year, now.month));
        imgTrophy->sprite = TrophyRoom::TrophySprite(now.month);
    }
    const int streak = calendar.Streak();
    // The streak goes in twice: once to choose between singular and plural, once to fill in the
    // number.
    if (txtStreak) txtStreak->text = eng::Lang::Plural("Streak: %d day", "Streak: %d days", streak, {streak});
    if (txtCatchUps)
        txtCatchUps->text = eng::Lang::Format("Catch-ups left this month: %d of %d",
                                              {calendar.CatchUpsLeft(), DailyRules::CATCH_UPS_PER_MONTH});
    if (txtPlayToday) txtPlayToday->text = calendar.Won(today) ? N_("Play again") : N_("Play today");
}

void DailyPopup::TouchDay(int day) {
    if (IsLocked() || leaving_) return;
    // Read anew at each tap, so the answer follows the stored book as it is now and not what the
    // cell last drew.
    const DailyCalendar calendar = Config::GetDailyCalendar();
    switch (calendar.StateOf(day)) {
    case DailyDayState::Today:
    case DailyDayState::Won:
    case DailyDayState::CaughtUp:
        PlayDay(day);
        return;
    case DailyDayState::Missed:
        // A refused day gets one of two reasons. Having no catch-ups left is tested first, so it
        // is the one told when both apply.
        if (calendar.CanCatchUp(day))
            OpenCatchUp(day);
        else
            Toast(calendar.CatchUpsLeft() == 0 ? N_("No catch-ups left this month")
                                               : N_("Only this month's days can be caught up"));
        return;
    case DailyDayState::BeforeInstall:
        Toast(N_("Before your first day: it cannot be caught up"));
        return;
    case DailyDayState::Future:
        Toast(eng::Lang::Format("Not yet! Come back on %s", {DayName(day)}));
        return;
    }
}

// The common way into a daily game, for Play today and for a tapped day. Setting leaving_ before
// anything else makes a second tap return at once, and the lock holds the popup while the menu
// loads "Play".
void DailyPopup::PlayDay(int day) {
    if (leaving_) return;
    leaving_ = true;
    SetLock(true);
    eng::Log::Info(kLog, "play " + Civil::IsoText(Civil::DateOf(day)));
    if (MenuManager::instance) MenuManager::instance->PlayDaily(day);
}

void DailyPopup::OpenCatchUp(int day) {
    // Kept for the two pay buttons, whose listeners carry no day of their own.
    catchUpDay = day;
    const DailyCalendar calendar = Config::GetDailyCalendar();
    if (txtCatchUpTitle) txtCatchUpTitle->text = eng::Lang::Format("Catch up %s?", {DayName(day)});
    if (txtCatchUpText)
        txtCatchUpText->text =
            eng::Lang::Format("Play a missed day and keep your streak. Catch-ups left this month: %d.",
                              {calendar.CatchUpsLeft()});
    // With adverts off, or no video to show, coins are the way.
    const bool video = VideoOffered();
    if (btnCatchUpVideo) btnCatchUpVideo->gameObject()->SetActive(video);
    // Without the video the coins take its place, so no hole opens in the card.
    if (btnCatchUpCoins && btnCatchUpVideo) {
        auto* coins = btnCatchUpCoins->gameObject()->GetComponent<eng::RectTransform>();
        // Saved on the first opening only, before the button is ever moved. Saved later, it could
        // be the video button's place, and the coins would never return to their own.
        if (!coinsBuiltY_) coinsBuiltY_ = coins->anchoredPosition.y;
        coins->anchoredPosition.y =
            video ? *coinsBuiltY_
                  : btnCatchUpVideo->gameObject()->GetComponent<eng::RectTransform>()->anchoredPosition.y;
        // Comes after the move, so that the view's animation starts from the new place.
        if (auto* anim = btnCatchUpCoins->gameObject()->GetComponent<TalUIView>()) anim->UpdateStartValues();
    }
    if (!catchUpCard) return;
    // The card's backdrop takes the close button's taps, so it must not look tappable.
    if (eng::GameObject* close = ObjectOf(btnClose)) close->SetActive(false);
    catchUpCard->SetActive(true);
    if (auto* view = catchUpCard->GetComponent<TalUIView>()) view->ShowView();
}

void DailyPopup::CloseCatchUp() {
    // TouchClose and CaughtUp call this whether or not the card is up; with it down, nothing may
    // happen, or the close button would play its entrance again.
    if (!catchUpCard || !catchUpCard->activeSelf()) return;
    if (auto* view = catchUpCard->GetComponent<TalUIView>())
        view->HideView();
    else
        catchUpCard->SetActive(false);
    if (eng::GameObject* close = ObjectOf(btnClose)) {
        close->SetActive(true);
        if (auto* view = close->GetComponent<TalUIView>()) view->ShowView();
    }
}

// Runs once the catch-up is stored. Refresh comes first, so the day's new look and the lowered
// count are in place behind the card as it goes. paidWith is only passed on to the analytics.
void DailyPopup::CaughtUp(int day, const char* paidWith) {
    AnalyticsGateway::instance().LogDailyCatchUp(Civil::IsoText(Civil::DateOf(day)),
                                                 DailyRules::LevelOfDay(day), paidWith);
    Refresh();
    CloseCatchUp();
    Toast(eng::Lang::Format("%s is open: play it!", {DayName(day)}));
}

void DailyPopup::CatchUpByVideo() {
    // Copied now, because catchUpDay is a member that may have changed by the time the advert
    // answers.
    const int day = catchUpDay;
    AdsGateway& ads = AdsGateway::instance();
    // Asked again although the button was offered: the video may have gone since the card opened.
    if (!ads.isRewardAds_Avaiable()) {
        Toast(N_("No Video Available!"));
        return;
    }
    SetLock(true);
    ads.ShowRewardAd_CallBack(this,
                              AdsGateway::FirstAnswerOnly([this, day](AdsGateway::ADS_CALLBACK_STATE result) {
                                  // Unlocks before the result is looked at, so a failed video also
                                  // leaves the popup usable.
                                  SetLock(false);
                                  if (result != AdsGateway::ADS_CALLBACK_STATE::SUCCESS) {
                                      Toast(N_("Catch-up failed: the video did not play to the end"));
                                      return;
                                  }
                                  // The price is 0 because the video has paid. The day is booked
                                  // only here, after SUCCESS, so a video broken off opens nothing.
                                  if (Config::CatchUpDaily(day, 0)) CaughtUp(day, "video");
                              }),
                              "daily_catchup", DailyRules::LevelOfDay(day));
}

void DailyPopup::CatchUpByCoins() {
    const int day = catchUpDay;
    // On false the card stays open and CaughtUp is not reached, so nothing is logged or redrawn
    // and the player can choose again.
    if (!Config::CatchUpDaily(day, DailyRules::CATCH_UP_PRICE)) {
        Toast(N_("Not enough coins"));
        return;
    }
    CaughtUp(day, "coins");
}

void DailyPopup::TouchTrophies() {
    if (trophyRoom) trophyRoom->OpenTrophyRoom();
}

void DailyPopup::TouchClose() {
    CloseCatchUp();
    ClosePopup();
}

// Scene content only: the daily calendar, its catch-up card and the trophy room; behaviour lives in
// menu/ (DailyPopup, DailyDayCell, TrophyRoom).
#include "scenes/DailyPopups.h"

#include <string>

#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/ui/ui.h"
#include "engine/uianim/ui_animation_data.h"
#include "menu/DailyDayCell.h"
#include "menu/DailyPopup.h"
#include "menu/TrophyRoom.h"
#include "state/DailyChallenge.h"
#include "ui/GradientSprite.h"
#include "ui/KeyShortcut.h"
#include "ui/PopupLook.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"
#include "ui/UIBuild.h"

namespace {
using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using Tone = PopupLook::Tone;

const Color kInk = Color::Hex(0x4a2c17);
const Color kCream = Color::Hex(0xfff8ea);
// Cell and gap make a pitch of 134 units, shared by the day cells, the weekday header and the size
// of the grid.
constexpr float kCell = 124, kGap = 10;

// Cells run row by row from the grid's top centre, with column 3 on the middle line. Index 9 is
// column 2 of row 1, which puts it at x = −134 and y = −139.
GameObject* BuildDayCell(Transform* grid, int index) {
    const int column = index % 7, row = index / 7;
    const Vec2 at{(column - 3) * (kCell + kGap), -row * (kCell + kGap) - kGap / 2};
    GameObject* cell = UIBuild::Element("day" + std::to_string(index), grid, {0.5f, 1}, {kCell, kCell}, at);
    auto* look = cell->AddComponent<DailyDayCell>();
    // Each face is drawn 124 units square, the size of kCell, so a change of the cell size has to
    // be made here too.
    auto face = [](const char* name, unsigned top, unsigned bottom, unsigned outline, float width = 5) {
        return UISprites::Gradient(std::string("daily/") + name, 124, 124, 26, Color::Hex(top),
                                   Color::Hex(bottom), width, Color::Hex(outline));
    };
    // The cell carries a sprite for each state a day can be in, and DailyDayCell chooses between
    // them. Today already won keeps the golden fill of a won day and is told apart by a green
    // outline twice as thick.
    look->spriteToday = face("today", 0x9be870, 0x38a63c, 0xffffff);
    look->spriteWon = face("won", 0xffe7a8, 0xf7b84b, 0xffffff);
    look->spriteTodayWon = face("today_won", 0xffe7a8, 0xf7b84b, 0x38a63c, 10);
    look->spriteOpen = face("open", 0x9fd8ff, 0x3f9be6, 0xffffff);
    look->spriteMissed = face("missed", 0xf6e6d2, 0xe4cdb2, 0xfff8ee);
    look->spriteClosed = face("closed", 0xe4ddd5, 0xcfc6bc, 0xf4efe9);
    look->spriteStar_On = "Sprite/ui/star";
    look->spriteStar_Off = "Sprite/ui/star_empty";
    look->spriteLock = "Sprite/ui/lock";
    look->spriteCatchUp = "Sprite/ui/retry"; // back in time: a day that can still be played
    auto* bg = cell->AddComponent<eng::Image>();
    // A new cell starts out closed, with empty stars and the lock as its mark, until its day is
    // filled in.
    bg->sprite = look->spriteClosed;
    look->bg = bg;
    cell->AddComponent<eng::Button>();
    auto* button = cell->AddComponent<TalUIButton>();
    button->UseOnPointerClick = true;
    button->OnPointerClick_TalUIButtonBehavior.uiAnimationData =
        eng::UIAnimationData::Load("ScalePunchPress");
    look->btnDay = button;
    GameObject* number = UIBuild::Element("txtDay", cell->transform(), {0.5f, 0.5f}, {116, 64}, {0, 22});
    look->txtDay = UIBuild::Label(number->transform(), "Text", "1", 52, Color::White(), 4);
    GameObject* stars = UIBuild::Element("Stars", cell->transform(), {0.5f, 0.5f}, {116, 40}, {0, -30});
    // The stars stand at x = −36, 0 and 36, the middle one 5 units higher. They are 38 wide, so
    // neighbours overlap slightly.
    for (int i = 0; i < 3; ++i)
        look->listStars.push_back(UIBuild::Picture("star" + std::to_string(i + 1), stars->transform(),
                                                   look->spriteStar_Off, {38, 38},
                                                   {(i - 1) * 36.0f, i == 1 ? 5.0f : 0.0f}));
    // The mark takes nearly the same place as the stars, so the two are not meant to be seen
    // together.
    look->mark = UIBuild::Picture("mark", cell->transform(), look->spriteLock, {44, 44}, {0, -32});
    return cell;
}

// The catch-up card: a small card over the calendar with the video and the coins.
GameObject* BuildCatchUpCard(DailyPopup* dp, Transform* root) {
    // Fills in the catch-up fields of `dp` and returns the card hidden. The card has a TalUIView
    // of its own, so it pops in and out while the calendar under it stays open.
    GameObject* card = UIBuild::Element("catchUpCard", root, {0.5f, 0.5f}, {860, 740});
    card->AddComponent<eng::CanvasGroup>();
    auto* v = card->AddComponent<TalUIView>();
    v->UseShowBehavior = true;
    v->ShowBehavior.uIAnimationData = eng::UIAnimationData::Load("PopIn");
    v->UseHideBehavior = true;
    v->HideBehavior.uIAnimationData = eng::UIAnimationData::Load("PopOut");
    // The dim is a child of the card, so it comes and goes with it; the large negative inset
    // carries it far beyond the card's 860 × 740. It is made before the face and is therefore
    // drawn beneath it.
    UIBuild::Stretched("Dim", card->transform(), -4000)->AddComponent<eng::Image>()->color =
        Color::Hex(0x000000, 0.55f);
    GameObject* face = UIBuild::Stretched("Card", card->transform());
    auto* panel = UIBuild::Panel(face, kCream, 56, 30);
    panel->outlineWidth = 10;
    panel->outlineColor = Color::Hex(0x3f9be6);
    Transform* c = face->transform();
    dp->txtCatchUpTitle = PopupLook::BodyText(c, "Title", N_("Catch up?"), {0, 270}, {780, 100}, 66);
    // Empty here, because the text depends on the day chosen.
    dp->txtCatchUpText = PopupLook::BodyText(c, "Text", "", {0, 130}, {760, 170}, 44);
    dp->btnCatchUpVideo = PopupLook::BigButton(c, "btnCatchUpVideo", {0, -20}, Tone::Green, "Sprite/ui/video",
                                               N_("Watch a video"), {620, 140});
    // The price on the button comes from the rules' own constant, so a change there shows here
    // without an edit.
    dp->btnCatchUpCoins = PopupLook::PriceButton(c, "btnCatchUpCoins", {0, -172}, Tone::Orange,
                                                 DailyRules::CATCH_UP_PRICE, {620, 130});
    dp->btnCatchUpCancel =
        PopupLook::BigButton(c, "btnCatchUpCancel", {0, -305}, Tone::Blue, "", N_("Not now"), {420, 100});
    // Back closes the card as "Not now" does (the popup's close is hidden behind it).
    KeyShortcut::Back(dp->btnCatchUpCancel->gameObject());
    // Drawn above all that the popup's root holds so far; the lock group is put on top again once
    // the card is returned.
    card->transform()->SetAsLastSibling();
    card->SetActive(false);
    return card;
}

// Builds the room as a popup frame of its own under `parent`, with a year switch above a shelf of
// twelve months.
TrophyRoom* BuildTrophyRoom(Transform* parent) {
    PopupLook::Frame f = PopupLook::Build(parent, "TrophyRoom", N_("Trophies"), {1000, 1600});
    auto* room = f.root->AddComponent<TrophyRoom>();
    room->popup = f.panel;
    room->btnClose = f.btnClose;
    room->lockGroup = f.lockGroup;
    Transform* body = f.content;
    GameObject* year = UIBuild::Element("txtYear", body, {0.5f, 1}, {400, 100}, {0, -20});
    room->txtYear = UIBuild::Label(year->transform(), "Text", "2027", 72, kInk);
    room->btnPrevYear = PopupLook::RoundButton(body, "btnPrevYear", {0.5f, 1}, {-280, -70}, 110, Tone::Blue,
                                               "Sprite/ui/play");
    // Both arrows use the same picture; half a turn makes this one point back.
    room->btnPrevYear->transform()->SetLocalEulerAngles({0, 0, 180});
    room->btnNextYear =
        PopupLook::RoundButton(body, "btnNextYear", {0.5f, 1}, {280, -70}, 110, Tone::Blue, "Sprite/ui/play");
    GameObject* shelf = UIBuild::Element("Shelf", body, {0.5f, 1}, {920, 1100}, {0, -150});
    // The shelf is scenery and takes no taps.
    UIBuild::Panel(shelf, Color::Hex(0xf3e2c4), 40, 0)->raycastTarget = false;
    // Four rows of three: August (m = 7) is column 1 of row 2, at x = 0 and y = −555. A trophy and
    // a caption are added in the same pass, so the same index in both lists means the same month.
    for (int m = 0; m < 12; ++m) {
        const int column = m % 3, row = m / 3;
        GameObject* slot = UIBuild::Element("month" + std::to_string(m + 1), shelf->transform(), {0.5f, 1},
                                            {280, 260}, {(column - 1) * 295.0f, -25 - row * 265.0f});
        // The list index counts from 0 but TrophySprite takes the month from 1, hence m + 1.
        room->trophies.push_back(UIBuild::Picture("trophy", slot->transform(),
                                                  TrophyRoom::TrophySprite(m + 1), {200, 200}, {0, 26}));
        GameObject* caption = UIBuild::Element("caption", slot->transform(), {0.5f, 0}, {280, 56}, {0, 0});
        room->captions.push_back(UIBuild::Label(caption->transform(), "Text", "", 40, kInk));
    }
    GameObject* count = UIBuild::Element("txtCount", body, {0.5f, 0}, {800, 80}, {0, 10});
    room->txtCount = UIBuild::Label(count->transform(), "Text", "", 48, kInk);
    f.root->SetActive(true);
    return room;
}
} // namespace

// Builds the calendar from top to bottom, then the catch-up card over it, and hands the parts to
// DailyPopup. The trophy room is added under the same parent after the calendar, so it comes later
// in the drawing order.
DailyPopup* BuildDailyPopup(Transform* parent) {
    PopupLook::Frame f = PopupLook::Build(parent, "DailyPopup", N_("Daily Challenge"), {1000, 1640});
    auto* dp = f.root->AddComponent<DailyPopup>();
    dp->popup = f.panel;
    dp->btnClose = f.btnClose;
    dp->lockGroup = f.lockGroup;
    Transform* body = f.content;

    GameObject* month = UIBuild::Element("txtMonth", body, {0.5f, 1}, {800, 90}, {0, -10});
    dp->txtMonth = UIBuild::Label(month->transform(), "Text", "", 66, kInk);
    dp->imgTrophy = UIBuild::Picture("trophy", body, TrophyRoom::TrophySprite(1), {130, 130}, {-380, 600});
    // The streak in a pill under the month.
    GameObject* streak = UIBuild::Element("Streak", body, {0.5f, 1}, {520, 90}, {0, -110});
    // The first number is half of the pill's height of 90, which makes its ends fully round.
    UIBuild::Panel(streak, Color::Hex(0x5b3a22), 45, 6)->raycastTarget = false;
    UIBuild::Picture("flame", streak->transform(), "Sprite/ui/flame", {72, 72}, {-205, 2});
    GameObject* streakText =
        UIBuild::Element("txtStreak", streak->transform(), {0.5f, 0.5f}, {400, 90}, {30, 0});
    dp->txtStreak = UIBuild::Label(streakText->transform(), "Text", "", 48, Color::White());

    // The weeks: a header of weekday letters, then six rows of seven days.
    GameObject* weekdays = UIBuild::Element("Weekdays", body, {0.5f, 1}, {7 * (kCell + kGap), 60}, {0, -220});
    // TRANSLATORS: the weekdays' short names over the calendar's columns, Monday first.
    const char* letters[7] = {N_("Mon"), N_("Tue"), N_("Wed"), N_("Thu"), N_("Fri"), N_("Sat"), N_("Sun")};
    // The x of a weekday is worked out just as in BuildDayCell, so the names stay above their
    // columns.
    for (int i = 0; i < 7; ++i) {
        GameObject* w = UIBuild::Element(std::string("wd") + std::to_string(i), weekdays->transform(),
                                         {0.5f, 0.5f}, {kCell, 60}, {(i - 3) * (kCell + kGap), 0});
        UIBuild::Label(w->transform(), "Text", letters[i], 42, Color::Hex(0x8a6a4a));
    }
    // Six rows are needed: a month of 31 days that begins on a Sunday takes 6 blank cells and 31
    // days, 37 in all, and five rows hold 35.
    GameObject* grid =
        UIBuild::Element("Days", body, {0.5f, 1}, {7 * (kCell + kGap), 6 * (kCell + kGap)}, {0, -285});
    for (int i = 0; i < DailyPopup::CELLS; ++i)
        dp->cells.push_back(BuildDayCell(grid->transform(), i)->GetComponent<DailyDayCell>());

    GameObject* catchUps = UIBuild::Element("txtCatchUps", body, {0.5f, 0}, {860, 60}, {0, 245});
    dp->txtCatchUps = UIBuild::Label(catchUps->transform(), "Text", "", 40, Color::Hex(0x8a6a4a));
    dp->btnPlayToday = PopupLook::BigButton(body, "btnPlayToday", {-210, -600}, Tone::Green, "Sprite/ui/play",
                                            N_("Play today"), {460, 150});
    // BigButton returns the button and not its text, so the text is looked up by the names "label"
    // and "Text". If either name changes, the field is simply left unset.
    if (Transform* label = dp->btnPlayToday->transform()->Find("label"))
        if (Transform* text = label->Find("Text"))
            dp->txtPlayToday = text->gameObject()->GetComponent<eng::Text>();
    dp->btnTrophies = PopupLook::BigButton(body, "btnTrophies", {250, -600}, Tone::Purple, "Sprite/ui/trophy",
                                           N_("Trophies"), {420, 150});
    // Beside its trophy the word has little room: a long language's word goes on two lines.
    if (Transform* label = dp->btnTrophies->transform()->Find("label"))
        if (Transform* text = label->Find("Text")) text->gameObject()->GetComponent<eng::Text>()->wrap = true;
    KeyShortcut::On(dp->btnPlayToday->gameObject())->preferred = true; // where the keys start
    // The card hangs under the root and not under the content, so it covers the whole frame, title
    // and close button included.
    dp->catchUpCard = BuildCatchUpCard(dp, f.root->transform());
    // The card has just become the last child, so the lock group is moved behind it in the list to
    // be drawn above it.
    f.lockGroup->transform()->SetAsLastSibling();
    // The trophy room opens over the calendar.
    dp->trophyRoom = BuildTrophyRoom(parent);
    f.root->SetActive(true);
    return dp;
}

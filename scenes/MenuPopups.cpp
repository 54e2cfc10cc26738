// Scene content only: the settings, rating and level list popups; behaviour lives in menu/.
#include "scenes/MenuPopups.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/uianim/ui_animation_data.h"
#include "menu/BasicGridAdapter.h"
#include "menu/ItemLevel.h"
#include "menu/LanguagePicker.h"
#include "menu/LevelPopup.h"
#include "menu/QuitPopup.h"
#include "menu/RatePopup.h"
#include "menu/SettingPopup.h"
#include "ui/GradientSprite.h"
#include "ui/KeyShortcut.h"
#include "ui/PopupLook.h"
#include "ui/SwitchLook.h"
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

// The settings' switches: round ones (ui/PopupLook's) three to a row with their captions under them,
// a shorter last row centred. A new setting is one more cell.
struct SwitchCell {
    // The object name, apart from the caption the player reads.
    const char* name;
    const char* caption;
    Tone tone;
    const char* picture;
    // Addresses of the popup's own fields, which SwitchGrid fills with what it builds. Neither may
    // be null, as both are written without a check.
    SwitchLook** look;
    TalUIButton** button;
};

// A row's step of 290 holds the switch and its caption: the caption's box ends 202 below the
// switch's centre and the next switch begins at 205. Change one of these sizes and the others need
// checking too.
constexpr float kSwitchSide = 170, kSwitchColumn = 270, kSwitchRow = 290, kFirstSwitchRow = 590;

// Places the cells in list order, left to right and then down, and hands each switch and its
// button back through the cell's two pointers. Positions are measured from the parent's centre.
void SwitchGrid(Transform* parent, const std::vector<SwitchCell>& cells) {
    const int n = static_cast<int>(cells.size());
    for (int i = 0; i < n; ++i) {
        // The cells in this row: with seven, rows 0 and 1 have three and row 2 has min(3, 7 - 6) =
        // 1.
        const int row = i / 3, inRow = std::min(3, n - row * 3);
        // Centres the row on x = 0. Three cells stand at -270, 0 and 270, and two would stand at
        // -135 and 135, which is why the division is by 2.0f. Cell 6 of seven lands at x 0, y 590
        // - 580 = 10.
        const Vec2 at{(static_cast<float>(i % 3) - (inRow - 1) / 2.0f) * kSwitchColumn,
                      kFirstSwitchRow - row * kSwitchRow};
        const SwitchCell& c = cells[static_cast<std::size_t>(i)];
        SwitchLook* look = PopupLook::Switch(parent, c.name, at, kSwitchSide, c.tone, c.picture);
        *c.look = look;
        *c.button = look->gameObject()->GetComponent<TalUIButton>();
        // Two lines under the switch; a long caption in a long language wraps or shrinks.
        GameObject* cap = UIBuild::Element("Caption", parent, {0.5f, 0.5f}, {kSwitchColumn - 12, 110},
                                           {at.x, at.y - kSwitchSide / 2 - 62});
        eng::Text* text = UIBuild::Label(cap->transform(), "Text", c.caption, 40, kInk);
        text->wrap = true;
        // Keeps a one-line caption close under its switch instead of in the middle of the 110-high
        // box.
        text->alignV = eng::TextAlignV::Top;
    }
}

// The reset confirmation: a small card over the settings panel.
GameObject* BuildResetConfirm(SettingPopup* sp, Transform* root) {
    GameObject* confirm = UIBuild::Element("resetConfirm", root, {0.5f, 0.5f}, {820, 640});
    confirm->AddComponent<eng::CanvasGroup>();
    auto* v = confirm->AddComponent<TalUIView>();
    v->UseShowBehavior = true;
    v->ShowBehavior.uIAnimationData = eng::UIAnimationData::Load("PopIn");
    v->UseHideBehavior = true;
    v->HideBehavior.uIAnimationData = eng::UIAnimationData::Load("PopOut");
    // The negative margin carries the dimming far beyond this 820 by 640 box, over the settings
    // panel behind. It is created before the card so that it is drawn beneath it.
    UIBuild::Stretched("Dim", confirm->transform(), -4000)->AddComponent<eng::Image>()->color =
        Color::Hex(0x000000, 0.55f);
    GameObject* card = UIBuild::Stretched("Card", confirm->transform());
    auto* cp = UIBuild::Panel(card, kCream, 56, 30);
    cp->outlineWidth = 10;
    cp->outlineColor = Color::Hex(0xd93a3a);
    PopupLook::BodyText(card->transform(), "Title", N_("Reset progress?"), {0, 210}, {740, 100}, 70)->color =
        Color::Hex(0xc23030);
    PopupLook::BodyText(
        card->transform(), "Text",
        N_("Levels, stars, coins, power-ups and settings start again as on a new installation. "
           "Your old save is kept aside."),
        {0, 40}, {700, 220}, 44);
    // Both buttons are stored in the SettingPopup passed in, not on this card. At 330 wide and 190
    // either side of the centre they leave a gap of 50 between Cancel and Reset.
    sp->btnResetNo = PopupLook::BigButton(card->transform(), "btnResetNo", {-190, -190}, Tone::Green, "",
                                          N_("Cancel"), {330, 130});
    sp->btnResetYes = PopupLook::BigButton(card->transform(), "btnResetYes", {190, -190}, Tone::Red, "",
                                           N_("Reset"), {330, 130});
    // Hidden until it is asked for, unlike the popup's root, which stays active.
    confirm->SetActive(false);
    return confirm;
}
// The language list: a card over the settings panel, two columns of languages in their own names.
LanguagePicker* BuildLanguagePicker(Transform* root, TalUIButton* close, TalUIButton* languageButton) {
    const auto& languages = eng::Lang::Languages();
    // Two to a row, rounded up: seven languages need (7 + 1) / 2 = 4 rows.
    const int rows = static_cast<int>(languages.size() + 1) / 2;
    constexpr float kRow = 130, kTop = 140;
    // The card grows with the list: 140 for the title, 130 for each row and 200 at the foot for
    // the Back button. Four rows make it 860 high.
    const float height = kTop + rows * kRow + 200;
    GameObject* go = UIBuild::Element("languagePicker", root, {0.5f, 0.5f}, {860, height});
    go->AddComponent<eng::CanvasGroup>();
    auto* v = go->AddComponent<TalUIView>();
    v->UseShowBehavior = true;
    v->ShowBehavior.uIAnimationData = eng::UIAnimationData::Load("PopIn");
    v->UseHideBehavior = true;
    v->HideBehavior.uIAnimationData = eng::UIAnimationData::Load("PopOut");
    UIBuild::Stretched("Dim", go->transform(), -4000)->AddComponent<eng::Image>()->color =
        Color::Hex(0x000000, 0.55f);
    GameObject* card = UIBuild::Stretched("Card", go->transform());
    auto* cp = UIBuild::Panel(card, kCream, 56, 30);
    cp->outlineWidth = 10;
    cp->outlineColor = Color::Hex(0xf3b64a);
    auto* picker = go->AddComponent<LanguagePicker>();
    // Heights are measured from the card's centre, so height / 2 is its top edge and the title's
    // centre lies 80 below it.
    PopupLook::BodyText(card->transform(), "Title", N_("Language"), {0, height / 2 - 80}, {740, 90}, 64)
        ->color = Color::Hex(0x8a4b1c);
    for (std::size_t i = 0; i < languages.size(); ++i) {
        // Even entries go left and odd ones right, and the whole-number i / 2 is the row. On a
        // card 860 high, entry 5 goes to x 200, y 430 - 140 - 65 - 260 = -35.
        const Vec2 at{i % 2 == 0 ? -200.0f : 200.0f,
                      height / 2 - kTop - kRow / 2 - static_cast<float>(i / 2) * kRow};
        // The object is named by the language's code, while the caption is its name just as the
        // language table gives it, with no N_ mark.
        TalUIButton* b = PopupLook::BigButton(card->transform(), std::string("lang_") + languages[i].code, at,
                                              Tone::Blue, "", languages[i].name, {380, 112});
        // Every button gets a tick in its upper right part; choosing which ones show is not done
        // here.
        GameObject* tick =
            UIBuild::Picture("tick", b->transform(), "Sprite/ui/check", {64, 64}, {160, 30})->gameObject();
        // Pushed as a pair, so buttons[i] and ticks[i] both belong to entry i of the language
        // table. Skipping one of them for some language would shift the rest.
        picker->buttons.push_back(b);
        picker->ticks.push_back(tick);
    }
    // Centred in the 200 kept free at the foot: with four rows its top is at -274, below the last
    // row's lower edge at -221.
    picker->btnBack = PopupLook::BigButton(card->transform(), "btnBack", {0, -height / 2 + 100}, Tone::Green,
                                           "Sprite/ui/close", N_("Back"), {380, 112});
    // Either button may be null, and the picker then gets a null object in its place.
    picker->hiddenWhileOpen = close ? close->gameObject() : nullptr;
    picker->languageButton = languageButton ? languageButton->gameObject() : nullptr;
    go->SetActive(false);
    return picker;
}
} // namespace

// Fills the frame from PopupLook with the switches, four buttons and two cards that lie over the
// panel, and stores each part in a field of SettingPopup. The steps depend on each other: the
// cards come after the buttons they need, and the lock group is moved last.
SettingPopup* BuildSettingPopup(Transform* parent) {
    PopupLook::Frame f = PopupLook::Build(parent, "SettingPopup", N_("Settings"), {880, 1700});
    auto* sp = f.root->AddComponent<SettingPopup>();
    sp->popup = f.panel;
    sp->btnClose = f.btnClose;
    sp->lockGroup = f.lockGroup;
    Transform* body = f.content;
    // Seven cells make rows of three, three and one. The last row's caption ends at y -192 and the
    // Rate button begins at -225, so two more switches fit in that row, but a fourth row would run
    // into the buttons.
    SwitchGrid(
        body,
        {
            {"btnSound", N_("Sound"), Tone::Blue, "Sprite/ui/sound_on", &sp->switchSound, &sp->btnSound},
            {"btnMusic", N_("Music"), Tone::Purple, "Sprite/ui/music_on", &sp->switchMusic, &sp->btnMusic},
            {"btnLargeText", N_("Large text"), Tone::Blue, "Sprite/ui/magnifier", &sp->switchLargeText,
             &sp->btnLargeText},
            {"btnReduceMotion", N_("Reduce motion"), Tone::Purple, "Sprite/ui/snail", &sp->switchReduceMotion,
             &sp->btnReduceMotion},
            {"btnTheme", N_("Clear pictures"), Tone::Green, "Sprite/test/1", &sp->switchTheme, &sp->btnTheme},
            {"btnFairDeals", N_("Always winnable deals"), Tone::Green, "Sprite/ui/trophy",
             &sp->switchFairDeals, &sp->btnFairDeals},
            {"btnAds", N_("Personalised ads"), Tone::Orange, "Sprite/ui/video", &sp->switchAds, &sp->btnAds},
        });
    // From here the buttons go down the panel at fixed heights, with gaps of 15, 10 and 10 between
    // them. Making one taller or adding another means moving those below.
    sp->btnRate = PopupLook::BigButton(body, "btnRate", {0, -290}, Tone::Orange, "Sprite/ui/star",
                                       N_("Rate us"), {640, 130});
    // Named in the language shown (LanguagePicker::ShowCurrent), with the globe for whoever cannot read it.
    sp->btnLanguage = PopupLook::BigButton(body, "btnLanguage", {0, -425}, Tone::Purple, "Sprite/ui/globe",
                                           "English", {640, 110});
    sp->btnPrivacy =
        PopupLook::BigButton(body, "btnPrivacy", {0, -545}, Tone::Blue, "", N_("Privacy policy"), {640, 110});
    sp->btnReset = PopupLook::BigButton(body, "btnReset", {0, -665}, Tone::Red, "Sprite/ui/retry",
                                        N_("Reset progress"), {640, 110});
    // Attached to the root rather than to the content, so the card lies over the whole panel. The
    // popup is passed along to receive the two answer buttons.
    sp->resetConfirm = BuildResetConfirm(sp, f.root->transform());
    // Needs btnClose and btnLanguage already set, because it takes their objects at once; called
    // earlier, it would record null for them.
    sp->languagePicker = BuildLanguagePicker(f.root->transform(), sp->btnClose, sp->btnLanguage);
    // The two cards were added to the root after the lock group and would be drawn above it. As
    // the last sibling it covers them as well.
    f.lockGroup->transform()->SetAsLastSibling();
    // Awake with the scene, so the popup is there to be opened; it closes itself at its start.
    f.root->SetActive(true);
    return sp;
}

// Uses the same frame and wiring as the settings popup. The five stars are plain pictures; the
// button under them is the one stored in the popup, as btnLike.
RatePopup* BuildRatePopup(Transform* parent) {
    PopupLook::Frame f = PopupLook::Build(parent, "RatePopup", N_("Rate us"), {860, 980});
    auto* rp = f.root->AddComponent<RatePopup>();
    rp->popup = f.panel;
    rp->btnClose = f.btnClose;
    rp->lockGroup = f.lockGroup;
    Transform* body = f.content;
    PopupLook::BodyText(body, "Question", N_("Enjoying Tiletrio?"), {0, 270}, {760, 110}, 72);
    GameObject* stars = UIBuild::Element("Stars", body, {0.5f, 0.5f}, {760, 150}, {0, 110});
    // Centres run from -290 to 290 in steps of 145, leaving 15 between stars 130 wide, and the
    // middle one is raised by 14.
    for (int i = 0; i < 5; ++i)
        UIBuild::Picture("star" + std::to_string(i + 1), stars->transform(), "Sprite/ui/star", {130, 130},
                         {(i - 2) * 145.0f, i == 2 ? 14.0f : 0.0f});
    PopupLook::BodyText(body, "Text", N_("Give us five stars in the store. It helps us make more levels!"),
                        {0, -50}, {720, 160}, 44);
    rp->btnLike = PopupLook::BigButton(body, "btnLike", {0, -250}, Tone::Green, "Sprite/ui/heart", N_("Rate"),
                                       {520, 160});
    f.root->SetActive(true);
    return rp;
}

// A question with two answers, both kept in QuitPopup beside the frame's close button.
QuitPopup* BuildQuitPopup(Transform* parent) {
    PopupLook::Frame f = PopupLook::Build(parent, "QuitPopup", N_("Quit?"), {820, 560});
    auto* qp = f.root->AddComponent<QuitPopup>();
    qp->popup = f.panel;
    qp->btnClose = f.btnClose;
    qp->lockGroup = f.lockGroup;
    const Vec2 size{330, 160};
    qp->btnYes = PopupLook::BigButton(f.content, "btnYes", {-185, -20}, Tone::Red, "", N_("Yes"), size);
    qp->btnNo = PopupLook::BigButton(f.content, "btnNo", {185, -20}, Tone::Green, "", N_("No"), size);
    // Back goes to No, the answer that keeps the player in the game, and the same button is marked
    // as preferred, so neither one falls on Yes.
    KeyShortcut::Back(qp->btnNo->gameObject());
    KeyShortcut::On(qp->btnNo->gameObject())->preferred = true;
    f.root->SetActive(true);
    return qp;
}

namespace {
// The size of a level cell, used for the cell's own rectangle and for the grid's layout. The
// gradients in BuildLevelCell repeat it as 200 and 230 and must follow if it changes.
const Vec2 kCell{200, 230};

// One level cell: the root is placed by the grid; "itemLevelView" carries the drawing and the button.
GameObject* BuildLevelCell(Transform* content) {
    // Stays open until the return, so it covers all the components added and all the fields set
    // below.
    eng::ConstructionScope scope;
    GameObject* cell = eng::UI::CreateElement("Cell", content);
    cell->GetComponent<eng::RectTransform>()->sizeDelta = kCell;
    // ItemLevel, the background and the button share this one object, so the click animation can
    // scale it without disturbing the root that the grid positions.
    GameObject* view = UIBuild::Stretched(ITEM_LEVEL_VIEW, cell->transform());
    auto* item = view->AddComponent<ItemLevel>();
    // Three backgrounds of the same size, corner and border width, for an open, the current and a
    // locked level, so changing the state never changes the cell's shape.
    item->sprite_BG = UISprites::Gradient("menu/level_open", 200, 230, 40, Color::Hex(0xffe7a8),
                                          Color::Hex(0xf7b84b), 6, Color::White());
    item->sprite_CurrentBG = UISprites::Gradient("menu/level_current", 200, 230, 40, Color::Hex(0x9be870),
                                                 Color::Hex(0x38a63c), 6, Color::White());
    item->sprite_LockBG = UISprites::Gradient("menu/level_locked", 200, 230, 40, Color::Hex(0xd9d2ca),
                                              Color::Hex(0xa89e94), 6, Color::Hex(0xf4efe9));
    item->spriteStar_On = "Sprite/ui/star";
    item->spriteStar_Off = "Sprite/ui/star_empty";
    auto* bg = view->AddComponent<eng::Image>();
    // A new cell starts with the open look, the number 1 and empty stars.
    bg->sprite = item->sprite_BG;
    item->BG = bg;
    view->AddComponent<eng::Button>();
    auto* b = view->AddComponent<TalUIButton>();
    b->UseOnPointerClick = true;
    b->OnPointerClick_TalUIButtonBehavior.uiAnimationData = eng::UIAnimationData::Load("ScalePunchPress");
    item->btnLevel = b;
    GameObject* num = UIBuild::Element("txtLevel", view->transform(), {0.5f, 0.5f}, {190, 110}, {0, 24});
    item->txtLevel = UIBuild::Label(num->transform(), "Text", "1", 76, Color::White(), 4);
    GameObject* starRow = UIBuild::Element("Stars", view->transform(), {0.5f, 0.5f}, {190, 60}, {0, -66});
    // Added from left to right, so listStars[0] is the leftmost. The centres are at -56, 0 and 56
    // with the middle one 8 higher; at 58 wide, neighbours overlap by 2.
    for (int i = 0; i < 3; ++i)
        item->listStars.push_back(UIBuild::Picture("star" + std::to_string(i + 1), starRow->transform(),
                                                   item->spriteStar_Off, {58, 58},
                                                   {(i - 1) * 56.0f, i == 1 ? 8.0f : 0.0f}));
    // Created after the number and almost at the same centre, so the lock is drawn over it when
    // both are shown.
    item->iconLock = UIBuild::Picture("iconLock", view->transform(), "Sprite/ui/lock", {110, 110}, {0, 22});
    return cell;
}
} // namespace

// Puts the star count at the top of the frame and the scrolling grid at its foot. Cells are not
// made here: the grid gets a function that builds one whenever it needs it.
LevelPopup* BuildLevelPopup(Transform* parent) {
    PopupLook::Frame f = PopupLook::Build(parent, "LevelPopup", N_("Levels"), {1000, 1720});
    auto* lp = f.root->AddComponent<LevelPopup>();
    lp->popup = f.panel;
    lp->btnClose = f.btnClose;
    lp->lockGroup = f.lockGroup;
    Transform* body = f.content;

    // The stars earned, in a pill under the title.
    GameObject* count = UIBuild::Element("StarCount", body, {0.5f, 1}, {400, 96}, {0, -4});
    // Only a background, so it lets touches through.
    UIBuild::Panel(count, Color::Hex(0x5b3a22), 48, 6)->raycastTarget = false;
    UIBuild::Picture("star", count->transform(), "Sprite/ui/star", {80, 80}, {-140, 2});
    GameObject* countText =
        UIBuild::Element("txtCounStar", count->transform(), {0.5f, 0.5f}, {300, 96}, {30, 0});
    // Starting text only, in the form of stars earned out of a total.
    lp->txtCounStar = UIBuild::Label(countText->transform(), "Text", "0/3000", 54, Color::White());

    // The grid: four columns in a clipped, scrolling viewport.
    GameObject* viewport = UIBuild::Element("Grid", body, {0.5f, 0}, {920, 1320}, {0, 0});
    UIBuild::Panel(viewport, Color::Hex(0xf3e2c4), 40, 0);
    GameObject* content = eng::UI::CreateElement("Content", viewport->transform());
    auto* crt = content->GetComponent<eng::RectTransform>();
    // Stretched across the viewport and fixed to its top edge, so extra height extends downwards.
    // It starts at 1320, the viewport's own height.
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {0, 1320};
    auto* scroll = viewport->AddComponent<eng::ScrollRect>();
    scroll->content = crt->ref<eng::RectTransform>();
    auto* grid = viewport->AddComponent<eng::RecyclingGrid>();
    // Four cells and three gaps take 4 * 200 + 3 * 22 = 866 of the 920 available; a fifth column
    // would not fit.
    grid->columns = 4;
    grid->cellSize = kCell;
    grid->spacing = {22, 22};
    // Keeps the first and last rows off the panel's rounded edge. With a step of 252 a row, the
    // sixth row starts at 26 + 5 * 252 = 1286, so its top 34 units show at the foot and hint at
    // more below.
    grid->paddingTop = 26;
    grid->paddingBottom = 26;
    grid->createCell = [](Transform* c) { return BuildLevelCell(c); };
    // Sits on the same object as the grid. This builder gives the grid its sizes and its cell
    // function, but sets neither the bind callback nor the number of items.
    viewport->AddComponent<BasicGridAdapter>();
    f.root->SetActive(true);
    return lp;
}

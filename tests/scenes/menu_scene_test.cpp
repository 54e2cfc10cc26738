// The menu: its staged entry, the Play button, the coin display and the chest and shop buttons.
#include <algorithm>
#include <cmath>

#include "engine/named_values.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "menu/CoinGroup.h"
#include "menu/MenuManager.h"
#include "menu_fixture.h"
#include "play/GamePlayManager.h"
#include "rewards/StarChestButton.h"
#include "ui/FitText.h"
#include "ui/RewardScreens.h"
#include "ui/TalUIButton.h"

using menutest::MenuTest;

namespace {
// Keeps the kinds of opening in call order. None of its methods runs the completion it is handed,
// so a screen opened through it never reports back and pays nothing.
struct RecordingScreens : RewardScreens {
    std::vector<std::string> calls;
    void OpenSpinPopup(std::function<void()>, PrizeShower) override { calls.push_back("spin"); }
    void OpenChestPopup(bool full, std::function<void()>) override {
        // The flag goes into the recorded word, so a full and a partly filled chest stay
        // distinguishable in the list.
        calls.push_back(full ? "chest full" : "chest");
    }
    void OpenRewardPopup(const std::vector<std::shared_ptr<ConfigItemShopData>>&, bool,
                         RewardPopupCompletion) override {
        calls.push_back("reward");
    }
    void OpenShopPopup() override { calls.push_back("shop"); }
};

// Needs a loaded menu: the result is used without a null check by the tests below.
StarChestButton* Chest(MenuManager* m) {
    return m->btnChest->gameObject()->GetComponent<StarChestButton>();
}
} // namespace

using Menu = MenuTest;

TEST_F(Menu, BringsItsPartsInOneAfterAnotherWithTheLevelAndCoins) {
    Config::SetCoin(320);
    // Written before Register(), because the saved state is read there; a later write would leave
    // the label on the old level.
    eng::Store::Current().SetInt("CURR_LEVEL", 5);
    Register();
    Load("Menu");
    MenuManager* m = MenuManager::instance;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->txtLevel->text, "Level:5");
    // One digit per part in the listed order, so "1111000" means settings, coins, shop and chest
    // are in while logo, level list and Play are still hidden. It reads each object's own flag, so
    // a hidden parent does not matter.
    auto shown = [&] {
        std::string s;
        for (auto* go :
             {m->btnSetting->gameObject(), m->coinGroup->gameObject(), m->btnShop->gameObject(),
              m->btnChest->gameObject(), m->logo, m->btnLevel->gameObject(), m->btnPlay->gameObject()})
            s += go->activeSelf() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(shown(), "0000000");
    // Times: settings and coins 0.1, shop and chest 0.3, logo 0.45, level list 0.5, Play 0.75.
    const std::pair<double, const char*> steps[] = {{0.05, "0000000"}, {0.15, "1100000"}, {0.35, "1111000"},
                                                    {0.47, "1111100"}, {0.55, "1111110"}, {0.8, "1111111"}};
    // The table holds absolute times and Advance takes a difference: going from 0.15 to 0.35
    // advances 0.2 s. Load has already run one frame, so the scene may be 1/60 s ahead of t; 0.47
    // then means about 0.487, still before the level list's 0.5.
    double t = 0;
    for (auto [at, expected] : steps) {
        Advance(at - t);
        t = at;
        EXPECT_EQ(shown(), expected) << "at " << at << " s";
    }
    EXPECT_EQ(m->coinGroup->txtCoin->text, "320");
    // From 1 s the logo bobs up and down.
    float y0 = m->logo->GetComponent<eng::RectTransform>()->anchoredPosition.y;
    // y0 was read at 0.8 s, before the bobbing begins; this moves to 1.5 s, half a second into it.
    Advance(0.7);
    float y1 = m->logo->GetComponent<eng::RectTransform>()->anchoredPosition.y;
    EXPECT_LT(y1, y0 - 10);
}

TEST_F(Menu, PlayStartsThePlaySceneOnTheStoredLevelAndBlocksFurtherTouches) {
    eng::Store::Current().SetInt("CURR_LEVEL", 4);
    LoadMenu();
    MenuManager* m = MenuManager::instance;
    Tap(m->btnPlay);
    // The button acts only after its press animation, so the test steps single frames, for at most
    // one second, and stops at the first one with the lock up. A fixed wait could run past the
    // scene change and miss this state.
    for (int i = 0; i < 60 && !m->lockGroup->activeSelf(); ++i)
        engine->StepFrames(1);
    EXPECT_TRUE(m->lockGroup->activeSelf());
    EXPECT_EQ(Scene(), "Menu");
    EXPECT_FALSE(Config::isSelectLevel);
    StepUntilScene("Play");
    // StepUntilScene gives up silently after 600 frames, so the scene has to be checked here.
    ASSERT_EQ(Scene(), "Play");
    // Gives the new scene's objects time to start before the manager and its level are read.
    engine->StepFrames(2);
    ASSERT_NE(GamePlayManager::instance, nullptr);
    EXPECT_EQ(GamePlayManager::instance->level, 4);
}

TEST_F(Menu, EveryCoinChangeShowsTheBalanceAndRestartsTheBounceFromScaleOne) {
    LoadMenu();
    Menu_CoinGroup* coins = MenuManager::instance->coinGroup;
    eng::Transform* t = coins->txtCoin->transform();
    Config::SetCoin(150);
    // No frame has run since SetCoin: the text follows inside the call itself.
    EXPECT_EQ(coins->txtCoin->text, "150");
    float widest = 0;
    // Eight frames are about 0.13 s, within the first 0.2 s bounce. The largest distance from 1 is
    // kept because a single sample could fall where the scale passes through rest.
    for (int i = 0; i < 8; ++i) {
        engine->StepFrames(1);
        widest = std::max(widest, std::abs(t->localScale().x - 1));
    }
    EXPECT_GT(widest, 0.05f); // bouncing
    Config::SetCoin(200);
    EXPECT_EQ(coins->txtCoin->text, "200");
    // The second change lands in the middle of a bounce, yet the scale is exactly 1 before another
    // frame runs.
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f); // restarted from rest
    Advance(1.0);                             // three bounces of 0.2 s are over
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
    // After the menu has gone, a change reaches no display of it.
    Load("Play");
    // The pointers taken above belong to the unloaded menu and must not be read any more. What
    // counts is that the call completes and the balance still changes.
    Config::SetCoin(210);
    EXPECT_EQ(Config::currCoin, 210);
}

// A long balance shrinks to its box, and the box keeps clear of the coin and the "+" button.
TEST_F(Menu, ALongBalanceStaysClearOfTheCoinAndThePlusButton) {
    LoadMenu();
    Menu_CoinGroup* coins = MenuManager::instance->coinGroup;
    // The text's parent is the box that limits it; the text's own rectangle is not what is
    // measured.
    const eng::Rect box = eng::UI::ScreenRectOf(coins->txtCoin->transform()->parent()->gameObject());
    const eng::Rect icon = eng::UI::ScreenRectOf(coins->transform()->Find("icon")->gameObject());
    const eng::Rect plus = eng::UI::ScreenRectOf(coins->btnAddCoin->gameObject());
    // Screen pixels per layout unit, taken from one box measured both ways: 300 units drawn 150
    // pixels wide give 0.5, and the gap of 4 units asked for below is then 2 pixels.
    const float perUnit =
        box.w /
        coins->txtCoin->transform()->parent()->gameObject()->GetComponent<eng::RectTransform>()->rect().w;
    EXPECT_GE(box.x, icon.x + icon.w + 4 * perUnit) << "the balance runs into the coin";
    EXPECT_LE(box.x + box.w, plus.x - 4 * perUnit) << "the balance runs into the plus button";
    for (int balance : {5, 988815, 123456789}) {
        Config::SetCoin(balance);
        const eng::Text* t = coins->txtCoin;
        // Measured at the font size the label has after SetCoin, outline included, so the
        // shrinking must already have happened. Half a pixel is left for rounding.
        EXPECT_LE(FitText::WidthAt(t->text, t->fontSize, t->outline) * perUnit, box.w + 0.5f) << balance;
    }
}

TEST_F(Menu, ChestShopAndPlusOpenTheRewardScreens) {
    RecordingScreens screens;
    LoadMenu();
    // In place of the scene's own screens.
    RewardScreens::Register(&screens);
    MenuManager* m = MenuManager::instance;
    TapAndSettle(m->btnShop);
    TapAndSettle(m->coinGroup->btnAddCoin);
    Config::SetChestCountStar(Config::CHEST_STAR_MAX - 1);
    TapAndSettle(m->btnChest); // 14/15 opens nothing (it says why)
    Config::SetChestCountStar(Config::CHEST_STAR_MAX);
    Advance(0.3); // the button sees the full chest
    TapAndSettle(m->btnChest);
    // The recorder accepts the opening without paying, so all 15 stars are still there and the
    // next tap finds a full chest.
    EXPECT_EQ(Config::GetChestCountStar(), Config::CHEST_STAR_MAX) << "spent only when the chest pays";
    EXPECT_EQ(Chest(m)->txtChest->text, "15/15");
    TapAndSettle(m->btnChest); // an unpaid chest opens again
    // The whole list is compared, so a call made by the tap at 14 stars would show up as an extra
    // entry.
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"shop", "shop", "chest full", "chest full"}));
    // The recorder is a local object; it is taken out before it goes out of scope so that no
    // pointer to it stays registered.
    RewardScreens::Unregister(&screens);
}

// Below full a tap opens nothing and says how many stars the chest still needs.
TEST_F(Menu, ATapOnTheChestBelowFullSaysHowManyStarsAreStillNeeded) {
    RecordingScreens screens;
    // The number is the maximum of 15 minus the count: 15 - 12 = 3. The last case covers the
    // singular, "1 more star".
    for (auto [count, toast] : {std::pair{0, "Collect 15 more stars to open the chest!"},
                                std::pair{12, "Collect 3 more stars to open the chest!"},
                                std::pair{14, "Collect 1 more star to open the chest!"}}) {
        SCOPED_TRACE(count);
        // Set before the menu is loaded, so each round's button starts from its own count.
        Config::SetChestCountStar(count);
        LoadMenu();
        RewardScreens::Register(&screens);
        // The count is compared with its value just before the tap, so toasts from earlier rounds
        // or from loading do not matter.
        const int before = eng::NamedValues::Read("ui.toasts")["count"];
        TapAndSettle(MenuManager::instance->btnChest);
        const nlohmann::json toasts = eng::NamedValues::Read("ui.toasts");
        EXPECT_EQ(toasts["count"], before + 1);
        EXPECT_EQ(toasts["last"].back(), toast);
        RewardScreens::Unregister(&screens);
    }
    // One recorder serves all three rounds, so this covers every tap made above.
    EXPECT_TRUE(screens.calls.empty()) << "no chest opened";
}

TEST_F(Menu, TheChestButtonShowsTheStarsCollectedTowardTheChest) {
    Config::SetChestCountStar(9);
    LoadMenu();
    MenuManager* m = MenuManager::instance;
    EXPECT_EQ(Chest(m)->txtChest->text, "9/15");
    // The fill is the collected share: 9 / 15 = 0.6.
    EXPECT_FLOAT_EQ(Chest(m)->imgChest->fillAmount, 0.6f);
}

TEST_F(Menu, TheChestProgressFollowsTheStoredCountWhileTheMenuIsOpen) {
    Config::SetChestCountStar(15);
    LoadMenu();
    MenuManager* m = MenuManager::instance;
    EXPECT_EQ(Chest(m)->txtChest->text, "15/15");
    Config::SetChestCountStar(0); // the chest was opened
    // Unlike the coin text, the chest button is given some running time to notice a changed count.
    Advance(0.3);
    EXPECT_EQ(Chest(m)->txtChest->text, "0/15");
    EXPECT_FLOAT_EQ(Chest(m)->imgChest->fillAmount, 0.0f);
}

TEST_F(Menu, OnlyAFullChestBreathesOnceTheMenuIsIn) {
    for (int count : {Config::CHEST_STAR_MAX - 1, Config::CHEST_STAR_MAX}) {
        Config::SetChestCountStar(count);
        LoadMenu();
        MenuManager* m = MenuManager::instance;
        const bool full = count == Config::CHEST_STAR_MAX;
        // Both start outside the expected scales, so the first sample replaces them.
        float smallest = 10, largest = 0;
        // Twenty samples 0.05 s apart watch one second of the button.
        for (int i = 0; i < 20; ++i) {
            Advance(0.05);
            const float s = m->btnChest->transform()->localScale().x;
            smallest = std::min(smallest, s);
            largest = std::max(largest, s);
        }
        if (full) {
            EXPECT_GT(largest - smallest, 0.05f) << "a full chest breathes";
            EXPECT_LE(largest, 1.1f + 1e-3f);
        } else {
            // With both extremes at 1, the scale was at rest in every sample.
            EXPECT_FLOAT_EQ(largest, 1.0f);
            EXPECT_FLOAT_EQ(smallest, 1.0f);
        }
    }
}

// The level list: open, current and locked cells, stars, the total, picking and closing.
#include "engine/ui/image.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/text.h"
#include "menu/BasicGridAdapter.h"
#include "menu/ItemLevel.h"
#include "menu/LevelPopup.h"
#include "menu/MenuManager.h"
#include "menu_fixture.h"
#include "play/GamePlayManager.h"
#include "scenes/MenuPopups.h"
#include "ui/TalUIButton.h"

using menutest::FakeAds;
using menutest::MenuTest;

// Checks the level list as it is filled from the saved current level and star records, and what
// picking or closing it does. OpenList must run after those records are stored, since the cells
// take their look from them; it waits for the panel and keeps the grid, through which Cell reaches
// a level's view. The pick tests run once with an interstitial advert and once without. The last
// two tests show that closing depends on the game state: START is left alone, while PAUSE becomes
// PLAYING.
class LevelList : public MenuTest {
protected:
    void OpenList() {
        LoadMenu();
        MenuManager::instance->OpenPopupLevel();
        Advance(0.8); // panel in, close button in, rows filled
        grid = eng::GameObject::Find("Grid")->GetComponent<eng::RecyclingGrid>();
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->itemCount(), BasicGridAdapter::LEVEL_COUNT);
    }
    ItemLevel* Cell(int level) {
        // Levels count from 1 and grid indexes from 0, so level 5 is index 4. The grid keeps cells
        // for only part of its rows, hence the null check.
        eng::GameObject* cell = grid->CellForIndex(level - 1);
        if (!cell) return nullptr;
        return cell->transform()->Find(ITEM_LEVEL_VIEW)->gameObject()->GetComponent<ItemLevel>();
    }
    static int LitStars(const ItemLevel* item) {
        int n = 0;
        // The comparison adds 1 for a lit star and 0 for any other sprite.
        for (auto* s : item->listStars)
            n += s->sprite == item->spriteStar_On;
        return n;
    }
    eng::RecyclingGrid* grid = nullptr;
};

TEST_F(LevelList, WithLevel5CurrentCellsBeforeAreOpenWithStarsItIsOpenWithoutAndLaterOnesAreLocked) {
    eng::Store::Current().SetInt("CURR_LEVEL", 5);
    Config::SetLevelStar(1, 3);
    Config::SetLevelStar(2, 1);
    Config::SetLevelStar(3, 2);
    Config::SetLevelStar(5, 2); // a replay record on the current level shows no stars
    OpenList();
    struct Case {
        int level;
        bool open;
        int stars;
    };
    // The cases surround the current level, 5. Level 4 has no record and is open with no stars, 5
    // hides its stored 2, and 6 is the first locked one.
    for (Case c : {Case{1, true, 3}, Case{2, true, 1}, Case{3, true, 2}, Case{4, true, 0}, Case{5, true, 0},
                   Case{6, false, 0}, Case{12, false, 0}}) {
        ItemLevel* item = Cell(c.level);
        ASSERT_NE(item, nullptr) << c.level;
        EXPECT_EQ(item->btnLevel->Interactable(), c.open) << c.level;
        EXPECT_EQ(item->iconLock->gameObject()->activeSelf(), !c.open) << c.level;
        EXPECT_EQ(item->txtLevel->gameObject()->activeSelf(), c.open) << c.level;
        // Checked for locked levels too: the number is filled in even while its label is hidden.
        EXPECT_EQ(item->txtLevel->text, std::to_string(c.level));
        EXPECT_EQ(LitStars(item), c.stars) << c.level;
    }
    EXPECT_EQ(Cell(5)->BG->sprite, Cell(5)->sprite_CurrentBG);
    EXPECT_EQ(Cell(6)->BG->sprite, Cell(6)->sprite_LockBG);
    // A locked cell takes no tap.
    TapAndSettle(Cell(6)->btnLevel);
    EXPECT_FALSE(LevelPopup::instance->lockGroup->activeSelf());
    EXPECT_EQ(Scene(), "Menu");
}

TEST_F(LevelList, AStoredFourStarsShowsThreeAndTheCellKeepsThree) {
    eng::Store::Current().SetInt("CURR_LEVEL", 5);
    OpenList();
    ItemLevel* item = Cell(2);
    // Handing the cell its data directly bypasses the store, so this tests the cell's own limit of
    // three, both in what it shows and in what it keeps.
    item->SetInitItemLevel(InfoLevel{2, 4});
    EXPECT_EQ(LitStars(item), 3);
    EXPECT_EQ(item->infoLevel.star, 3);
}

TEST_F(LevelList, TheCounterReadsTheStarsEarnedOutOf3000) {
    eng::Store::Current().SetInt("CURR_LEVEL", 7);
    for (auto [level, stars] : {std::pair{1, 3}, {2, 3}, {3, 2}, {4, 3}, {5, 1}})
        Config::SetLevelStar(level, stars);
    OpenList();
    // 3 + 3 + 2 + 3 + 1 = 12, out of 1000 levels with three stars each.
    EXPECT_EQ(LevelPopup::instance->txtCounStar->text, "12/3000");
}

TEST_F(LevelList, ScrollingReachesTheLastLevelWithFewCellsAlive) {
    OpenList();
    // Index 999 is level 1000. The bound on live cells below shows that cells are reused and not
    // made once per level.
    grid->ScrollToIndex(999);
    engine->StepFrames(2);
    EXPECT_NE(grid->CellForIndex(999), nullptr);
    EXPECT_LT(grid->cellCount(), 60);
}

struct PickCase {
    bool interstitial;
};
class LevelPick : public LevelList, public ::testing::WithParamInterface<PickCase> {};

TEST_P(LevelPick, PickingAnOpenLevelPlaysItOnceThePanelHasHiddenAndTheAdvertIsClosed) {
    FakeAds ads;
    ads.interstitial = GetParam().interstitial;
    AdsGateway::Register(&ads);
    eng::Store::Current().SetInt("CURR_LEVEL", 5);
    OpenList();
    Tap(Cell(3)->btnLevel);
    Advance(0.3);
    // The lock goes up as soon as a level is picked, while the panel is still hiding, and the
    // chosen action is remembered until it has gone.
    EXPECT_TRUE(LevelPopup::instance->lockGroup->activeSelf());
    EXPECT_EQ(LevelPopup::instance->typeAction, LevelPopup::LEVELPOPUP_ACTION_TYPE::SelectLevel);
    Advance(1.0); // the panel has hidden
    EXPECT_EQ(ads.shows, GetParam().interstitial ? 1 : 0);
    if (GetParam().interstitial) {
        EXPECT_EQ(Scene(), "Menu"); // the advert is on screen
        // While the advert is up, the choice waits in Config; closing the advert is what lets the
        // play scene load.
        EXPECT_TRUE(Config::isSelectLevel);
        EXPECT_EQ(Config::currSelectLevel, 3);
        ads.Close();
        engine->StepFrames(3);
    }
    EXPECT_EQ(Scene(), "Play");
    ASSERT_NE(GamePlayManager::instance, nullptr);
    // The picked level is played, not the current one, which is 5.
    EXPECT_EQ(GamePlayManager::instance->level, 3);
}

INSTANTIATE_TEST_SUITE_P(Interstitial, LevelPick, ::testing::Values(PickCase{false}, PickCase{true}));

TEST_F(LevelList, ClosingInTheMenuOnlyClosesTheList) {
    OpenList();
    Config::gameState = Config::GAME_STATE::START;
    TapAndSettle(LevelPopup::instance->btnClose, 1.2);
    EXPECT_FALSE(LevelPopup::instance->gameObject()->activeSelf());
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::START);
    EXPECT_EQ(Scene(), "Menu");
}

TEST_F(LevelList, ClosingTheListOverAPausedGameResumesIt) {
    Register();
    Config::SetTut_1_Finished();
    eng::Store::Current().SetInt("CURR_LEVEL", 3);
    Load("Play");
    // Waits at most 600 frames for play to begin; the ASSERT after the loop catches a game that
    // never got there.
    for (int i = 0; i < 600 && Config::gameState != Config::GAME_STATE::PLAYING; ++i)
        engine->StepFrames(1);
    ASSERT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    LevelPopup* list = nullptr;
    {
        eng::ConstructionScope scope;
        list = BuildLevelPopup(eng::GameObject::Find("Canvas")->transform());
    }
    engine->StepFrames(1);
    // The pause is set by hand before the list is shown, because closing the list resumes play
    // from this state.
    Config::gameState = Config::GAME_STATE::PAUSE;
    list->ShowLevelPopup();
    Advance(0.8);
    TapAndSettle(list->btnClose, 1.2);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    EXPECT_FALSE(list->gameObject()->activeSelf());
}

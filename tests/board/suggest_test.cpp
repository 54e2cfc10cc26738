#include "board_fixture.h"

// The hint search on boards of one floor; `covered` marks tiles whose touch is off.
class SuggestTest : public BoardTest {
protected:
    void Board(const std::vector<int>& kinds) {
        StartPlaying(Level({Row(static_cast<int>(kinds.size()), -9)}, {1, 2, 3, 4, 5, 6, 7, 8}));
        SetKinds(kinds);
    }
    ItemTile* Tile(int i) { return TileAt(0, -9 + i, 0); }
    void Cover(std::initializer_list<int> idx) {
        for (int i : idx)
            Tile(i)->SetTouch_Avaiable(false);
    }
    // Sends tiles to the bar and lets them land.
    void ToBar(std::initializer_list<int> idx) {
        for (int i : idx)
            Tile(i)->SetItemTileSuggest();
        Advance(0.4);
    }
    std::vector<ItemTile*> Search() {
        board->listSuggest_ItemTiles = board->BoardTiles();
        board->Split_ListSuggest_ItemTiles();
        return board->AI_Suggest();
    }
    std::vector<ItemTile*> Expect(std::initializer_list<int> idx) {
        std::vector<ItemTile*> out;
        for (int i : idx)
            out.push_back(Tile(i));
        return out;
    }
};

TEST_F(SuggestTest, EmptyBarTakesTheUncoveredTripleAndItScores) {
    Board({1, 1, 2, 1, 3, 3});
    Cover({4, 5});
    // Maps walk the board backwards: the kind's list starts with its last tile.
    EXPECT_EQ(Search(), Expect({3, 1, 0}));
    gpm->starGroup->score = 50;
    board->SetSuggest();
    Advance(0.6);
    EXPECT_TRUE(board->listItemSlots.empty());
    EXPECT_FLOAT_EQ(gpm->starGroup->score, 53);
}

TEST_F(SuggestTest, OneInTheBarIsCompletedByTwoUncovered) {
    Board({1, 1, 1, 2, 2, 2});
    ToBar({0});
    EXPECT_EQ(Search(), Expect({2, 1}));
}

TEST_F(SuggestTest, TheWalkEndsAtTheSecondOfAPairAndGoesOnToAFreshTriple) {
    Board({1, 1, 2, 1, 3, 3, 3, 2, 2});
    ToBar({0, 1, 2});
    Cover({3});
    // Bar 1 1 2: the walk stops at the second 1 and never looks at 2; B = 3 gives the triple of 3s.
    EXPECT_EQ(Search(), Expect({6, 5, 4}));
}

TEST_F(SuggestTest, WithoutUncoveredTriplesCoveredOnesCount) {
    Board({1, 1, 1, 2, 2, 2});
    Cover({0, 1, 2, 3, 4, 5});
    EXPECT_EQ(Search(), Expect({5, 4, 3})); // kinds in the order the backward walk meets them
}

TEST_F(SuggestTest, FiveInTheBarReachesForTheFirstTwoInBoardOrder) {
    Board({1, 2, 3, 4, 5, 1, 1, 6, 7, 8, 2, 2});
    ToBar({0, 1, 2, 3, 4});
    Cover({5, 6, 10, 11});
    EXPECT_EQ(Search(), Expect({5, 6}));
}

TEST_F(SuggestTest, SixInTheBarWithAPairTakesOneUncoveredOrElseTheFirstCovered) {
    Board({3, 3, 4, 5, 6, 7, 3, 3, 8});
    ToBar({0, 1, 2, 3, 4, 5});
    EXPECT_EQ(Search(), Expect({7})); // uncovered: the last in board order comes first in the map
    Cover({6, 7});
    EXPECT_EQ(Search(), Expect({6}));
}

TEST_F(SuggestTest, SixInTheBarExaminesEachKindOnceForItsPair) {
    eng::LogCapture log;
    Board({3, 4, 4, 5, 6, 7, 4, 8, 8});
    ToBar({0, 1, 2, 3, 4, 5});
    Cover({6});
    EXPECT_EQ(Search(), Expect({6}));
    EXPECT_TRUE(log.Contains("Tim 1 item mo cho xuong"));
    EXPECT_TRUE(log.Contains("itemData:ITEM_4"));
}

TEST_F(SuggestTest, NothingFoundSendsNothingAndSpendsNothing) {
    Board({1, 2, 3, 4, 5, 6});
    ToBar({0, 1, 2, 3, 4});
    Config::SetCount_ItemHelp(Config::ITEMHELP_TYPE::SUGGEST, 2);
    EXPECT_FALSE(board->CheckSuggestAvaiable());
    board->SetSuggest();
    Advance(0.5);
    EXPECT_EQ(Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::SUGGEST), 2);
    EXPECT_EQ(board->listItemSlots.size(), 5u);
}

TEST_F(SuggestTest, TheHintSendsItsTiles01sApartAndSpendsOne) {
    Board({1, 1, 1, 2, 2, 2});
    Config::SetCount_ItemHelp(Config::ITEMHELP_TYPE::SUGGEST, 2);
    board->SetSuggest();
    EXPECT_EQ(Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::SUGGEST), 1);
    EXPECT_TRUE(board->listItemSlots.empty());
    Advance(0.04);
    EXPECT_EQ(board->listItemSlots.size(), 1u);
    Advance(0.1);
    EXPECT_EQ(board->listItemSlots.size(), 2u);
}

TEST_F(SuggestTest, ATileTappedWhileTheHintIsUnderWayIsNotSentTwice) {
    Board({1, 1, 1, 2, 2, 2});
    std::vector<ItemTile*> chosen = Search();
    ASSERT_EQ(chosen.size(), 3u);
    board->SetSuggest();
    Advance(0.05);
    chosen[2]->SetTouchItemTile(); // the player takes the hint's third tile before the hint does
    Advance(1.0);
    EXPECT_TRUE(board->listItemSlots.empty()) << "the three matched and left no entry behind";
}

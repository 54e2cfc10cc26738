/*
 * Starts levels and checks what comes out of them: tile records in listItemTileDatas, the kinds
 * dealt to those records, the floors' entrance and the moment play begins. The level's cells are
 * read into records first, and the live tiles on the board correspond to them. Later tests cover
 * the extra tiles of level one, input that must stop a level from starting, and the templates
 * levels are instantiated from. Several tests set Config or the random seed before the start,
 * because the start reads them.
 */
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "board_fixture.h"

TEST_F(BoardTest, ThreeFloorsNumberTheirTilesFloorByFloor) {
    Start(Level({Row(12), Row(9), Row(6)}, {1, 2, 3}));
    const auto& records = board->listItemTileDatas;
    ASSERT_EQ(records.size(), 27u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].indexOnMap, static_cast<int>(i) + 1);
        // Floors begin at records 0, 12 and 12 + 9 = 21. indexOnMap counts from one across floors,
        // so record 12, the first of floor 1, has index 13.
        EXPECT_EQ(records[i].floorIndex, i < 12 ? 0 : i < 21 ? 1 : 2);
    }
    EXPECT_EQ(Tiles().size(), 27u);
    EXPECT_FALSE(board->tileMapGroup->activeSelf());
}

TEST_F(BoardTest, ReadingGoesBottomRowUpAndLeftToRight) {
    // The cells are listed top row first and out of order, so the expected order can only come
    // from the reading: y decides first, then x.
    Start(Level({Cells({{1, 1}, {-1, -1}, {0, -1}})}, {1}));
    const auto& r = board->listItemTileDatas;
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].posTile, (Vector2Int{-1, -1}));
    EXPECT_EQ(r[1].posTile, (Vector2Int{0, -1}));
    EXPECT_EQ(r[2].posTile, (Vector2Int{1, 1}));
}

struct TripleCase {
    int tiles, kinds;
    std::vector<int> triplesSorted; // triples per kind that appears, descending
};

class KindDealing : public BoardTest, public ::testing::WithParamInterface<TripleCase> {};

TEST_P(KindDealing, EveryKindComesInThreesSpreadEvenly) {
    const TripleCase c = GetParam();
    std::vector<int> kinds;
    for (int k = 1; k <= c.kinds; ++k)
        kinds.push_back(k);
    Start(Level({Row(c.tiles)}, kinds));
    std::map<int, int> count;
    for (auto& r : board->listItemTileDatas)
        ++count[static_cast<int>(r.itemData->itemType)];
    // The map holds only kinds that were dealt. Six tiles with five kinds on offer make two
    // triples, so the list is {1, 1} with no zeros for the other three.
    std::vector<int> triples;
    for (auto& [k, n] : count) {
        EXPECT_EQ(n % 3, 0);
        triples.push_back(n / 3);
    }
    // Sorting through reverse iterators gives descending order, as triplesSorted is written; which
    // kind gets the extra triple is left open.
    std::sort(triples.rbegin(), triples.rend());
    EXPECT_EQ(triples, c.triplesSorted);
}

// 27 tiles are nine triples; over four kinds that is two each with one left over, hence {3, 2, 2,
// 2}.
INSTANTIATE_TEST_SUITE_P(Counts, KindDealing,
                         ::testing::Values(TripleCase{27, 4, {3, 2, 2, 2}}, TripleCase{6, 5, {1, 1}},
                                           TripleCase{9, 3, {1, 1, 1}}, TripleCase{18, 2, {3, 3}}),
                         [](const auto& i) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique, as in 27Tiles4Kinds.
                             return std::to_string(i.param.tiles) + "Tiles" + std::to_string(i.param.kinds) +
                                    "Kinds";
                         });

TEST_F(BoardTest, FiveFloorsComeFromFourSidesAndTheFifthRepeatsTheFirst) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        eng::Random::InitState(seed);
        GameLevelManager m;
        // No level is loaded: the five floors are empty entries, enough for the directions to be
        // drawn.
        m.listFloors.resize(5);
        m.InitListMoveType();
        const auto& d = Config::listStartMoveType;
        // The list is shared through Config and outlives each manager, so a size of five on every
        // round also shows that a new draw replaces the old one.
        ASSERT_EQ(d.size(), 5u);
        EXPECT_EQ(std::set<Config::START_MOVE_TYPE>(d.begin(), d.begin() + 4).size(), 4u);
        EXPECT_EQ(d[4], d[0]);
    }
}

TEST_F(BoardTest, TilesLandAndPlayStartsAfterTheLastFloor) {
    Start(Level({Row(3), Row(3)}, {1, 2}));
    ItemTile* t = Tiles().back();
    EXPECT_EQ(t->itemTileState, Config::ITEMTILE_STATE::START_TO_FLOOR);
    Advance(1.0);
    EXPECT_EQ(t->itemTileState, Config::ITEMTILE_STATE::START_TO_FLOOR); // floor 1 lands at 1.04 s
    Advance(0.06);
    EXPECT_EQ(t->itemTileState, Config::ITEMTILE_STATE::FLOOR);
    EXPECT_EQ(t->transform()->localPosition(), (eng::Vec3{ItemTile::TILE_SIZE * 2, 0, 800 - 6}));
    EXPECT_EQ(t->bg->sortingLayerName, "Floor2");
    EXPECT_EQ(t->bg->sortingOrder, 402);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::START);
    // The steps add up to 1.14 s, just past the 1.13 s start of play. The tile had already landed
    // by 1.06 s while the state was still START.
    Advance(0.08); // 0.04 * 2 + 1.05 = 1.13 s
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
}

TEST_F(BoardTest, LevelOneAddsThreeGuidedTilesOfOneKindOnFloorOne) {
    // The rows at y = -2 and y = 2 leave y = 0 free for the three added tiles, which bring six
    // records to nine.
    Start(Level({Row(3, 0, -2), Row(3, 0, 2)}, {1, 2, 3}), 1);
    auto& r = board->listItemTileDatas;
    ASSERT_EQ(r.size(), 9u);
    const Vector2Int cells[3] = {{0, 0}, {-1, 0}, {-2, 0}};
    for (int k = 0; k < 3; ++k) {
        // Indices from 100 keep the added tiles apart from the running numbers, which end at 6
        // here.
        EXPECT_EQ(r[6 + k].indexOnMap, 100 + k);
        EXPECT_EQ(r[6 + k].floorIndex, 1);
        EXPECT_EQ(r[6 + k].posTile, cells[k]);
        EXPECT_EQ(r[6 + k].itemData, r[6].itemData);
    }
    ASSERT_EQ(board->listItemTile_Tutorials.size(), 3u);
    EXPECT_TRUE(board->listItemTile_Tutorials[0]->isTileTutorial);
    EXPECT_EQ(board->listItemTile_Tutorials[0]->bg->sortingLayerName, "Tut");
    EXPECT_EQ(board->slotBG->GetComponent<eng::SpriteRenderer>()->sortingLayerName, "TutUI");
}

TEST_F(BoardTest, LevelOneAfterItsTutorialHasOrdinaryExtraTiles) {
    // Must come before Start, which decides there whether the extra tiles are guided.
    Config::SetTut_1_Finished();
    Start(Level({Row(3, 0, -2), Row(3, 0, 2)}, {1, 2, 3}), 1);
    EXPECT_EQ(board->listItemTileDatas.size(), 9u);
    EXPECT_TRUE(board->listItemTile_Tutorials.empty());
    // The level's own floor 1 row covers x = 0 to 2 at y = 2, so a tile at (-1, 0) can only be one
    // of the extras.
    EXPECT_EQ(TileAt(1, -1, 0)->bg->sortingLayerName, "Floor2");
}

TEST_F(BoardTest, A28CellLevelStopsWithTheErrorLineAndNoTiles) {
    // The capture has to exist before Start, since the error is logged during it.
    eng::LogCapture log;
    Start(Level({Row(28)}, {1, 2}));
    EXPECT_TRUE(log.Contains("Số phần tử phải là x3: 28"));
    EXPECT_TRUE(Tiles().empty());
    // Three seconds is far longer than a normal entrance, so a state still at START means play is
    // not coming.
    Advance(3.0);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::START);
}

TEST_F(BoardTest, AMalformedLevelFileIsReportedAndDoesNotStart) {
    std::string dir = ::testing::TempDir() + "/bad_levels";
    std::string cmd = "mkdir -p " + dir + "/NewLevel && echo '{ not json' > " + dir + "/NewLevel/Level7.tmj";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    eng::LogCapture log;
    eng::GameObject* root = BuildLevelTemplate(7, nullptr, dir);
    ASSERT_NE(root, nullptr);
    // The root object is still returned for a bad file; the absent manager is what marks the
    // failure.
    EXPECT_EQ(root->GetComponent<GameLevelManager>(), nullptr);
    bool reported = false;
    for (auto& l : log.lines())
        reported |= l.level == eng::LogLevel::Error && l.text.find("Level7.tmj") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(BoardTest, EveryShippedLevelTemplateIsRegistered) {
    RegisterLevelTemplates();
    EXPECT_TRUE(eng::Assets::HasTemplate("NewLevel/Level1"));
    EXPECT_TRUE(eng::Assets::HasTemplate("NewLevel/Level1000"));
    eng::GameObject* root = eng::Assets::Instantiate("NewLevel/Level12");
    ASSERT_NE(root, nullptr);
    auto* m = root->GetComponent<GameLevelManager>();
    ASSERT_NE(m, nullptr);
    // Each floor needs its own tile map, so the two lists must have equal length.
    EXPECT_EQ(m->listFloors.size(), m->listTileMaps.size());
    EXPECT_FALSE(m->listItemDataOnMaps.empty());
}

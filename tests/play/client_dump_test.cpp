// What an outside client reads of the board in the dump: the bar in order, the undo order, the guided
// tiles, and tile ids that stay the same from the board to the bar.
#include <algorithm>
#include <set>

#include "board/ItemTileSlot.h"
#include "play_scene_fixture.h"

namespace {

// The dump entries of every tile, by id.
std::map<int, nlohmann::json> TilesById(const nlohmann::json& dump) {
    std::map<int, nlohmann::json> tiles;
    for (const auto& o : dump["objects"])
        if (o.contains("tileId")) tiles[o["tileId"].get<int>()] = o;
    return tiles;
}

} // namespace

class ClientDumpTest : public PlaySceneTest {
protected:
    // Two touchable tiles of different kinds.
    std::pair<ItemTile*, ItemTile*> TwoKinds() {
        std::vector<ItemTile*> open;
        for (ItemTile* t : board->BoardTiles())
            if (t->itemTileState == Config::ITEMTILE_STATE::FLOOR && t->GetTouch_Avaiable())
                open.push_back(t);
        for (ItemTile* a : open)
            for (ItemTile* b : open)
                if (a->itemData != b->itemData) return {a, b};
        return {nullptr, nullptr};
    }
};

TEST_F(ClientDumpTest, TheBarAndTheUndoOrderListTileIdsThatSurviveTheFlight) {
    LoadPlaying(6);
    auto [first, second] = TwoKinds();
    ASSERT_TRUE(first && second);
    const int firstId = first->indexShowTile, secondId = second->indexShowTile;
    auto before = TilesById(eng::Harness::Dump());
    ASSERT_EQ(before.at(firstId)["tileState"], "FLOOR");

    Tap(first);
    Advance(0.7);
    Tap(second);
    Advance(0.7);
    nlohmann::json dump = eng::Harness::Dump();
    const nlohmann::json& bar = dump["values"]["play.bar"];
    ASSERT_EQ(bar.size(), 2u);
    std::set<int> ids;
    for (std::size_t i = 0; i < bar.size(); ++i) {
        EXPECT_EQ(bar[i]["slot"], i);
        const ItemTile* tile = board->listItemSlots[i]->itemTile;
        EXPECT_EQ(bar[i]["tileId"], tile->indexShowTile);
        EXPECT_EQ(bar[i]["kind"], static_cast<int>(tile->itemData->itemType));
        ids.insert(bar[i]["tileId"].get<int>());
    }
    EXPECT_EQ(ids, (std::set<int>{firstId, secondId}));
    EXPECT_EQ(dump["values"]["play.undoOrder"], nlohmann::json({firstId, secondId}));

    // In the bar the tile has another path, the same id, name and kind.
    auto after = TilesById(dump);
    for (int id : {firstId, secondId}) {
        EXPECT_NE(after.at(id)["path"], before.at(id)["path"]);
        EXPECT_EQ(after.at(id)["name"], before.at(id)["name"]);
        EXPECT_EQ(after.at(id)["itemType"], before.at(id)["itemType"]);
        EXPECT_NE(after.at(id)["tileState"], "FLOOR");
    }

    board->SetUndo();
    Advance(0.7);
    dump = eng::Harness::Dump();
    EXPECT_EQ(dump["values"]["play.undoOrder"], nlohmann::json({firstId}));
    EXPECT_EQ(TilesById(dump).at(secondId)["tileState"], "FLOOR");
    EXPECT_EQ(TilesById(dump).at(secondId)["path"], before.at(secondId)["path"]);
}

TEST_F(ClientDumpTest, TheFirstLevelsGuideMarksTheTilesItPointsAt) {
    eng::Store::Current().DeleteKey("tut_1"); // the first level's guide not yet done
    LoadPlaying(1);
    nlohmann::json dump = eng::Harness::Dump();
    const nlohmann::json& guided = dump["values"]["play.guidedTiles"];
    ASSERT_EQ(guided.size(), 3u);
    auto tiles = TilesById(dump);
    int marked = 0;
    for (const auto& [id, entry] : tiles) {
        bool listed = std::find(guided.begin(), guided.end(), id) != guided.end();
        EXPECT_EQ(entry["guided"], listed) << "tile " << id;
        marked += listed;
    }
    EXPECT_EQ(marked, 3);

    // A guided tile taken leaves the list; the bar shows it.
    ItemTile* tile = nullptr;
    for (ItemTile* t : board->BoardTiles())
        if (t->indexShowTile == guided[0].get<int>()) tile = t;
    ASSERT_NE(tile, nullptr);
    Tap(tile);
    Advance(0.7);
    dump = eng::Harness::Dump();
    EXPECT_EQ(dump["values"]["play.guidedTiles"].size(), 2u);
    EXPECT_EQ(dump["values"]["play.bar"][0]["tileId"], tile->indexShowTile);
}

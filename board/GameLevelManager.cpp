// Board controller: creation, reading the painted cells, dealing the kinds and the board's entrance.
#include "board/GameLevelManager.h"

#include <algorithm>
#include <map>
#include <string>

#include "board/BoardHost.h"
#include "board/BoardTemplates.h"
#include "board/DealRecord.h"
#include "board/FairDeal.h"
#include "board/ItemTile.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/sprite_renderer.h"
#include "engine/tilemap.h"
#include "engine/tween.h"
#include "menu/SoundManager.h"

// Thread-local, so boards run on different threads each have their own current controller.
thread_local eng::Current<GameLevelManager> GameLevelManager::instance;

namespace {
const char* kLog = "board";

std::string VecText(eng::Vec3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}
} // namespace

// The first controller to claim the instance keeps it; a later one destroys itself, which is why
// Start checks IsDestroyed before it deals.
void GameLevelManager::Awake() {
    if (!instance.ClaimIfFree(this)) {
        eng::Destroy(this);
        return;
    }
    if (slotParentTranform) slotParentTranform->SetLocalPosition({-0.2f, 0.3f, 0});
}

void GameLevelManager::OnDestroy() {
    instance.Release(this);
}

eng::SpriteRenderer* GameLevelManager::SlotBGRenderer() const {
    return slotBG ? slotBG->GetComponent<eng::SpriteRenderer>() : nullptr;
}

// Only pos.y moves the bar, x being fixed at 0. The parent is moved rather than slotBG, so the
// local slide in ShowSlotBG ends at this height. The position is stored even when there is no bar.
void GameLevelManager::InitSlotPosition(eng::Vec3 pos) {
    posSlotBG = pos;
    eng::Log::Info(kLog, "InitSlotPosition " + VecText(pos));
    if (!slotBG || !slotBG->transform()->parent()) return;
    eng::Transform* bar = slotBG->transform()->parent();
    bar->SetPosition({0, pos.y, 0});
    eng::Log::Info(kLog, "InitSlotPosition -> " + VecText(bar->position()));
}

// InitListMoveType takes its random draws before the deal takes its own from the same source, so
// swapping these calls would change the deal a seed gives.
void GameLevelManager::Start() {
    if (IsDestroyed()) return;
    if (slotBG) slotBG->SetActive(false);
    if (Config::CheckTutorial_1())
        if (auto* r = SlotBGRenderer()) r->sortingLayerName = "TutUI";
    InitListMoveType();
    ReadDataTileMap();
    StartCoroutine(ShowSlotBG());
}

// Always uses four random draws, whatever the number of floors. If the order comes out LEFT, TOP,
// RIGHT, BOTTOM, floors 4 and 5 take LEFT and TOP again.
void GameLevelManager::InitListMoveType() {
    using M = Config::START_MOVE_TYPE;
    Config::listStartMoveType.clear();
    std::vector<M> pool = {M::TOP, M::BOTTOM, M::RIGHT, M::LEFT};
    std::vector<M> order;
    for (int i = 0; i < 4; ++i) {
        int r = eng::Random::Range(0, static_cast<int>(pool.size()));
        order.push_back(pool[r]);
        pool.erase(pool.begin() + r);
    }
    for (std::size_t i = 0; i < listFloors.size(); ++i)
        Config::listStartMoveType.push_back(order[i % 4]);
}

// Makes the records in reading order: map by map, bottom row first, left to right. That order
// fixes the tile indices used by the model, the winning line and the deal record. A null map is
// skipped without renumbering the floors after it.
void GameLevelManager::ReadDataTileMap() {
    listItemTileDatas.clear();
    int counter = 0;
    for (std::size_t i = 0; i < listTileMaps.size(); ++i) {
        eng::Tilemap* map = listTileMaps[i];
        if (!map) continue;
        eng::BoundsInt b = map->cellBounds();
        for (int y = b.yMin; y < b.yMax; ++y)
            for (int x = b.xMin; x < b.xMax; ++x)
                if (map->HasTile(x, y)) {
                    // Counts on across the floors from 1, so indexOnMap is unique among the
                    // painted cells, while the record's own index starts at 0.
                    ++counter;
                    listItemTileDatas.emplace_back(static_cast<int>(i), counter, Vector2Int{x, y});
                }
    }
    // In a play test, finds the tallest column on any one map, measured from its lowest to its
    // highest painted cell with gaps included: cells at y -4 and 4 alone give 9.
    if (BoardHost::instance && BoardHost::instance->isPlayTest) {
        int height = 0;
        for (eng::Tilemap* map : listTileMaps) {
            if (!map) continue;
            eng::BoundsInt b = map->cellBounds();
            for (int x = b.xMin; x < b.xMax; ++x) {
                // Starts as an inverted range, so a column without tiles still has hi below lo and
                // is not measured.
                int lo = b.yMax, hi = b.yMin - 1;
                for (int y = b.yMin; y < b.yMax; ++y)
                    if (map->HasTile(x, y)) {
                        lo = std::min(lo, y);
                        hi = std::max(hi, y);
                    }
                if (hi >= lo) height = std::max(height, hi - lo + 1);
            }
        }
        eng::Log::Info(kLog, "heightheightheightheight" + std::to_string(height));
        // The bar is placed again after the board's scale and position change, because its height
        // is set in world units and a bar below this transform would have moved along.
        if (height >= 9) {
            transform()->SetLocalScale({1, 1, 1});
            transform()->SetLocalPosition({0, -0.5f, 0});
            InitSlotPosition({posSlotBG.x, posSlotBG.y, 0});
        }
    }
    if (tileMapGroup) tileMapGroup->SetActive(false);
    GenerateItemData();
}

// Settles the kind of every record, then has the tiles created. The order matters: the deal is
// drawn or repeated, checked for fairness, recorded, and only then extended by the first level's
// guide tiles. Both error returns leave before FloorGenerateItemTileDatas, so neither tiles nor
// the start of play follow.
void GameLevelManager::GenerateItemData() {
    const int n = static_cast<int>(listItemTileDatas.size());
    eng::Log::Info(kLog, "GenerateItemDataGenerateItemData:" + std::to_string(n));
    if (n % 3 != 0) {
        eng::Log::Error(kLog, "Số phần tử phải là x3: " + std::to_string(n));
        return;
    }
    // Also protects DrawDeal, which takes a remainder by the number of kinds; an empty board
    // passes, since it has no triple to deal.
    if (listItemDataOnMaps.empty() && n > 0) {
        eng::Log::Error(kLog, "the level lists no tile kinds; no tile is created");
        return;
    }
    dealWinningLine.clear();
    fairDealReport = {};
    // A deal handed over to be dealt again (to watch its line, or to try it once more) is not drawn.
    if (dealToRepeat && RepeatDeal(*this, *dealToRepeat)) {
        dealWinningLine = dealToRepeat->line;
    } else {
        // The first draw happens here because RedealWhileUnwinnable solves the deal already in the
        // records before it draws another.
        DrawDeal();
        // Deliberate addition: no deal that nobody could win (the setting "Always winnable deals").
        if (Config::GetFairDeals()) {
            fairDealReport = RedealWhileUnwinnable(*this);
            dealWinningLine = fairDealReport.line;
        }
    }
    dealAsDealt = RecordDeal(*this, BoardHost::instance ? BoardHost::instance->level : 0, dealWinningLine);
    if (BoardHost::instance && BoardHost::instance->level == 1 && !listItemDataOnMaps.empty()) {
        // Adds three tiles of one kind, so the total stays a multiple of three. They go at the end
        // to leave existing indices valid: with 9 records they become 9, 10 and 11. Inserting them
        // at the front of the line from last to first makes it begin 9, 10, 11.
        int r = eng::Random::Range(0, static_cast<int>(listItemDataOnMaps.size()));
        const ItemData* kind = listItemDataOnMaps[r];
        const Vector2Int cells[3] = {{0, 0}, {-1, 0}, {-2, 0}};
        // Uncovered from the start: tapped first, they leave the line winning.
        if (!dealWinningLine.empty())
            for (int k = 2; k >= 0; --k)
                dealWinningLine.insert(dealWinningLine.begin(),
                                       static_cast<int>(listItemTileDatas.size()) + k);
        for (int k = 0; k < 3; ++k) {
            listItemTileDatas.emplace_back(1, 100 + k, cells[k]);
            listItemTileDatas.back().itemData = kind;
        }
        listItemTile_Tutorials.clear();
    }
    FloorGenerateItemTileDatas();
}

// Can be called repeatedly, since it overwrites each record's itemData and leaves the level's kind
// list alone. It needs a record count divisible by three and, unless that is zero, at least one
// kind. With 12 records and kinds A, B, C the pool holds six A, three B and three C.
void GameLevelManager::DrawDeal() {
    std::vector<const ItemData*> copy = listItemDataOnMaps;
    std::vector<const ItemData*> order;
    for (std::size_t i = 0, count = copy.size(); i < count; ++i) {
        int r = eng::Random::Range(0, static_cast<int>(copy.size()));
        order.push_back(copy[r]);
        copy.erase(copy.begin() + r);
    }
    std::vector<const ItemData*> pool;
    const int n = static_cast<int>(listItemTileDatas.size());
    const int K = static_cast<int>(order.size());
    for (int t = 0; t < n / 3; ++t)
        for (int k = 0; k < 3; ++k)
            pool.push_back(order[t % K]);
    eng::Log::Info(kLog, "1111111111111111111:" + std::to_string(pool.size()));
    for (ItemTileData& record : listItemTileDatas) {
        // The pool starts with as many entries as there are records and loses one per record, so
        // it is never empty here and every triple is dealt in full.
        int r = eng::Random::Range(0, static_cast<int>(pool.size()));
        record.itemData = pool[r];
        pool.erase(pool.begin() + r);
    }
    eng::Log::Info(kLog, "222222222222:" + std::to_string(pool.size()));
}

// Checks every record's floor before creating anything, so a bad floor index cannot leave a
// half-made board.
void GameLevelManager::FloorGenerateItemTileDatas() {
    eng::Log::Info(kLog, "FloorGenerateItemTileDatasFloorGenerateItemTileDatas");
    for (const ItemTileData& record : listItemTileDatas)
        if (record.floorIndex < 0 || record.floorIndex >= static_cast<int>(listFloors.size()) ||
            !listFloors[record.floorIndex]) {
            eng::Log::Error(kLog, "tile " + std::to_string(record.indexOnMap) + " stands on floor " +
                                      std::to_string(record.floorIndex) +
                                      ", which the level lacks; no tile is created");
            return;
        }
    // Built from the final records, guide tiles included, and before any tile exists. Record i
    // becomes model tile i, and InitTile gets the same i; ModelTile depends on that match.
    boardModel = BoardModel(DealFromBoard(*this));
    const bool tutorial = Config::CheckTutorial_1();
    const std::size_t count = listItemTileDatas.size();
    for (std::size_t i = 0; i < count; ++i) {
        const ItemTileData& record = listItemTileDatas[i];
        eng::GameObject* object = itemTileTemplate.Instantiate(listFloors[record.floorIndex]);
        ItemTile* tile = object ? object->GetComponent<ItemTile>() : nullptr;
        if (!tile) {
            eng::Log::Error(kLog, "the tile template \"" + itemTileTemplate.path + "\" makes no ItemTile");
            return;
        }
        tile->InitTile(static_cast<int>(i), record.indexOnMap, record.floorIndex, record.posTile,
                       record.itemData);
        object->name = std::to_string(i);
        StartCoroutine(PlaySound_MoveBoardStart(record.floorIndex));
        // Picks the last three records, where GenerateItemData puts the guide tiles: of 12, those
        // at 9, 10 and 11.
        if (tutorial && i + 3 >= count) {
            listItemTile_Tutorials.push_back(tile->ref<ItemTile>());
            tile->SetItemTileTut();
        }
    }
    StartCoroutine(SetStartLevelGaME());
}

eng::Routine GameLevelManager::SetStartLevelGaME() {
    co_await eng::WaitForSeconds(static_cast<float>(listFloors.size()) * 0.04f + 1.05f);
    if (BoardHost::instance) BoardHost::instance->SetStartPlayingGame();
}

// Started once per tile, but sounds once per floor: the first routine to wake raises
// indexMoveBoardStart to its floor, and the others of that floor then fail the test. Floor 0
// sounds after 0.18 seconds, floor 2 after 0.58.
eng::Routine GameLevelManager::PlaySound_MoveBoardStart(int floorIndex) {
    co_await eng::WaitForSeconds(0.2f * floorIndex + 0.18f);
    if (floorIndex > indexMoveBoardStart) {
        eng::Log::Info(kLog,
                       "PlaySound_MoveBoardStartPlaySound_MoveBoardStartPlaySound_MoveBoardStartPlaySound_"
                       "MoveBoardStart");
        indexMoveBoardStart = floorIndex;
        if (SoundManager::instance) SoundManager::instance->PlaySound_ShowBoard();
    }
}

// The bar is put at local y -5 while still hidden, shown after half a second and slid to 0 in
// another half, so it rests about one second after the start.
eng::Routine GameLevelManager::ShowSlotBG() {
    if (!slotBG) co_return;
    eng::Vec3 p = slotBG->transform()->localPosition();
    slotBG->transform()->SetLocalPosition({p.x, -5, p.z});
    co_await eng::WaitForSeconds(0.5f);
    slotBG->SetActive(true);
    eng::DOLocalMoveY(slotBG->transform(), 0, 0.5f).SetEase(eng::Ease::OutQuart);
}

// Goes by parentage: AddItemSlot moves a tapped tile under its bar entry, so tiles in the bar are
// not listed.
std::vector<ItemTile*> GameLevelManager::BoardTiles() const {
    std::vector<ItemTile*> tiles;
    for (eng::Transform* floor : listFloors) {
        if (!floor) continue;
        for (eng::Transform* child : floor->children())
            if (auto* tile = child->gameObject()->GetComponent<ItemTile>()) tiles.push_back(tile);
    }
    return tiles;
}

eng::Transform* GameLevelManager::FloorGroup() const {
    for (eng::Transform* floor : listFloors)
        if (floor) return floor->parent();
    return nullptr;
}

// Worked out from the records rather than the tile objects, so tiles flying in or already taken do
// not change it. Half a touch box is added on each side of a tile's centre.
eng::Rect GameLevelManager::BoardBounds() const {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const ItemTileData& record : listItemTileDatas) {
        if (record.floorIndex < 0 || record.floorIndex >= static_cast<int>(listFloors.size()) ||
            !listFloors[record.floorIndex])
            continue;
        const eng::Vec3 floor = listFloors[record.floorIndex]->localPosition();
        const float cx = floor.x + ItemTile::TILE_SIZE * record.posTile.x;
        const float cy = floor.y + ItemTile::TILE_SIZE * record.posTile.y;
        const float h = TILE_TOUCH_SIZE / 2;
        // The first valid tile sets the box; starting from zeros would stretch it to the origin
        // even with no tile there.
        if (!any) {
            x0 = cx - h, y0 = cy - h, x1 = cx + h, y1 = cy + h;
            any = true;
        }
        x0 = std::min(x0, cx - h), y0 = std::min(y0, cy - h);
        x1 = std::max(x1, cx + h), y1 = std::max(y1, cy + h);
    }
    return any ? eng::Rect{x0, y0, x1 - x0, y1 - y0} : eng::Rect{};
}

// Callers must test for -1 before indexing the model; it covers both a null tile and an index
// outside the model.
int GameLevelManager::ModelTile(const ItemTile* tile) const {
    if (!tile || tile->indexShowTile < 0 || tile->indexShowTile >= boardModel.TileCount()) return -1;
    return tile->indexShowTile;
}

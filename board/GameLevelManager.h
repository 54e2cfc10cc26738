#pragma once
// The board controller of a level: reads the painted cells, deals the kinds in threes, creates the
// tiles and flies the floors in; runs the slot bar, matching and the end of the level; undo, shuffle
// and revive; the hint search; the first level's hand guide. The rules are the board model's
// (`boardModel`): the controller asks it and animates what it answers.
#include <optional>
#include <vector>

#include "board/BoardModel.h"
#include "board/DealRecord.h"
#include "board/FairDeal.h"
#include "board/ItemTileDictionary.h"
#include "engine/assets.h"
#include "engine/component.h"
#include "engine/current.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "state/ConfigLevelGame.h"
#include "state/ItemData.h"
#include "state/ItemTileData.h"

namespace eng {
class GameObject;
class Tilemap;
class Transform;
class SpriteRenderer;
} // namespace eng

class ItemTile;
class ItemTileSlot;

class GameLevelManager : public eng::Component {
public:
    // The one board controller of the play scene (nullptr when none lives).
    static thread_local eng::Current<GameLevelManager> instance;

    // Set by the level template.
    ConfigLevelGame configLevelGame;
    std::vector<const ItemData*> listItemDataOnMaps;
    eng::Template itemTileTemplate;
    eng::GameObject* tileMapGroup = nullptr;
    std::vector<eng::Tilemap*> listTileMaps;
    std::vector<eng::Transform*> listFloors;
    eng::GameObject* slotBG = nullptr; // carries the bar's SpriteRenderer
    eng::Template itemTileSlotTemplate;
    eng::Transform* slotParentTranform = nullptr;

    // Board state.
    std::vector<ItemTileData> listItemTileDatas;
    // The rules' state: tile i is the tile created from record i (its indexShowTile).
    BoardModel boardModel;
    // Taps (tiles of boardModel) that win the deal as dealt; known with "Always winnable deals" on.
    std::vector<int> dealWinningLine;
    // How the last fair deal was decided (draws, verdicts, its cost); empty with the setting off.
    FairDealReport fairDealReport;
    // The deal as dealt, before any move or power-up (the first level's guide tiles left out).
    DealRecord dealAsDealt;
    // Set before Start: the deal to deal again instead of a draw.
    std::optional<DealRecord> dealToRepeat;
    eng::Vec3 posSlotBG;
    int indexMoveBoardStart = -1;
    std::vector<ItemTileSlot*> listItemSlots; // left to right
    int countWinVoice = 0;
    int countVoice = 0;
    std::vector<ItemTileSlot*> listCheckUndo_ItemTileSlots; // joining order
    std::vector<ItemTile*> listShuffle_ItemTiles;
    std::vector<ItemTile*> listSuggest_ItemTiles;
    ItemTileDictionary dicItemTiles;     // uncovered board tiles by kind
    ItemTileDictionary dicItemTiles_ALL; // all board tiles by kind
    std::vector<eng::Ref<ItemTile>> listItemTile_Tutorials;
    eng::Ref<eng::GameObject> handGuild;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Generation (board start).
    // Puts the slot bar at the play screen's anchor height (world units), centred horizontally.
    void InitSlotPosition(eng::Vec3 pos);
    // One random side per floor, floors 0..3 from four different sides, repeating every four.
    void InitListMoveType();
    void ReadDataTileMap();
    void GenerateItemData();
    // Draws the kinds of the records read (steps of GenerateItemData): a random order of the level's
    // kinds, a pool of triples, one draw from the pool per record.
    void DrawDeal();
    void FloorGenerateItemTileDatas();
    eng::Routine SetStartLevelGaME();
    eng::Routine PlaySound_MoveBoardStart(int floorIndex);
    eng::Routine ShowSlotBG();

    // Slot bar.
    // True while the bar has fewer than seven entries.
    bool IsItemTileMoveToSlot() const;
    void AddItemSlot(ItemTile* itemTile);
    int FindIndexAddItemTileSlot(ItemTile* itemTile) const;
    void SetMoveItemSlot_Finished(ItemTile* _itemTile);
    std::vector<ItemTileSlot*> FindMatch3_ItemTile_Slots(ItemTile* _itemTile) const;
    int CountItemTileSlot_Have_ItemData(const ItemData* itemData) const;
    bool CheckGameFinished() const;
    bool CheckGameOver() const;
    void SetGameWin();
    void SetGameOver();
    eng::Routine SetListItemSlot_ResetPosition_Now();
    eng::Routine SetListItemSlot_ResetPosition();
    eng::Routine CheckGameWin();
    eng::Routine CheckGameOver_Routine();

    // Undo, shuffle, revive.
    bool CheckUndoAvaiable() const;
    void SetUndo();
    void SetUndoAll();
    void SetShuffle();
    void Revive();
    eng::Routine Revive_Routine();

    // Hint search.
    // True when a hint would find at least one tile; sends nothing.
    bool CheckSuggestAvaiable();
    void SetSuggest();
    void Split_ListSuggest_ItemTiles();
    std::vector<ItemTile*> AI_Suggest();
    eng::Routine SetSuggest_Routine(std::vector<ItemTile*> listItemTileSuggests);
    // Whether the tile still stands on one of the floors (not in, or on its way to, the bar).
    bool IsOnAFloor(const ItemTile* tile) const;

    // First-level hand guide.
    void ShowTut1_HandGuild();
    // The pointing hand over `tile`, made under the board when `hand` holds none; as large against its
    // tile as on an unscaled board, however the screen frames the board.
    void PointHandAt(eng::Ref<eng::GameObject>& hand, const ItemTile& tile);
    void SetNextTut1(ItemTile* itemTile);

    // Every tile on the board (children of the floors), floors in order.
    std::vector<ItemTile*> BoardTiles() const;
    // The tile's index in boardModel (-1 for none).
    int ModelTile(const ItemTile* tile) const;

    // Where the dealt tiles rest, touch boxes included, in the floors' parent's local space at its
    // own scale (x, y: lower-left corner); empty before the cells are read. The play screen frames it.
    eng::Rect BoardBounds() const;
    // The transform holding the floors (the one the play screen scales and places); nullptr without one.
    eng::Transform* FloorGroup() const;

private:
    void GatherSuggest();
    eng::SpriteRenderer* SlotBGRenderer() const;
    // Makes a bar entry's tile a child of its floor again, keeping its world place.
    ItemTile* TakeBackFromBar(ItemTileSlot* entry);
    // Removes an entry from both bar lists and destroys it (its tile has left it).
    void DropBarEntry(ItemTileSlot* entry);
    // The bar entry of the model's tile `tile` (nullptr for -1 or none).
    ItemTileSlot* UndoneEntry(int tile) const;
};

// Board controller: the first level's hand guide.
#include <algorithm>

#include "board/BoardHost.h"
#include "board/GameLevelManager.h"
#include "board/ItemTile.h"
#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"

// Empty refs are dropped first, so front() can be dereferenced once the list is known not to be
// empty.
void GameLevelManager::ShowTut1_HandGuild() {
    // A guided tile that left by other means (a hint) no longer waits for its tap.
    listItemTile_Tutorials.erase(std::remove_if(listItemTile_Tutorials.begin(), listItemTile_Tutorials.end(),
                                                [](const eng::Ref<ItemTile>& t) { return !t.get(); }),
                                 listItemTile_Tutorials.end());
    if (listItemTile_Tutorials.empty()) return;
    PointHandAt(handGuild, *listItemTile_Tutorials.front());
}

// The hand is made on first use and stored through the reference, so later calls move the same
// object. If it cannot be made, nothing is shown.
void GameLevelManager::PointHandAt(eng::Ref<eng::GameObject>& hand, const ItemTile& tile) {
    if (!hand.get())
        if (eng::GameObject* made = eng::Assets::Instantiate("HandGuide", transform())) hand = made->ref();
    eng::GameObject* h = hand.get();
    if (!h) return;
    h->SetActive(true);
    const eng::Transform* at = tile.transform();
    const eng::Vec3 p = at->position();
    h->transform()->SetPosition({p.x, p.y, 0});
    const float own = transform()->lossyScale().x;
    // The local scale that gives the hand the tile's size in the world: with the tile at 1.5 and
    // this transform at 0.5, s is 3, and 0.5 x 3 is 1.5 again. A zero scale falls back to 1 to
    // avoid the division.
    const float s = own != 0 ? at->lossyScale().x / own : 1;
    h->transform()->SetLocalScale({s, s, 1});
}

// Called by the tap of a guided tile before it leaves its floor. While others remain the hand
// moves on to the next; with the list empty the guide is taken down.
void GameLevelManager::SetNextTut1(ItemTile* itemTile) {
    listItemTile_Tutorials.erase(
        std::remove_if(listItemTile_Tutorials.begin(), listItemTile_Tutorials.end(),
                       [itemTile](const eng::Ref<ItemTile>& t) { return t.get() == itemTile; }),
        listItemTile_Tutorials.end());
    if (!listItemTile_Tutorials.empty()) {
        ShowTut1_HandGuild();
        return;
    }
    if (eng::GameObject* hand = handGuild.get()) eng::Destroy(hand);
    handGuild.reset();
    if (BoardHost::instance) BoardHost::instance->HideTut1();
    if (auto* r = SlotBGRenderer()) r->sortingLayerName = "Default";
}

// Board controller: the first level's hand guide.
#include <algorithm>

#include "board/BoardHost.h"
#include "board/GameLevelManager.h"
#include "board/ItemTile.h"
#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"

void GameLevelManager::ShowTut1_HandGuild() {
    // A guided tile that left by other means (a hint) no longer waits for its tap.
    listItemTile_Tutorials.erase(std::remove_if(listItemTile_Tutorials.begin(), listItemTile_Tutorials.end(),
                                                [](const eng::Ref<ItemTile>& t) { return !t.get(); }),
                                 listItemTile_Tutorials.end());
    if (listItemTile_Tutorials.empty()) return;
    if (!handGuild.get())
        if (eng::GameObject* hand = eng::Assets::Instantiate("HandGuide", transform()))
            handGuild = hand->ref();
    if (eng::GameObject* hand = handGuild.get()) {
        eng::Transform* tile = listItemTile_Tutorials.front()->transform();
        eng::Vec3 p = tile->position();
        hand->transform()->SetPosition({p.x, p.y, 0});
        // As large against its tile as on an unscaled board, however the screen frames the board.
        const float own = transform()->lossyScale().x;
        const float s = own != 0 ? tile->lossyScale().x / own : 1;
        hand->transform()->SetLocalScale({s, s, 1});
    }
}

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

/*
 * Feeds level rows to a recycling grid. Awake gives the grid a callback into BindCell, Start
 * empties the grid and launches FillLater, which builds the rows after a delay and then sets the
 * item count. The rows must be in data before the count rises, because BindCell ignores an index
 * outside it.
 */
#include "menu/BasicGridAdapter.h"

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/recycling_grid.h"
#include "menu/ItemLevel.h"
#include "state/Config.h"

eng::RecyclingGrid* BasicGridAdapter::Grid() {
    if (auto* g = grid.get()) return g;
    return gameObject()->GetComponent<eng::RecyclingGrid>();
}

void BasicGridAdapter::Awake() {
    if (eng::RecyclingGrid* g = Grid())
        g->bind = [this](eng::GameObject* cell, int index) { BindCell(cell, index); };
}

void BasicGridAdapter::Start() {
    data.clear();
    if (eng::RecyclingGrid* g = Grid()) g->SetItemCount(0);
    StartCoroutine(FillLater());
}

std::vector<MyGridItemModel> BasicGridAdapter::BuildRows(int count) {
    std::vector<MyGridItemModel> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Levels count from 1 and rows from 0, so row 0 holds level 1.
        rows[i].infoLevel.level = i + 1;
        rows[i].infoLevel.star = Config::LevelStar(i + 1);
    }
    return rows;
}

eng::Routine BasicGridAdapter::FillLater() {
    co_await eng::WaitForSeconds(FILL_DELAY);
    data = BuildRows(LEVEL_COUNT);
    if (eng::RecyclingGrid* g = Grid()) g->SetItemCount(static_cast<int>(data.size()));
}

void BasicGridAdapter::BindCell(eng::GameObject* cell, int index) {
    if (!cell || index < 0 || index >= static_cast<int>(data.size())) return;
    eng::Transform* view = cell->transform()->Find(ITEM_LEVEL_VIEW);
    ItemLevel* item = view ? view->gameObject()->GetComponent<ItemLevel>() : nullptr;
    // Without an ItemLevel on the named child, the cell itself is tried.
    if (!item) item = cell->GetComponent<ItemLevel>();
    if (item) item->SetInitItemLevel(data[index].infoLevel);
}

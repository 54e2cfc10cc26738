#pragma once
// The level list's data on the recycling grid: 1000 rows, one per level, filled 0.5 s after the grid
// starts; each visible cell is bound to its row as it scrolls into view.
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "menu/InfoLevel.h"
#include "state/Config.h"

namespace eng {
class GameObject;
class RecyclingGrid;
} // namespace eng

class BasicGridAdapter : public eng::Component {
public:
    static constexpr int LEVEL_COUNT = Config::LEVEL_COUNT;
    static constexpr float FILL_DELAY = 0.5f;

    eng::Ref<eng::RecyclingGrid> grid; // the grid on this object when left empty
    std::vector<MyGridItemModel> data;

    void Awake() override;
    void Start() override;

    // The rows for every level, with the stars of Config's table.
    static std::vector<MyGridItemModel> BuildRows(int count);
    // Binds a created or recycled cell to row `index`.
    void BindCell(eng::GameObject* cell, int index);

private:
    eng::Routine FillLater();
    eng::RecyclingGrid* Grid();
};

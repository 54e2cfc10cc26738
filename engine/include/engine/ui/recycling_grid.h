#pragma once
// A long list on a ScrollRect: itemCount entries in rows of `columns`, but only the cells that fit the
// viewport (plus a margin of rows) exist. As the list scrolls, cells leaving the view are reused for
// entries coming into it and re-bound through `bind(cell, index)`.
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace eng {

class GameObject;
class ScrollRect;
class Transform;

class RecyclingGrid : public Component {
public:
    using CellFactory = std::function<GameObject*(Transform* parent)>;
    using Binder = std::function<void(GameObject* cell, int index)>;

    Ref<ScrollRect> scrollRect; // the ScrollRect on this object when left empty
    int columns = 1;
    Vec2 cellSize{200, 200}; // canvas units
    Vec2 spacing{20, 20};
    float paddingTop = 20, paddingBottom = 20;
    int marginRows = 1;     // extra rows kept alive above and below the view
    CellFactory createCell; // builds one cell under the content (must give it a RectTransform)
    Binder bind;            // fills a cell for entry `index`

    int itemCount() const { return itemCount_; }
    // Sets the number of entries, resizes the content and re-binds what is visible.
    void SetItemCount(int count);
    // Scrolls so that entry `index` is at the top of the view (clamped to the scroll range).
    void ScrollToIndex(int index);
    // Re-binds every live cell (the data behind them changed).
    void RefreshCells();
    // Places and binds cells for the current scroll position (also run every LateUpdate).
    void UpdateCells();

    // Live cells and the entry each shows (-1 = parked, inactive).
    int cellCount() const { return static_cast<int>(cells_.size()); }
    GameObject* CellAt(int i) const;
    int IndexOfCell(int i) const;
    // The cell showing entry `index`, nullptr when it is not bound.
    GameObject* CellForIndex(int index) const;
    // Total bind calls so far (for tests and profiling).
    long long bindCount() const { return bindCount_; }

    void Start() override;
    void LateUpdate() override;
    void Describe(nlohmann::json& entry) const override;

private:
    struct Cell {
        Ref<GameObject> object;
        int index = -1;
    };
    ScrollRect* scroll() const;
    int rowCount() const;
    float rowStep() const { return cellSize.y + spacing.y; }
    void ResizeContent();
    void PlaceCell(Cell& cell, int index);
    void Bind(Cell& cell, int index);
    std::vector<Cell> cells_;
    int itemCount_ = 0;
    int firstIndex_ = -1, endIndex_ = -1;
    long long bindCount_ = 0;
};

} // namespace eng

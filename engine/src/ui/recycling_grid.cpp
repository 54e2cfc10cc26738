/*
 * Shows a long list in a scroll area with only about as many cell objects as the visible rows
 * need. The content is sized as if all rows existed; UpdateCells, which also runs in LateUpdate,
 * finds the entries that overlap the view, reuses cells whose entry has left it and creates more
 * only when none is free. PlaceCell positions a cell and Bind passes it to the `bind` callback. A
 * cell index of -1 means no entry, and firstIndex_ and endIndex_ (exclusive) hold the last window.
 */
#include "engine/ui/recycling_grid.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace eng {

ScrollRect* RecyclingGrid::scroll() const {
    if (ScrollRect* s = scrollRect.get()) return s;
    return gameObject()->GetComponent<ScrollRect>();
}

// Rounds up: 10 items in 4 columns are (10 + 3) / 4 = 3 rows.
int RecyclingGrid::rowCount() const {
    int cols = std::max(1, columns);
    return (itemCount_ + cols - 1) / cols;
}

GameObject* RecyclingGrid::CellAt(int i) const {
    return i >= 0 && i < cellCount() ? cells_[i].object.get() : nullptr;
}

int RecyclingGrid::IndexOfCell(int i) const {
    return i >= 0 && i < cellCount() ? cells_[i].index : -1;
}

// Free cells hold -1, so a negative index must not match, or a hidden cell would be returned.
GameObject* RecyclingGrid::CellForIndex(int index) const {
    for (const Cell& c : cells_)
        if (c.index == index && index >= 0) return c.object.get();
    return nullptr;
}

void RecyclingGrid::ResizeContent() {
    ScrollRect* s = scroll();
    RectTransform* content = s ? s->content.get() : nullptr;
    if (!content) return;
    int rows = rowCount();
    // Spacing lies only between rows: 3 rows of 100 with a spacing of 10 and no padding make 320.
    float h = paddingTop + paddingBottom + (rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0);
    // The content grows downwards from its top edge, however its anchors are set.
    float oldH = content->rect().h;
    // Only the difference is added, as the anchors may already supply part of the height. At a
    // pivot y of 0.5, growing by 100 moves the pivot down by 50, which keeps the top edge in
    // place.
    content->sizeDelta.y += h - oldH;
    content->anchoredPosition.y -= (h - oldH) * (1 - content->pivot.y);
}

void RecyclingGrid::SetItemCount(int count) {
    itemCount_ = std::max(0, count);
    ResizeContent();
    // A shorter list must not leave the view beyond its end.
    if (ScrollRect* s = scroll(); s && s->scrollOffset() > s->scrollRange())
        s->SetScrollOffset(s->scrollRange());
    // Every entry may have changed: free all cells so each visible entry is bound exactly once.
    firstIndex_ = endIndex_ = -1;
    // The window is reset along with the cells because UpdateCells returns early on an unchanged
    // window and would then bind nothing.
    for (Cell& c : cells_)
        c.index = -1;
    UpdateCells();
}

void RecyclingGrid::ScrollToIndex(int index) {
    ScrollRect* s = scroll();
    if (!s) return;
    int row = std::max(0, index) / std::max(1, columns);
    s->SetScrollOffset(row * rowStep());
    // Done at once, so the cells match the new offset before the next LateUpdate.
    UpdateCells();
}

// Binds the entries on show again without moving cells; free cells are passed over.
void RecyclingGrid::RefreshCells() {
    for (Cell& c : cells_)
        if (c.index >= 0) Bind(c, c.index);
}

void RecyclingGrid::PlaceCell(Cell& cell, int index) {
    GameObject* go = cell.object.get();
    RectTransform* rt = go ? go->GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    ScrollRect* s = scroll();
    float contentW = s && s->content ? s->content->rect().w : 0;
    int cols = std::max(1, columns);
    float gridW = cols * cellSize.x + (cols - 1) * spacing.x;
    // Centres the columns: 4 cells of 100 with a spacing of 10 are 430 wide, so a content of 500
    // leaves 35 on the left.
    float left = (contentW - gridW) / 2;
    int row = index / cols, col = index % cols;
    // Anchored at the content's top left corner, so lower rows have a more negative y.
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = cellSize;
    rt->anchoredPosition = {left + col * (cellSize.x + spacing.x), -(paddingTop + row * rowStep())};
}

void RecyclingGrid::Bind(Cell& cell, int index) {
    // Set before the callback runs, so IndexOfCell already gives the new entry inside it.
    cell.index = index;
    ++bindCount_;
    if (bind && cell.object) bind(cell.object.get(), index);
}

void RecyclingGrid::UpdateCells() {
    ScrollRect* s = scroll();
    RectTransform* content = s ? s->content.get() : nullptr;
    RectTransform* view = s ? s->viewRect() : nullptr;
    if (!content || !view) return;
    int cols = std::max(1, columns);
    int rows = rowCount();
    int first = 0, end = 0;
    if (rows > 0) {
        float offset = s->scrollOffset();
        float viewH = view->rect().h;
        // Row k spans [paddingTop + k * step, ... + cellSize.y] below the content top; keep the rows that
        // overlap [offset, offset + viewH], plus the margin.
        int firstRow =
            static_cast<int>(std::floor((offset - paddingTop - cellSize.y) / rowStep())) + 1 - marginRows;
        // With a step of 110, cells 100 high, no padding, an offset of 250 and a view of 300, the
        // first row is floor(150 / 110) + 1 = 2 and the last is ceil(550 / 110) - 1 = 4, before
        // the margin.
        int lastRow = static_cast<int>(std::ceil((offset + viewH - paddingTop) / rowStep())) - 1 + marginRows;
        firstRow = std::clamp(firstRow, 0, rows - 1);
        lastRow = std::clamp(lastRow, 0, rows - 1);
        first = firstRow * cols;
        // The last row may be only partly filled, so the end stops at the item count.
        end = std::min(itemCount_, (lastRow + 1) * cols);
    }
    // Most scrolling stays within the same rows, and then no cell is touched.
    if (first == firstIndex_ && end == endIndex_) return;
    firstIndex_ = first;
    endIndex_ = end;

    // Cells whose entry left the window become free; entries without a cell take one of them.
    std::vector<char> covered(static_cast<std::size_t>(std::max(0, end - first)), 0);
    std::vector<int> free;
    for (int i = 0; i < cellCount(); ++i) {
        Cell& c = cells_[i];
        // A cell whose object is gone counts as neither covered nor free, so its entry gets
        // another cell.
        if (!c.object) continue;
        if (c.index >= first && c.index < end)
            covered[c.index - first] = 1;
        else
            free.push_back(i);
    }
    std::size_t nextFree = 0;
    for (int index = first; index < end; ++index) {
        if (covered[index - first]) continue;
        Cell* cell = nullptr;
        if (nextFree < free.size()) {
            cell = &cells_[free[nextFree++]];
        } else {
            if (!createCell) {
                Log::Error("ui", "RecyclingGrid has no createCell; nothing to show");
                return;
            }
            GameObject* go = createCell(content->transform());
            if (!go) return;
            if (!go->GetComponent<RectTransform>()) go->AddComponent<RectTransform>();
            cells_.push_back({go->ref(), -1});
            cell = &cells_.back();
        }
        PlaceCell(*cell, index);
        // The cell is placed and active before it is bound, so the callback finds it in its final
        // position.
        if (!cell->object->activeSelf()) cell->object->SetActive(true);
        Bind(*cell, index);
    }
    // Spare cells are hidden and not destroyed, ready for a later and larger window.
    for (; nextFree < free.size(); ++nextFree) {
        Cell& c = cells_[free[nextFree]];
        c.index = -1;
        if (c.object && c.object->activeSelf()) c.object->SetActive(false);
    }
}

void RecyclingGrid::Start() {
    ResizeContent();
    UpdateCells();
}

void RecyclingGrid::LateUpdate() {
    UpdateCells();
}

void RecyclingGrid::Describe(nlohmann::json& entry) const {
    entry["itemCount"] = itemCount_;
    entry["cells"] = cellCount();
}

} // namespace eng

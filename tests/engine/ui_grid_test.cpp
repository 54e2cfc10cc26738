#include <set>
#include <string>

#include "engine/ui_scroll_fixture.h"

using namespace eng;

// 1000 levels, 3 a row, 300-unit cells, 30 apart: a row every 330 units in a 1000-unit view.
class UIGridTest : public UIScrollTest {
protected:
    UIGridTest() {
        grid = scroll->gameObject()->AddComponent<RecyclingGrid>();
        grid->columns = 3;
        grid->cellSize = {300, 300};
        grid->spacing = {30, 30};
        grid->createCell = [this](Transform* parent) {
            ++created;
            GameObject* cell = UI::CreateElement("itemLevel", parent);
            cell->AddComponent<Image>();
            GameObject* label = UI::CreateElement("txtLevel", cell->transform());
            label->AddComponent<Text>();
            return cell;
        };
        grid->bind = [](GameObject* cell, int index) {
            cell->transform()->Find("txtLevel")->gameObject()->GetComponent<Text>()->text =
                std::to_string(index + 1);
        };
        grid->SetItemCount(1000);
        engine->StepFrames(1);
    }
    std::set<int> BoundIndices() const {
        std::set<int> out;
        for (int i = 0; i < grid->cellCount(); ++i)
            if (grid->IndexOfCell(i) >= 0) out.insert(grid->IndexOfCell(i));
        return out;
    }
    std::string LabelOf(int index) const {
        GameObject* cell = grid->CellForIndex(index);
        return cell ? cell->transform()->Find("txtLevel")->gameObject()->GetComponent<Text>()->text : "";
    }
    RecyclingGrid* grid = nullptr;
    int created = 0;
};

TEST_F(UIGridTest, BindsOnlyTheVisibleRowsPlusTheMargin) {
    // Rows 0..2 are in view (up to 1000 units), row 3 is the margin below.
    EXPECT_EQ(BoundIndices(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(grid->bindCount(), 12);
    EXPECT_EQ(created, 12);
    EXPECT_EQ(LabelOf(7), "8");
    EXPECT_NEAR(content->rect().h, 20 + 20 + 334 * 300 + 333 * 30, 1e-2);
    // Cell 4 (row 1, column 1) sits in the centred grid of 960 units.
    ExpectRect(UI::ScreenRectOf(grid->CellForIndex(4)), {60 + 330, 460 + 20 + 330, 300, 300});
}

TEST_F(UIGridTest, ScrollingRebindsOnlyTheCellsThatComeIntoView) {
    scroll->SetScrollOffset(330); // one row down: row 4 enters the margin
    engine->StepFrames(1);
    EXPECT_EQ(grid->bindCount(), 15);
    scroll->SetScrollOffset(990); // rows 3..5 in view, 2..6 kept: rows 0 and 1 are reused for 5 and 6
    engine->StepFrames(1);
    EXPECT_EQ(grid->bindCount(), 21);
    EXPECT_EQ(grid->cellCount(), 15);
    EXPECT_EQ(grid->CellForIndex(0), nullptr);
    EXPECT_EQ(LabelOf(18), "19");
    ExpectRect(UI::ScreenRectOf(grid->CellForIndex(18)), {60, 460 + 20 + 6 * 330 - 990, 300, 300}, 0.1f);
    engine->StepFrames(3); // standing still binds nothing
    EXPECT_EQ(grid->bindCount(), 21);

    // Dragging through the whole list never makes more cells, and each row is bound as it arrives.
    for (int frame = 0; frame < 400; ++frame) {
        scroll->SetScrollOffset(scroll->scrollOffset() + 300);
        engine->StepFrames(1);
        ASSERT_LE(grid->cellCount(), 18);
    }
    EXPECT_EQ(LabelOf(999), "1000");
    EXPECT_LE(created, 18); // at most four rows show at once, plus a margin row on each side
}

TEST_F(UIGridTest, ScrollToIndexRefreshAndShrinking) {
    grid->ScrollToIndex(500); // row 166 at the top of the view
    EXPECT_NEAR(scroll->scrollOffset(), 166 * 330, 1e-2);
    EXPECT_EQ(LabelOf(500), "501");
    EXPECT_EQ(*BoundIndices().begin(), 165 * 3); // one margin row above
    Rect r = UI::ScreenRectOf(grid->CellForIndex(498));
    EXPECT_NEAR(r.y, 460 + 20, 0.1f);

    long long before = grid->bindCount();
    grid->RefreshCells();
    EXPECT_EQ(grid->bindCount() - before, static_cast<long long>(BoundIndices().size()));

    grid->SetItemCount(10); // the list shrinks: the view clamps back and spare cells park
    engine->StepFrames(3);
    EXPECT_EQ(BoundIndices(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int i = 0; i < grid->cellCount(); ++i)
        EXPECT_EQ(grid->CellAt(i)->activeSelf(), grid->IndexOfCell(i) >= 0);
}

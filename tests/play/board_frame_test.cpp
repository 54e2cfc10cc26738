#include <gtest/gtest.h>

#include "play/BoardFrame.h"

TEST(BoardFrame, TheBoardGrowsOrShrinksUntilItMeetsTheBandOrItsLargestTileAndSitsOnItsCentre) {
    struct Case {
        const char* what;
        eng::Rect board, band;
        float scale;
        eng::Vec2 position;
        float maxScale = 1e9f;
    };
    const Case cases[] = {
        // 3 x 5 cells of 1.2 in a band 12 wide, 10 high: the height decides.
        {"tall and narrow", {-1.8f, -3, 3.6f, 6}, {-6, -4, 12, 10}, 10.0f / 6, {0, 1}},
        // 7 x 3 cells: the width decides.
        {"wide and low", {-4.2f, -1.8f, 8.4f, 3.6f}, {-6, -4, 12, 10}, 12 / 8.4f, {0, 1}},
        // A board off its origin is moved onto the band's centre at its new scale.
        {"off centre", {0, 0, 2, 2}, {10, 10, 4, 8}, 2, {10, 12}},
        // Larger than the band: it shrinks.
        {"too large", {-10, -10, 20, 20}, {-5, -5, 10, 10}, 0.5f, {0, 0}},
        // A small board stops at its largest tile, still centred.
        {"at most", {-1.8f, -3, 3.6f, 6}, {-6, -4, 12, 10}, 1.5f, {0, 1}, 1.5f},
        // Nothing dealt yet: left as it is.
        {"empty", {}, {-5, -5, 10, 10}, 1, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BoardFrame::Fit fit = BoardFrame::FitBoard(c.board, c.band, c.maxScale);
        EXPECT_NEAR(fit.scale, c.scale, 1e-5f);
        EXPECT_NEAR(fit.position.x, c.position.x, 1e-5f);
        EXPECT_NEAR(fit.position.y, c.position.y, 1e-5f);
    }
}

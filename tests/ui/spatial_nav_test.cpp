// Where the focus goes: small boards drawn as text. Each letter is a 100 x 100 tile whose left edge is at
// its column x 50 and top at its row x 100, so an upper floor's half step is one column over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/SpatialNav.h"

namespace {
using D = SpatialNav::Direction;

struct Board {
    std::vector<eng::Rect> rects;
    std::string letters;
    explicit Board(const std::vector<std::string>& rows) {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                if (rows[r][c] != '.') {
                    rects.push_back({c * 50.0f, r * 100.0f, 100, 100});
                    letters.push_back(rows[r][c]);
                }
    }
    int Of(char letter) const {
        const auto at = letters.find(letter);
        return at == std::string::npos ? -1 : static_cast<int>(at);
    }
    char Name(int index) const { return index < 0 ? '-' : letters[index]; }
};

TEST(SpatialNav, StepsToTheNearestTileThatWay) {
    struct Case {
        const char* why;
        std::vector<std::string> rows;
        char from;
        D direction;
        char expected; // '-': stays
    };
    const Case cases[] = {
        {"the row's neighbour", {"A.B.C"}, 'A', D::Right, 'B'},
        {"and back", {"A.B.C"}, 'C', D::Left, 'B'},
        {"the row beats a nearer tile off to the side", {"A...B", "..C.."}, 'A', D::Right, 'B'},
        {"an upper floor's half step below", {"A...B", ".C..."}, 'A', D::Down, 'C'},
        {"the column over a far corner", {"A.....", "......", "A.B...", "......"}, 'B', D::Up, 'A'},
        {"nothing further that way", {"A.B"}, 'B', D::Right, '-'},
        {"a tile straight below is not to the right", {"A", "B"}, 'A', D::Right, '-'},
        {"off the cone only when the cone is empty", {"..B", "...", "...", "A.."}, 'A', D::Right, 'B'},
        {"the cone wins over a nearer tile steeply beside it",
         {".B", "A...............C"},
         'A',
         D::Right,
         'C'},
    };
    for (const Case& c : cases) {
        const Board b(c.rows);
        const int got = SpatialNav::Step(b.rects[b.Of(c.from)], b.rects, c.direction);
        EXPECT_EQ(b.Name(got), c.expected) << c.why;
    }
}

TEST(SpatialNav, APixelHigherInTheSameRowIsNotUp) {
    const std::vector<eng::Rect> rects = {{0, 100, 100, 100}, {100, 99, 100, 100}};
    EXPECT_EQ(SpatialNav::Step(rects[0], rects, D::Up), -1);
    EXPECT_EQ(SpatialNav::Step(rects[0], rects, D::Right), 1);
}

TEST(SpatialNav, NearestAndReadingOrder) {
    const Board b({"A.B", "....C"});
    EXPECT_EQ(b.Name(SpatialNav::Nearest({260, 180}, b.rects)), 'C');
    EXPECT_EQ(SpatialNav::Nearest({0, 0}, {}), -1);
    // A row is the tiles within half a height: a tile a little higher still reads after its left neighbour.
    std::vector<eng::Rect> rects = {{0, 4, 100, 100}, {120, 0, 100, 100}, {0, 120, 100, 100}};
    EXPECT_EQ(SpatialNav::InReadingOrder(0, rects, 1), 1);
    EXPECT_EQ(SpatialNav::InReadingOrder(1, rects, 1), 2);
    EXPECT_EQ(SpatialNav::InReadingOrder(2, rects, 1), 0) << "wraps around";
    EXPECT_EQ(SpatialNav::InReadingOrder(0, rects, -1), 2);
    EXPECT_EQ(SpatialNav::InReadingOrder(-1, rects, 1), 0);
    EXPECT_EQ(SpatialNav::InReadingOrder(-1, rects, -1), 2);
    EXPECT_EQ(SpatialNav::InReadingOrder(-1, {}, 1), -1);
}

} // namespace

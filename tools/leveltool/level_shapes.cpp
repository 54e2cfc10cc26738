/*
 * Decides whether a tile belongs to a floor figure, and names that figure for reports.
 * LevelShapeContains folds x to its absolute value and undoes the vertical stretch once, then
 * applies the test of the chosen figure; letters go on to a bitmap lookup with a grid of their
 * own. Nothing is kept between calls that could change an answer, so the result depends on the
 * arguments alone.
 */
#include "level_shapes.h"

#include <cmath>

namespace {

// 5 x 7 letters, top row first.
struct LetterBitmap {
    char letter;
    const char* rows[7];
};
// Only columns 2 to 4 are read, since LetterContains works from the distance to the middle. Each
// row needs five characters, and a new letter must also go into LevelShapeLetters.
const LetterBitmap kLetters[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'T', {"#####", "#####", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
};

bool LetterContains(char letter, double ax, double y, double r) {
    const double cell = std::fmax(r, 0.35);
    // Column 2 is the middle, so ax = 1 at cell size 1 gives column 3. Row 0 starts at y = 3.5
    // cells, so y = 3 gives floor(0.5) = 0, and 'A' is filled there.
    const int col = 2 + static_cast<int>(std::floor(ax / cell + 0.5));
    const int row = static_cast<int>(std::floor((3.5 * cell - y) / cell));
    if (col < 0 || col > 4 || row < 0 || row > 6) return false;
    for (const LetterBitmap& b : kLetters)
        if (b.letter == letter) return b.rows[row][col] == '#';
    return false;
}

// Integer band of a coordinate, stable for the half-tile grids too.
int Band(double v) {
    // Halves round up: -0.5, 0.5 and 1.5 give 100, 101 and 102, so neighbouring half-tile centres
    // alternate too. The added 100 is even and leaves the parity tested by the callers unchanged.
    return static_cast<int>(std::floor(v + 0.5 + 100.0));
}

} // namespace

const std::string& LevelShapeLetters() {
    static const std::string letters = "AHIMOTUVWXY";
    return letters;
}

bool LevelShapeContains(const LevelShapeStyle& style, double x, double y, double r) {
    const double ax = std::fabs(x);
    y /= style.aspect;
    const double w = 3.5 * r; // half width at this scale
    const double h = 4.5 * r; // half height
    const bool inBox = ax <= w && std::fabs(y) <= h;
    switch (style.shape) {
    case LevelShape::Rect:
        return inBox;
    case LevelShape::Diamond:
        return ax / w + std::fabs(y) / h <= 1.0;
    case LevelShape::Ellipse:
        return (ax / w) * (ax / w) + (y / h) * (y / h) <= 1.0;
    case LevelShape::Ring: {
        const double q = (ax / w) * (ax / w) + (y / h) * (y / h);
        // At r = 1 and y = 0, x = 2 gives q = 0.33 and is kept, while x = 1 gives 0.08 and falls
        // in the hole.
        return q <= 1.0 && q >= 0.3;
    }
    case LevelShape::Frame:
        // The border is 1.1 units thick at any scale: at r = 1 the hole ends at 2.4, which leaves
        // column 3. Once w drops below 1.1 there is no hole and the figure is solid.
        return inBox && !(ax <= w - 1.1 && std::fabs(y) <= h - 1.1);
    case LevelShape::Cross: {
        const double arm = std::fmax(0.6, 0.9 * r);
        return inBox && (ax <= arm || std::fabs(y) <= arm);
    }
    case LevelShape::XShape:
        return inBox && std::fabs(ax - std::fabs(y) * (w / h)) <= 0.8;
    case LevelShape::Heart: {
        const double u = ax / (3.0 * r);
        const double v = (style.flipped ? -y : y) / (3.6 * r) + 0.15;
        const double a = u * u + v * v - 1.0;
        return a * a * a - u * u * v * v * v <= 0.0;
    }
    case LevelShape::Triangle: {
        const double yy = style.flipped ? -y : y;
        return yy >= -h && yy <= h && ax <= (h - yy) * (w / (2.0 * h)) + 0.3;
    }
    case LevelShape::Hourglass:
        return inBox && ax <= 0.4 + std::fabs(y) * (w / h);
    case LevelShape::Stripes:
        return inBox && Band(y) % 2 == 0;
    case LevelShape::Columns:
        return inBox && Band(ax) % 2 == 0;
    case LevelShape::Checker:
        return inBox && (Band(ax) + Band(y)) % 2 == 0;
    case LevelShape::Letter:
        return LetterContains(style.letter, ax, y, r);
    }
    return false;
}

std::string LevelShapeName(const LevelShapeStyle& style) {
    switch (style.shape) {
    case LevelShape::Rect:
        return "block";
    case LevelShape::Diamond:
        return "diamond";
    case LevelShape::Ellipse:
        return "oval";
    case LevelShape::Ring:
        return "ring";
    case LevelShape::Frame:
        return "frame";
    case LevelShape::Cross:
        return "cross";
    case LevelShape::XShape:
        return "x";
    case LevelShape::Heart:
        return "heart";
    case LevelShape::Triangle:
        return style.flipped ? "funnel" : "pyramid";
    case LevelShape::Hourglass:
        return "hourglass";
    case LevelShape::Stripes:
        return "stripes";
    case LevelShape::Columns:
        return "columns";
    case LevelShape::Checker:
        return "checker";
    case LevelShape::Letter:
        return std::string("letter ") + style.letter;
    }
    return "?";
}

#pragma once
// Figures the generator paints floors with. A figure is a test on a cell's centre, mirrored about x = 0.
#include <string>

enum class LevelShape {
    Rect,
    Diamond,
    Ellipse,
    Ring,
    Frame,
    Cross,
    XShape,
    Heart,
    Triangle,
    Hourglass,
    Stripes,
    Columns,
    Checker,
    Letter,
};
constexpr int LEVEL_SHAPE_COUNT = 14;

// Per-level knobs of a figure.
struct LevelShapeStyle {
    LevelShape shape = LevelShape::Rect;
    double aspect = 1.0;  // vertical stretch
    bool flipped = false; // upside down (triangle, heart)
    char letter = 'H';    // for Letter: one of LevelShapeLetters()
};

// Whether the cell centred at (x, y) (tile units from the board's centre, y up) lies inside the figure at
// scale r (about 1 fills a 7 x 9 board).
bool LevelShapeContains(const LevelShapeStyle& style, double x, double y, double r);

// The letters Letter can draw (all mirror-symmetric).
const std::string& LevelShapeLetters();

// Short name for reports ("ring", "letter T", ...).
std::string LevelShapeName(const LevelShapeStyle& style);

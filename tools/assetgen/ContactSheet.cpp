/*
 * Assembles overview pictures for checking the generated art by eye. The pictures are read back
 * from the output folder, so the steps that write them must run first. WriteContactSheet gathers
 * labelled paths into sections, computes the sheet height up front, and lets DrawSection place
 * them one below another by adding up the heights it returns. WriteBarSheet is separate and shows
 * one theme's tiles in a single row at play size.
 */
#include "Catalog.h"
#include "Paint.h"
#include "Pictures.h"

#include <algorithm>
#include <vector>

namespace assetgen {

namespace {

// The path is relative to the folder given to DrawSection.
struct SheetItem {
    std::string label, path;
};

constexpr int kColumns = 10, kCell = 150, kLabel = 24, kMargin = 20, kHeader = 44;

// Lays out one titled section of cells and returns the height used.
int DrawSection(Image& sheet, Fonts& fonts, int top, const std::string& title,
                const std::vector<SheetItem>& items, const std::string& dir, int cellW, int cellH) {
    TextStyle heading;
    heading.top = heading.bottom = Hex(0x202124);
    Image head = fonts.Text(title, 30, heading);
    DrawOver(sheet, head, kMargin, top + 6);
    // At least one column, so the divisions below cannot divide by zero when a cell is wider than
    // the sheet.
    int columns = std::max(1, (sheet.w - 2 * kMargin) / cellW);
    TextStyle small;
    small.top = small.bottom = Hex(0x303134);
    for (size_t i = 0; i < items.size(); ++i) {
        // Fills row by row: with ten columns of 150, item 12 lands in column 2 of row 1, at x = 20
        // + 2 * 150 = 320.
        int x = kMargin + static_cast<int>(i % columns) * cellW;
        int y = top + kHeader + static_cast<int>(i / columns) * (cellH + kLabel);
        Image cell(cellW - 8, cellH - 8);
        // A pale checkered well shows transparent areas.
        for (int cy = 0; cy < cell.h; ++cy)
            for (int cx = 0; cx < cell.w; ++cx)
                cell.BlendOver(cx, cy, ((cx / 12 + cy / 12) % 2) ? Hex(0xC9CDD2) : Hex(0xBEC2C8), 1);
        // The well is 8 pixels smaller than its cell and inset by 4, which leaves a gap between
        // neighbours.
        DrawOver(sheet, cell, x + 4, y + 4);
        DrawFitted(sheet, LoadPng(dir + "/" + items[i].path), x + cellW / 2.0f, y + cellH / 2.0f,
                   cellW - 16.0f, cellH - 16.0f);
        Image label = fonts.Text(items[i].label, 16, small);
        // Labels keep one size; only the long ones shrink to fit their cell.
        DrawFitted(sheet, label, x + cellW / 2.0f, y + cellH + kLabel / 2.0f - 2,
                   std::min<float>(cellW - 10.0f, label.w), static_cast<float>(label.h));
    }
    // Rounds up, so a partly filled last row counts: 47 items in 10 columns take 5 rows.
    int rows = static_cast<int>((items.size() + columns - 1) / columns);
    return kHeader + rows * (cellH + kLabel) + kMargin;
}

} // namespace

bool WriteContactSheet(Fonts& fonts, const std::string& outDir) {
    std::vector<SheetItem> fruits, tests, icons, backdrops;
    for (int n = 1; n <= kPicturesPerTheme; ++n) {
        // Picture numbers start at 1 and the list at 0, hence n - 1.
        fruits.push_back({std::to_string(n) + " " + Fruits()[n - 1].label, ThemePicturePath("fruits", n)});
        tests.push_back({std::to_string(n), ThemePicturePath("test", n)});
    }
    for (const std::string& name : IconNames())
        icons.push_back({name, "Sprite/ui/" + name + ".png"});
    backdrops = {{"play_bg", "Sprite/bg/play_bg.png"},
                 {"menu_bg", "Sprite/bg/menu_bg.png"},
                 {"logo", "Sprite/logo.png"}};

    const int width = 2 * kMargin + kColumns * kCell;
    auto rowsOf = [](size_t n) { return static_cast<int>((n + kColumns - 1) / kColumns); };
    // Must equal the top margin plus what the four DrawSection calls return, or the last section
    // runs off the sheet. With 47 icons that is 192 + 9 * 174 + 448 + 20 = 2226. The literal 20
    // stands for the pictures of a theme and has to follow kPicturesPerTheme.
    int height = 3 * (kHeader + kMargin) + (rowsOf(20) * 2 + rowsOf(icons.size())) * (kCell + kLabel) +
                 (kHeader + kMargin + 360 + kLabel) + kMargin;
    Image sheet(width, height);
    sheet.Fill(Hex(0xE8EAED));
    int y = kMargin;
    y += DrawSection(sheet, fonts, y, "Fruits theme (Sprite/fruits)", fruits, outDir, kCell, kCell);
    y += DrawSection(sheet, fonts, y, "Test theme (Sprite/test)", tests, outDir, kCell, kCell);
    y += DrawSection(sheet, fonts, y, "Interface (Sprite/ui)", icons, outDir, kCell, kCell);
    // At 400 pixels a cell, three fit across, so the three backdrops take the single row the
    // height allows for.
    DrawSection(sheet, fonts, y, "Backgrounds and logo", backdrops, outDir, 400, 360);
    return SavePng(sheet, outDir + "/contact_sheet.png");
}

bool WriteBarSheet(const std::string& theme, const std::string& outDir) {
    // The twenty kinds side by side as the slot bar shows them on the 1080 x 1920 reference: one bar
    // step (104 pixels) a tile, the face 100 pixels, the picture 80.
    constexpr int kStep = 104, kFace = 100, kPicture = 80, kPad = 16;
    Image sheet(2 * kPad + kPicturesPerTheme * kStep, 2 * kPad + kStep);
    sheet.Fill(Hex(0x7A4A2E)); // the bar's wood
    for (int n = 1; n <= kPicturesPerTheme; ++n) {
        // Centre of the n-th step: the first tile is at x = 16 + 52 = 68, the last at 2044.
        const float cx = kPad + (n - 0.5f) * kStep, cy = kPad + kStep / 2.0f;
        Sdf face = RoundBox(cx, cy, kFace / 2.0f, kFace / 2.0f, 16);
        // Grown by 2, the 100-pixel face becomes a 104-pixel rim, exactly one step, so
        // neighbouring rims touch.
        Fill(sheet, Offset(face, 2), Hex(0xC9B48F));
        Fill(sheet, face, Vertical(Hex(0xFFFDF6), Hex(0xF1E6CF), cy - kFace / 2.0f, cy + kFace / 2.0f));
        DrawFitted(sheet, LoadPng(outDir + "/" + ThemePicturePath(theme, n)), cx, cy, kPicture, kPicture);
    }
    return SavePng(sheet, outDir + "/contact_bar_" + theme + ".png");
}

} // namespace assetgen

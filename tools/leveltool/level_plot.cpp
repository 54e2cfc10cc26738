// Drawn on an SDL surface (tools may use SDL; the game never does) with SDL_ttf labels.
#include "level_plot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "level_curve.h"
#include "level_report.h"

namespace {

constexpr int kWidth = 1400;
constexpr int kHeight = 720;
// The margins leave a plot area of 1270 by 570 pixels; labels, titles and the legend are drawn
// inside them.
constexpr int kLeft = 90, kRight = 40, kTop = 70, kBottom = 80;
// Levels averaged on either side, so a full window holds 2 * 10 + 1 = 21 levels, the number the
// legend prints.
constexpr int kAverageRadius = 10;

struct Rgb {
    Uint8 r, g, b;
};
const Rgb kBackground{255, 255, 255};
const Rgb kGrid{225, 228, 235};
const Rgb kAxis{60, 60, 70};
const Rgb kLevelDot{120, 140, 170};
const Rgb kMilestone{215, 60, 50};
const Rgb kBreather{40, 160, 80};
const Rgb kAverage{20, 70, 200};
const Rgb kTarget{240, 150, 30};
const Rgb kText{30, 30, 40};
const Rgb kPlayers{150, 40, 190};
const Rgb kWinnable{0, 170, 205};
const Rgb kOwnDraw{235, 90, 150};

// Owns the surface and fonts as raw pointers and frees them in its destructor, so it must not be
// copied: two objects would free the same pointers.
class Canvas {
public:
    Canvas() : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)) {
        // TTF_WasInit lets a second plot in the same process reuse the library already started. If
        // the library or a font cannot be opened, the font pointer stays null and Text draws
        // nothing, so the plot still comes out without those labels.
        if (TTF_WasInit() || TTF_Init() == 0) {
            font_ = TTF_OpenFont(TT_PLOT_FONT, 16);
            small_ = TTF_OpenFont(TT_PLOT_FONT, 13);
            title_ = TTF_OpenFont(TT_PLOT_FONT, 22);
        }
    }
    ~Canvas() {
        for (TTF_Font* f : {font_, small_, title_})
            if (f) TTF_CloseFont(f);
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return surface_ != nullptr; }
    SDL_Surface* surface() const { return surface_; }

    // SDL_FillRect clips to the surface, so dots and lines near the border need no bounds check.
    // It overwrites pixels without blending, so whatever is drawn last stays on top.
    void Fill(int x, int y, int w, int h, Rgb c) {
        SDL_Rect rect{x, y, w, h};
        SDL_FillRect(surface_, &rect, SDL_MapRGB(surface_->format, c.r, c.g, c.b));
    }
    // A line `thick` pixels wide, stamped along its length.
    void Line(double x0, double y0, double x1, double y1, int thick, Rgb c) {
        // One step per pixel of the longer direction keeps neighbouring stamps touching: from
        // (0,0) to (10,4) there are 10 steps, moving x by 1 and y by 0.4. The minimum of 1 avoids
        // dividing by zero when both ends coincide.
        const int steps =
            std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))));
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            Fill(static_cast<int>(std::lround(x0 + (x1 - x0) * t)) - thick / 2,
                 static_cast<int>(std::lround(y0 + (y1 - y0) * t)) - thick / 2, thick, thick, c);
        }
    }
    enum class Align { Left, Centre, Right };
    // Text with its top at y; rotated a quarter turn when `vertical` (for the y axis title).
    void Text(const std::string& s, int x, int y, Align align, TTF_Font* font, Rgb c) {
        if (!font || s.empty()) return;
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{c.r, c.g, c.b, 255});
        if (!text) return;
        // The width is known only after rendering, so the anchor is resolved here: right-aligned
        // text 30 pixels wide at x = 80 starts at 50.
        const int left = align == Align::Left ? x : align == Align::Centre ? x - text->w / 2 : x - text->w;
        SDL_Rect to{left, y, text->w, text->h};
        SDL_BlitSurface(text, nullptr, surface_, &to);
        SDL_FreeSurface(text);
    }
    TTF_Font* font() const { return font_; }
    TTF_Font* small() const { return small_; }
    TTF_Font* title() const { return title_; }

private:
    SDL_Surface* surface_;
    TTF_Font* font_ = nullptr;
    TTF_Font* small_ = nullptr;
    TTF_Font* title_ = nullptr;
};

// A round step for axis ticks over `span`.
int TickStep(int span) {
    // Takes the smallest step with a quotient of 12 or less: a span of 99 passes over 5 (19) and
    // takes 10 (9). Whole-number division lets a span of 129 still use 10.
    for (int step : {1, 2, 5, 10, 20, 50, 100, 200})
        if (span / step <= 12) return step;
    return 500;
}

} // namespace

// The order of drawing is the layering: grid, axes, level dots, curves, then the players' dots.
// `ratings` must be in ascending level order, since the range comes from its first and last
// entries and the curves join neighbours.
bool WriteRatingPlot(const std::string& path, const std::vector<LevelRating>& ratings, std::string* error,
                     const std::vector<PlayerPoint>* players) {
    auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return false;
    };
    if (ratings.empty()) return fail("no levels to plot");
    Canvas canvas;
    if (!canvas.ok()) return fail(SDL_GetError());
    // With a single level, `last` is pushed one further so that px does not divide by zero.
    const int first = ratings.front().level, last = std::max(ratings.back().level, first + 1);
    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    // For levels 1 to 101, level 51 lands at 90 + 0.5 * 1270 = 725.
    auto px = [&](double level) { return kLeft + (level - first) / (last - first) * plotW; };
    // y grows downwards on a surface, so the rate is flipped: 1.0 is at 70, 0.5 at 355 and 0 at
    // 640.
    auto py = [&](double rate) { return kTop + (1.0 - rate) * plotH; };

    canvas.Fill(0, 0, kWidth, kHeight, kBackground);
    // Grid and tick labels.
    for (int p = 0; p <= 100; p += 10) {
        const int y = static_cast<int>(std::lround(py(p / 100.0)));
        canvas.Fill(kLeft, y, static_cast<int>(plotW) + 1, 1, kGrid);
        canvas.Text(std::to_string(p) + " %", kLeft - 10, y - 9, Canvas::Align::Right, canvas.small(), kText);
    }
    const int step = TickStep(last - first);
    // Rounds the first level up to a multiple of the step: 7 with a step of 10 gives 16 / 10 * 10
    // = 10.
    for (int level = (first + step - 1) / step * step; level <= last; level += step) {
        const int x = static_cast<int>(std::lround(px(level)));
        canvas.Fill(x, kTop, 1, static_cast<int>(plotH) + 1, kGrid);
        canvas.Text(std::to_string(level), x, kTop + static_cast<int>(plotH) + 8, Canvas::Align::Centre,
                    canvas.small(), kText);
    }
    if (first % step != 0)
        canvas.Text(std::to_string(first), kLeft, kTop + static_cast<int>(plotH) + 8, Canvas::Align::Centre,
                    canvas.small(), kText);
    // Axes.
    canvas.Fill(kLeft, kTop, 2, static_cast<int>(plotH) + 1, kAxis);
    canvas.Fill(kLeft, kTop + static_cast<int>(plotH), static_cast<int>(plotW) + 1, 2, kAxis);

    // One dot per level; milestones larger and red, breathers green.
    for (const LevelRating& r : ratings) {
        if (!r.error.empty()) continue;
        const int x = static_cast<int>(std::lround(px(r.level)));
        const int y = static_cast<int>(std::lround(py(r.WinRate())));
        if (IsMilestoneLevel(r.level))
            canvas.Fill(x - 3, y - 3, 7, 7, kMilestone);
        else if (IsBreatherLevel(r.level))
            canvas.Fill(x - 2, y - 2, 5, 5, kBreather);
        else
            canvas.Fill(x - 1, y - 1, 3, 3, kLevelDot);
    }
    // The solver's share of winnable deals, where it was measured.
    for (const LevelRating& r : ratings) {
        // Both counts at zero are taken to mean that the solver was not run.
        if (!r.error.empty() || r.winnable + r.gaveUp == 0) continue;
        const int x = static_cast<int>(std::lround(px(r.level)));
        const int y = static_cast<int>(std::lround(py(r.WinnableShare())));
        canvas.Fill(x - 1, y - 1, 3, 3, kWinnable);
    }
    // The designed curve under the measured one.
    for (std::size_t i = 1; i < ratings.size(); ++i)
        canvas.Line(px(ratings[i - 1].level), py(TargetWinRate(ratings[i - 1].level)), px(ratings[i].level),
                    py(TargetWinRate(ratings[i].level)), 2, kTarget);
    // The same seeds on the level's own draw (fair deals off), where they were played: its moving average.
    std::vector<LevelRating> ownDraw;
    // Copies the own-draw counts into the main fields so that MovingAverageWinRate can be used
    // unchanged. Failed ratings are copied too, to keep the indexes equal to those of `ratings`.
    // Levels without own-draw games get deals = 0, which the average skips.
    for (const LevelRating& r : ratings) {
        LevelRating o = r;
        o.deals = r.drawnDeals;
        o.wins = r.drawnWins;
        ownDraw.push_back(o);
    }
    const bool drawn =
        std::any_of(ratings.begin(), ratings.end(), [](const LevelRating& r) { return r.drawnDeals > 0; });
    if (drawn) {
        const std::vector<double> own = MovingAverageWinRate(ownDraw, kAverageRadius);
        for (std::size_t i = 1; i < ratings.size(); ++i)
            canvas.Line(px(ratings[i - 1].level), py(own[i - 1]), px(ratings[i].level), py(own[i]), 2,
                        kOwnDraw);
    }
    // The moving average of ordinary levels.
    const std::vector<double> mean = MovingAverageWinRate(ratings, kAverageRadius);
    for (std::size_t i = 1; i < ratings.size(); ++i)
        canvas.Line(px(ratings[i - 1].level), py(mean[i - 1]), px(ratings[i].level), py(mean[i]), 3,
                    kAverage);

    // The players' own rates on top.
    if (players)
        for (const PlayerPoint& p : *players) {
            // px would place a level outside the range beyond the plot area, over the margins.
            if (p.level < first || p.level > last) continue;
            const int x = static_cast<int>(std::lround(px(p.level)));
            const int y = static_cast<int>(std::lround(py(p.winRate)));
            // An 11-pixel background square under the 9-pixel dot leaves a one-pixel rim that
            // separates it from the curves beneath.
            canvas.Fill(x - 5, y - 5, 11, 11, kBackground);
            canvas.Fill(x - 4, y - 4, 9, 9, kPlayers);
        }

    // Titles and legend.
    const int deals = ratings.front().deals;
    const bool fair = ratings.front().fairDeals;
    const std::string title = players ? "Players' win rate beside the bot's (" : "Bot win rate by level (";
    canvas.Text(
        title + std::to_string(deals) + " deals a level, " +
            (fair ? "the deals players get: fair deals on)" : "the level's own draw: fair deals off)"),
        kWidth / 2, 12, Canvas::Align::Centre, canvas.title(), kText);
    canvas.Text("level", kLeft + static_cast<int>(plotW) / 2, kHeight - 34, Canvas::Align::Centre,
                canvas.font(), kText);
    canvas.Text("win rate", 12, kTop - 30, Canvas::Align::Left, canvas.font(), kText);
    // Space is reserved from the right edge at 130 pixels an entry: 7 entries with players (910),
    // 6 without (780), and 160 more for the own-draw curve. With both, the legend starts at x =
    // 290.
    int lx = kWidth - kRight - (players ? 910 : 780) - (drawn ? 160 : 0);
    const int ly = kTop - 28;
    // Moves `lx` on after drawing, so the order of the calls is the order on the picture.
    auto legend = [&](Rgb c, int size, const std::string& label) {
        canvas.Fill(lx, ly + 9 - size / 2, size, size, c);
        canvas.Text(label, lx + size + 6, ly, Canvas::Align::Left, canvas.small(), kText);
        lx += 130;
    };
    if (players) legend(kPlayers, 9, "players");
    legend(kLevelDot, 4, "level");
    bool solved = false;
    for (const LevelRating& r : ratings)
        if (r.winnable + r.gaveUp > 0) solved = true;
    if (solved) legend(kWinnable, 4, "winnable deals");
    legend(kMilestone, 7, "milestone (x0)");
    legend(kBreather, 5, "breather (x1)");
    canvas.Fill(lx, ly + 8, 18, 2, kTarget);
    canvas.Text("target", lx + 24, ly, Canvas::Align::Left, canvas.small(), kText);
    lx += 130;
    canvas.Fill(lx, ly + 8, 18, 3, kAverage);
    canvas.Text("mean of " + std::to_string(2 * kAverageRadius + 1) + " levels", lx + 24, ly,
                Canvas::Align::Left, canvas.small(), kText);
    if (drawn) {
        // The label of the mean is longer, so the next entry starts 160 pixels on, matching the
        // space reserved above.
        lx += 160;
        canvas.Fill(lx, ly + 8, 18, 2, kOwnDraw);
        canvas.Text("mean, fair deals off", lx + 24, ly, Canvas::Align::Left, canvas.small(), kText);
    }

    if (IMG_SavePNG(canvas.surface(), path.c_str()) != 0) return fail(IMG_GetError());
    return true;
}

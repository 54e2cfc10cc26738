// Each level's board, once it has flown in, fills the band between the star meter and the slot bar
// (as large as the band allows, centred in it, tiles at most 72 dp) on a phone, a tall phone and a tablet,
// with and without the advert banner (which lifts the bar); a tile is a thumb's size (48 dp, 144 reference
// units) wherever the band has room for it. Small, middle and the largest boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "game_client.h"

namespace {

// Screen rectangle in surface pixels (origin top left, y down), edges as numbers.
struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
};

Box BoxOf(const nlohmann::json& r) {
    const float x = r[0].get<float>(), y = r[1].get<float>();
    return {x, y, x + r[2].get<float>(), y + r[3].get<float>()};
}

const nlohmann::json* Find(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    ADD_FAILURE() << "no " << path << " in the dump";
    return nullptr;
}

// 48 dp at 3 reference units a dp.
constexpr float kThumb = 144;
// The largest a board tile is drawn (72 dp), so a small first level does not swamp the screen.
constexpr float kLargest = 216;

} // namespace

TEST(BoardLayout, EachBoardFillsTheBandBetweenTheStarMeterAndTheSlotBar) {
    for (int level : {1, 200, 1000})
        for (const char* size : {"540x960", "1080x2340", "1536x2048"})
            for (const char* ads : {"off", "always-fill"}) {
                SCOPED_TRACE("level " + std::to_string(level) + " at " + size + ", ads " + ads);
                const std::string store =
                    ::testing::TempDir() + "layout_" + std::to_string(level) + size + ads + ".db";
                std::remove(store.c_str());
                GameClient game({TILETRIO_BINARY, "--headless", "--fast", "--seed", "3", "--size", size,
                                 "--level", std::to_string(level), "--store", store, "--consent", "accept",
                                 "--ads", ads, "--script", "-"});
                ASSERT_TRUE(game.running());
                game.Send("wait 3"); // the floors fly in
                const nlohmann::json dump = game.Dump();
                ASSERT_FALSE(dump.is_null());
                const auto* canvas = Find(dump, "Canvas");
                const auto* band = Find(dump, "Canvas/SafeArea/BoardBand");
                const auto* stars = Find(dump, "Canvas/SafeArea/Top/StarGroup");
                const auto* bar = Find(dump, "Canvas/SafeArea/slotBGTranform");
                ASSERT_TRUE(canvas && band && stars && bar);
                // Surface pixels per reference unit (the canvas scales the 1080 x 1920 layout uniformly).
                const float unit = (*canvas)["scaleFactor"].get<float>();
                const Box b = BoxOf((*band)["screenRect"]);
                EXPECT_GE(b.top, BoxOf((*stars)["screenRect"]).bottom);
                EXPECT_LE(b.bottom, BoxOf((*bar)["screenRect"]).top);

                Box board{1e9f, 1e9f, -1e9f, -1e9f};
                float tile = 0;
                int tiles = 0;
                for (const auto& o : dump["objects"]) {
                    if (!o.contains("tileState") || o["tileState"] != "FLOOR") continue;
                    const Box t = BoxOf(o["screenRect"]); // the touch box, one grid step wide
                    board = {std::min(board.left, t.left), std::min(board.top, t.top),
                             std::max(board.right, t.right), std::max(board.bottom, t.bottom)};
                    tile = t.width() / unit;
                    ++tiles;
                }
                ASSERT_GT(tiles, 0);
                const float px = 1.5f; // rounding of the dumped pixels
                EXPECT_GE(board.left, b.left - px);
                EXPECT_LE(board.right, b.right + px);
                EXPECT_GE(board.top, b.top - px);
                EXPECT_LE(board.bottom, b.bottom + px);
                EXPECT_NEAR((board.left + board.right) / 2, (b.left + b.right) / 2, px);
                EXPECT_NEAR((board.top + board.bottom) / 2, (b.top + b.bottom) / 2, px);
                // As large as the band allows: it meets the band's sides or its top and bottom, or its
                // tiles have reached the largest size.
                EXPECT_TRUE(std::abs(board.width() - b.width()) <= 2 * px ||
                            std::abs(board.height() - b.height()) <= 2 * px || std::abs(tile - kLargest) < 1)
                    << "board " << board.width() << " x " << board.height() << " in a band " << b.width()
                    << " x " << b.height();
                // A thumb's size wherever a board that size still fits.
                const float cells = std::max(board.width() / tile * kThumb / b.width(),
                                             board.height() / tile * kThumb / b.height());
                if (cells <= 1) {
                    EXPECT_GE(tile, kThumb - 0.5f);
                }
                EXPECT_LE(tile, kLargest + 0.5f);
                std::printf("level %d %s ads %s: tile %.0f reference units, band %.0f x %.0f\n", level, size,
                            ads, tile, b.width() / unit, b.height() / unit);
                game.Quit();
            }
}

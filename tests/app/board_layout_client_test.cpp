// A full-height board (level 200 paints all nine rows) must lie between the star meter and the slot
// bar once it has flown in, on a phone, a tall phone and a tablet, with and without the advert banner
// (which lifts the bar): tiles over the bar hide the slots.
#include <gtest/gtest.h>

#include <string>

#include "game_client.h"

namespace {

struct Rect {
    float top = 0, bottom = 0;
};

Rect ScreenRectOf(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path && o.contains("screenRect")) {
            const auto& r = o["screenRect"];
            return {r[1].get<float>(), r[1].get<float>() + r[3].get<float>()};
        }
    ADD_FAILURE() << "no " << path << " in the dump";
    return {};
}

} // namespace

TEST(BoardLayout, AFullHeightBoardClearsTheStarMeterAndTheSlotBar) {
    for (const char* size : {"540x960", "1080x2340", "1536x2048"})
        for (const char* ads : {"off", "always-fill"}) {
            SCOPED_TRACE(std::string(size) + " ads " + ads);
            std::string store = ::testing::TempDir() + "layout_" + size + ads + ".db";
            std::remove(store.c_str());
            GameClient game({TILETRIO_BINARY, "--headless", "--fast", "--seed", "3", "--size", size,
                             "--level", "200", "--store", store, "--consent", "accept", "--ads", ads,
                             "--script", "-"});
            ASSERT_TRUE(game.running());
            game.Send("wait 3"); // the floors fly in
            nlohmann::json dump = game.Dump();
            ASSERT_FALSE(dump.is_null());
            const Rect stars = ScreenRectOf(dump, "Canvas/SafeArea/Top/StarGroup");
            const Rect bar = ScreenRectOf(dump, "Canvas/SafeArea/slotBGTranform");
            int tiles = 0;
            float highest = 1e9f, lowest = -1e9f;
            for (const auto& o : dump["objects"]) {
                if (!o.contains("tileState") || o["tileState"] != "FLOOR") continue;
                const auto& r = o["screenRect"];
                highest = std::min(highest, r[1].get<float>());
                lowest = std::max(lowest, r[1].get<float>() + r[3].get<float>());
                ++tiles;
            }
            ASSERT_GT(tiles, 0);
            EXPECT_GE(highest, stars.bottom);
            EXPECT_LE(lowest, bar.top);
            game.Quit();
        }
}

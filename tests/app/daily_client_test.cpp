// The real program plays today's daily challenge for a client that looks at the dump and taps: the
// calendar's Play today, the day's winning line tile by tile, the win's Calendar; the calendar is back
// with today marked by its stars and the day paid once.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game_client.h"

namespace {

const nlohmann::json* ObjectAt(const nlohmann::json& dump, const std::string& pathEnd) {
    for (const auto& o : dump["objects"]) {
        const std::string path = o["path"];
        if (path.size() >= pathEnd.size() &&
            path.compare(path.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0)
            return &o;
    }
    return nullptr;
}

const nlohmann::json* TileById(const nlohmann::json& dump, int id) {
    for (const auto& o : dump["objects"])
        if (o.contains("tileId") && o["tileId"] == id) return &o;
    return nullptr;
}

// Taps the line's tiles in order, each once a tap would take it, at a player's pace; the game state
// at the end.
std::string TapTheLine(GameClient& game, const nlohmann::json& line) {
    std::size_t next = 0;
    for (int look = 0; look < 3000; ++look) {
        const nlohmann::json dump = game.Dump();
        if (dump.is_null()) return "program gone";
        const std::string state = dump["values"]["play.gameState"];
        if (state == "WIN" || state == "LOSE") return state;
        // Every next tile this look shows free is taken in turn (a tap never covers another tile).
        bool tapped = false;
        while (next < line.size()) {
            const nlohmann::json* tile = TileById(dump, line[next].get<int>());
            if (!tile || (*tile)["tileState"] != "FLOOR" || !(*tile)["touchable"].get<bool>()) break;
            game.Send("tap-object " + (*tile)["path"].get<std::string>());
            // A player's pace: the triple leaves the bar before the next tile lands.
            game.Send("wait 0.4");
            ++next;
            tapped = true;
        }
        if (tapped) continue;
        game.Send("wait 0.1");
    }
    return "no end";
}

TEST(DailyClient, TodaysChallengeWonThroughTheProgramMarksTheCalendarAndPaysOnce) {
    const std::string store = ::testing::TempDir() + "daily_client.db";
    for (const char* end : {"", "-wal", "-shm"})
        std::remove((store + end).c_str());
    GameClient game({TILETRIO_BINARY, "--headless", "--fast", "--ads", "off", "--date", "2027-01-05",
                     "--store", store, "--scene", "Menu", "--script", "-"});
    ASSERT_TRUE(game.running());
    game.Send("wait 3");
    game.Send("tap-object btnDaily");
    game.Send("wait 1.5");
    game.Send("tap-object btnPlayToday");
    game.Send("wait 4");
    const nlohmann::json start = game.Dump();
    ASSERT_FALSE(start.is_null());
    EXPECT_EQ(start["values"]["play.daily"], "2027-01-05");
    const int coinsBefore = start["values"]["config.currCoin"];
    const nlohmann::json line = start["values"]["play.winningLine"];
    ASSERT_FALSE(line.empty()) << "the day's deal comes with its winning line";

    ASSERT_EQ(TapTheLine(game, line), "WIN");
    game.Send("wait 2.5");
    game.Send("tap-object btnClaim");
    game.Send("wait 2");
    game.Send("tap-object btnNextLevel"); // "Calendar"
    game.Send("wait 5");
    const nlohmann::json back = game.Dump();
    ASSERT_FALSE(back.is_null());
    EXPECT_EQ(back["scene"], "Menu");
    const nlohmann::json daily = back["values"]["config.dailyChallenge"];
    ASSERT_TRUE(daily["won"].contains("2027-01-05"));
    const int stars = daily["won"]["2027-01-05"];
    EXPECT_EQ(daily["streak"], 1);
    const int paid = stars == 3 ? 50 : stars == 2 ? 30 : stars == 1 ? 20 : 10;
    EXPECT_EQ(back["values"]["config.currCoin"].get<int>(), coinsBefore + paid);
    // 2027-01-01 is a Friday: the 5th is the ninth square of the Monday-first weeks.
    const nlohmann::json* cell = ObjectAt(back, "DailyPopup/popup/Content/Days/day8");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE((*cell)["active"].get<bool>()) << "the calendar is open again";
    for (int s = 1; s <= 3; ++s) {
        const nlohmann::json* star = ObjectAt(back, "Days/day8/Stars/star" + std::to_string(s));
        ASSERT_NE(star, nullptr);
        EXPECT_TRUE((*star)["active"].get<bool>());
        EXPECT_EQ((*star)["sprite"], s <= stars ? "Sprite/ui/star" : "Sprite/ui/star_empty") << s;
    }
    EXPECT_EQ(game.Quit(), 0);
}

} // namespace

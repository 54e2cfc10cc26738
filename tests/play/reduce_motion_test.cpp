// "Reduce motion" calms what only decorates: the same taps on the same deal give the same game, frame
// for frame on the game clock (each tile's flight to the bar, the matches, the wait before the end,
// the idle hint's hand coming up), while the hand stands still instead of bobbing.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "board/ItemTileSlot.h"
#include "board/LevelBot.h"
#include "engine/time.h"
#include "play/LosePopup2.h"
#include "play/WinPopup2.h"
#include "play_scene_fixture.h"

namespace {

struct Played {
    std::vector<std::string> changes; // what the rules show, each time it changes, with the game time
    int handPlaces = 0;               // distinct places the idle hint's hand was drawn at
};

bool Shown(const eng::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

std::string Place(const eng::Transform* t) {
    const eng::Vec3 p = t->position();
    std::ostringstream s;
    s << std::lround(p.x * 1000) << ',' << std::lround(p.y * 1000) << ','
      << std::lround(t->lossyScale().x * 1000);
    return s.str();
}

class ReduceMotionTest : public PlaySceneTest {
protected:
    // The bot's taps on a seeded level 12, one every 0.35 s, with an idle spell after the third that
    // brings the hint's hand up, to the end of the game and its popup.
    Played Play(bool reduced) {
        TearDown();
        SetUp();
        eng::Log::SetEnabled(false);
        Config::SetReduceMotion(reduced);
        Played out;
        LoadPlaying(12);
        if (HasFailure()) return out;
        LevelBot bot;
        std::string last, lastHand;
        auto frame = [&] {
            engine->StepFrames(1);
            std::ostringstream s;
            s << Config::NameOf(Config::gameState) << " hint " << gpm->isShowAutoSuggest_Shuffle << " win "
              << Shown(gpm->winPopup) << " lose " << Shown(gpm->losePopup) << " |";
            for (ItemTile* t : board->BoardTiles())
                s << ' ' << t->indexOnMap << ':' << static_cast<int>(t->itemTileState) << '@'
                  << Place(t->transform());
            s << " | bar";
            for (ItemTileSlot* slot : board->listItemSlots)
                if (slot->itemTile)
                    s << ' ' << slot->itemTile->indexOnMap << '@' << Place(slot->itemTile->transform());
            if (s.str() != last) {
                last = s.str();
                out.changes.push_back(std::to_string(eng::Time::frameCount()) + " " + last);
            }
            if (eng::GameObject* hand = gpm->handGuild.get(); hand && hand->activeInHierarchy())
                if (const std::string at = Place(hand->transform()); at != lastHand) {
                    lastHand = at;
                    ++out.handPlaces;
                }
        };
        for (int taps = 0; Config::gameState == Config::GAME_STATE::PLAYING && taps < 200; ++taps) {
            const LevelBotChoice choice = bot.Choose(*board);
            if (!choice.tile) break;
            Tap(choice.tile);
            for (int i = 0; i < 21; ++i)
                frame();
            if (taps == 2)
                for (int i = 0; i < 60 * (Config::AUTO_TIME_TO_SUGGEST_SHUFFLE + 2); ++i)
                    frame();
        }
        for (int i = 0; i < 60 * 3; ++i) // the wait before the end and the popup's opening
            frame();
        eng::Log::SetEnabled(true);
        return out;
    }
};

TEST_F(ReduceMotionTest, TheGameRunsTheSameOnTheGameClockWhileTheHandStandsStill) {
    const Played moving = Play(false);
    const Played calm = Play(true);
    ASSERT_FALSE(moving.changes.empty());
    EXPECT_NE(moving.changes.back().find(" win 1"), std::string::npos) << "the bot's game ends in a win";
    ASSERT_EQ(moving.changes.size(), calm.changes.size());
    for (std::size_t i = 0; i < moving.changes.size(); ++i)
        ASSERT_EQ(moving.changes[i], calm.changes[i]) << "change " << i;
    EXPECT_GT(moving.handPlaces, 10) << "the hand bobs";
    EXPECT_EQ(calm.handPlaces, 1) << "the hand stands where it came up";
}

} // namespace

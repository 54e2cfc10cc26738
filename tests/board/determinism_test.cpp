// A seeded level played by the bot through the real board and the pointer path ends on the same board
// and bar every time.
#include <cstdint>

#include "board/LevelBot.h"
#include "board/LevelFile.h"
#include "board_fixture.h"
#include "engine/time.h"

namespace {
// FNV-1a over the bytes of 64-bit values.
struct Hash {
    std::uint64_t value = 1469598103934665603ull;
    void Add(std::int64_t v) {
        for (int i = 0; i < 8; ++i) {
            value ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xff;
            value *= 1099511628211ull;
        }
    }
};
// Cells of a `w` x `h` block centred on the origin.
std::vector<LevelCell> Grid(int w, int h) {
    std::vector<LevelCell> cells;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            cells.push_back({x - w / 2, y - h / 2});
    return cells;
}
} // namespace

class DeterminismTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        eng::Log::SetEnabled(false);
    }
    void TearDown() override {
        BoardTest::TearDown();
        eng::Log::SetEnabled(true);
    }

    // Plays `def` dealt from `seed` with `budget`; hashes the result, the board left and the bar.
    // With `skipIdle` the engine skips the frames in which nothing happens; `skipped` counts them.
    std::uint64_t PlayAndHash(const LevelDefinition& def, std::uint32_t seed, LevelBotBudget budget,
                              LevelBotResult& result, bool skipIdle = false, long long* skipped = nullptr) {
        TearDown();
        SetUp();
        engine->SetSkipIdleFrames(skipIdle);
        eng::Random::InitState(seed);
        StartPlaying(def, 7);
        if (HasFailure()) return 0;
        LevelBotOptions options;
        options.tap = LevelBotTap::Pointer;
        options.budget = budget;
        result = LevelBot(options).Play(*engine, *board);
        Hash h;
        for (std::int64_t v :
             {std::int64_t{result.won}, std::int64_t{result.moves}, std::int64_t{result.undos},
              std::int64_t{result.hints}, std::int64_t{result.shuffles}, std::int64_t{result.tilesLeft},
              static_cast<std::int64_t>(result.seconds * 1000 + 0.5)})
            h.Add(v);
        for (ItemTile* t : board->BoardTiles())
            for (int v : {t->indexOnMap, t->floorIndex, t->posTile.x, t->posTile.y,
                          static_cast<int>(t->itemData->itemType), static_cast<int>(t->itemTileState),
                          static_cast<int>(t->GetTouch_Avaiable())})
                h.Add(v);
        h.Add(-1);
        for (ItemTileSlot* entry : board->listItemSlots)
            for (int v : {entry->itemTile->indexOnMap, static_cast<int>(entry->itemTile->itemData->itemType)})
                h.Add(v);
        h.Add(static_cast<int>(Config::gameState));
        if (skipIdle || skipped) {
            // Past the end: the board winds down with the star meter still, where frames can be skipped.
            Advance(3);
            h.Add(eng::Time::frameCount());
            h.Add(static_cast<std::int64_t>(eng::Time::time() * 1e6));
            for (ItemTile* t : board->BoardTiles())
                h.Add(static_cast<int>(t->GetTouch_Avaiable()));
            h.Add(static_cast<int>(Config::gameState));
        }
        if (skipped) *skipped = engine->skippedFrames();
        return h.value;
    }
};

TEST_F(DeterminismTest, TheBotsGameOnASeededLevelEndsOnTheSameBoardAndBarEveryRun) {
    // Written here rather than read from the level set, which the level tool re-tunes: five floors,
    // every other one half a tile off, twelve kinds; one of each power-up. The bot spends all three
    // and loses this deal with tiles on the board and in the bar, so the hash covers both.
    const LevelDefinition def = Level({Cells(Grid(5, 4)), Cells(Grid(4, 3), 0.6f, 0.6f), Cells(Grid(4, 4)),
                                       Cells(Grid(3, 3), -0.6f, 0.6f), Cells(Grid(3, 1), 0.6f, 0.6f)},
                                      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    constexpr std::uint32_t seed = 7;
    const LevelBotBudget budget{1, 1, 1};
    LevelBotResult first, second;
    const std::uint64_t a = PlayAndHash(def, seed, budget, first);
    const std::uint64_t b = PlayAndHash(def, seed, budget, second);
    EXPECT_EQ(a, b);
    // The same game on an engine that skips idle frames, followed by a few seconds past its end.
    long long skipped = 0, none = -1;
    LevelBotResult skipping, stepping;
    const std::uint64_t c = PlayAndHash(def, seed, budget, skipping, true, &skipped);
    EXPECT_EQ(PlayAndHash(def, seed, budget, stepping, false, &none), c);
    EXPECT_EQ(none, 0);
    EXPECT_GT(skipped, 60) << "nothing was skipped: the comparison says nothing";
    EXPECT_FALSE(first.won);
    EXPECT_EQ(first.undos + first.hints + first.shuffles, 3);
    // Pinned: a change in the deal, the bot, the board's steps or their timing shows here. Update it
    // only for a change of behaviour that is meant.
    EXPECT_EQ(a, 14079712565307071440ull)
        << "hash " << a << ": won " << first.won << ", moves " << first.moves << ", tiles left "
        << first.tilesLeft << ", undos " << first.undos << ", hints " << first.hints << ", shuffles "
        << first.shuffles << ", seconds " << first.seconds;
}

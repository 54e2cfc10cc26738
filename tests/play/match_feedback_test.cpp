// The play screen's feedback for matches, on the real play scene and the steppable clock: a burst and a
// glow per match, the combo cue and its rising voice for quick successive matches, a pulse of the bar
// when its sixth slot fills, and a celebration for the last match that keeps the win's timing.
#include <map>

#include "board/ItemTileSlot.h"
#include "engine/harness.h"
#include "engine/particle_burst.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_pointer.h"
#include "play/MatchFeedback.h"
#include "play_scene_fixture.h"

class MatchFeedbackTest : public PlaySceneTest {
protected:
    std::vector<ItemTile*> Tappable() const {
        std::vector<ItemTile*> out;
        for (ItemTile* t : board->BoardTiles())
            if (t->itemTileState == Config::ITEMTILE_STATE::FLOOR && t->GetTouch_Avaiable()) out.push_back(t);
        return out;
    }
    std::map<const ItemData*, int> BarKinds() const {
        std::map<const ItemData*, int> n;
        for (ItemTileSlot* s : board->listItemSlots)
            if (s->itemTile) ++n[s->itemTile->itemData];
        return n;
    }
    // Taps the tile whose kind the bar holds most of; false when none can be tapped.
    bool TapGreedy() {
        std::vector<ItemTile*> open = Tappable();
        if (open.empty()) return false;
        auto inBar = BarKinds();
        ItemTile* pick = open.front();
        for (ItemTile* t : open)
            if (inBar[t->itemData] > inBar[pick->itemData]) pick = t;
        Tap(pick);
        return true;
    }
    static bool AnyPlaying(const std::vector<eng::ParticleBurst*>& bursts) {
        for (auto* b : bursts)
            if (b->isPlaying()) return true;
        return false;
    }
    int CountPlayed(const std::string& clip) const {
        int n = 0;
        for (const std::string& c : sound->PlayedClips())
            if (c.find(clip) != std::string::npos) ++n;
        return n;
    }
    MatchFeedback* fb() const { return MatchFeedback::instance; }
};

TEST_F(MatchFeedbackTest, QuickMatchesBuildACombo) {
    LoadPlaying(2);
    ASSERT_NE(fb(), nullptr);
    ASSERT_FALSE(fb()->comboCue->activeSelf());
    // Quick play: a tap every 0.35 s, so matches come well inside the combo's window.
    int bestCombo = 0;
    bool cueSeen = false, glowSeen = false, sparksSeen = false;
    for (int taps = 0; taps < 100 && Config::gameState == Config::GAME_STATE::PLAYING && bestCombo < 2;
         ++taps) {
        if (!TapGreedy()) break;
        for (int f = 0; f < 21; ++f) {
            engine->StepFrames(1);
            glowSeen |= fb()->glow->gameObject()->activeSelf();
            sparksSeen |= AnyPlaying(fb()->sparks);
            cueSeen |= fb()->comboCue->activeSelf();
        }
        bestCombo = std::max(bestCombo, fb()->comboCount);
    }
    ASSERT_GE(bestCombo, 2) << "no two matches within " << MatchFeedback::COMBO_SECONDS << " s";
    EXPECT_TRUE(glowSeen);
    EXPECT_TRUE(sparksSeen);
    EXPECT_TRUE(cueSeen);
    EXPECT_EQ(fb()->txtCombo->text, "Combo x" + std::to_string(bestCombo));
    EXPECT_GE(CountPlayed("combo_1"), 1) << "the combo's voice line";
    // Each part ends by itself: nothing of a match stays on screen.
    Advance(MatchFeedback::COMBO_CUE_SECONDS + 0.1);
    EXPECT_FALSE(fb()->comboCue->activeSelf());
    EXPECT_FALSE(fb()->glow->gameObject()->activeSelf());
    EXPECT_FALSE(AnyPlaying(fb()->sparks));

    // After a pause the next match starts a new count, without a cue.
    if (Config::gameState != Config::GAME_STATE::PLAYING) return;
    Advance(MatchFeedback::COMBO_SECONDS + 0.5);
    const int played = CountPlayed("combo_");
    while (Config::gameState == Config::GAME_STATE::PLAYING && fb()->comboCount > 1) {
        if (!TapGreedy()) break;
        Advance(0.35);
    }
    EXPECT_EQ(fb()->comboCount, 1);
    EXPECT_EQ(CountPlayed("combo_"), played);
}

// A long run of quick matches: the cue stops at "Combo x5", stands off every board tile (over the slot
// bar) and lets a tap through; a gap longer than the chain's window starts the count again.
TEST_F(MatchFeedbackTest, TheComboCueStopsAtFiveStaysOffTheBoardAndLetsTapsThrough) {
    LoadPlaying(6);
    const eng::Vec3 where = board->slotBG->transform()->position();
    fb()->ShowMatch(where, false);
    for (int match = 2; match <= 9; ++match) {
        Advance(0.5);
        fb()->ShowMatch(where, false);
        EXPECT_EQ(fb()->txtCombo->text, "Combo x" + std::to_string(std::min(match, 5))) << "match " << match;
    }
    ASSERT_TRUE(fb()->comboCue->activeInHierarchy());
    const eng::Rect cue = eng::UI::ScreenRectOf(fb()->comboCue);
    for (ItemTile* t : board->BoardTiles()) {
        eng::Rect tile;
        if (!eng::Harness::ScreenRectOf(t->gameObject(), tile)) continue;
        EXPECT_FALSE(cue.Overlaps(tile)) << "the cue covers " << t->gameObject()->name;
    }
    eng::Graphic* hit = eng::UIPointer::Raycast(cue.Center());
    EXPECT_TRUE(hit == nullptr || !hit->transform()->IsChildOf(fb()->comboCue->transform()))
        << "the cue catches the pointer";

    Advance(MatchFeedback::COMBO_SECONDS + 0.1);
    fb()->ShowMatch(where, false);
    EXPECT_EQ(fb()->comboCount, 1);
}

TEST_F(MatchFeedbackTest, TheLastMatchCelebratesAndTheWinComesWhenItAlwaysDid) {
    LoadPlaying(2);
    // Play until the board is empty, one frame at a time after each tap.
    double lastMatchAt = -1;
    for (int taps = 0; taps < 300 && lastMatchAt < 0; ++taps) {
        if (!TapGreedy()) {
            Advance(0.1);
            continue;
        }
        for (int f = 0; f < 40 && lastMatchAt < 0; ++f) {
            engine->StepFrames(1);
            if (AnyPlaying(fb()->confetti)) lastMatchAt = eng::Time::time();
        }
    }
    ASSERT_GE(lastMatchAt, 0) << "the board was never cleared";
    EXPECT_TRUE(board->BoardTiles().empty());
    EXPECT_TRUE(fb()->glow->gameObject()->activeSelf());
    EXPECT_GE(CountPlayed("phaogiay"), 1);
    // The board hands the win over 0.5 s after its last match, as without the celebration.
    Advance(0.45);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    Advance(0.1);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::WIN);
    EXPECT_TRUE(AnyPlaying(fb()->confetti)) << "still falling as the popup opens";
}

TEST_F(MatchFeedbackTest, TheBarPulsesOnceWhenItsSixthSlotFills) {
    LoadPlaying(6);
    eng::Transform* bar = board->slotBG->transform();
    auto* picture = board->slotBG->GetComponent<eng::SpriteRenderer>();
    const eng::Color rest = picture->color;
    bool pulsed = false;
    // Never a third of a kind: the bar fills with pairs and singles.
    for (int taps = 0; taps < 40 && board->listItemSlots.size() < 6; ++taps) {
        auto inBar = BarKinds();
        ItemTile* pick = nullptr;
        for (ItemTile* t : Tappable())
            if (inBar[t->itemData] < 2) {
                pick = t;
                break;
            }
        ASSERT_NE(pick, nullptr);
        Tap(pick);
        for (int f = 0; f < 30; ++f) {
            engine->StepFrames(1);
            const bool now = eng::Tweens::IsTweening(bar);
            if (now && board->listItemSlots.size() < 6)
                ADD_FAILURE() << "pulsed at " << board->listItemSlots.size();
            pulsed |= now;
        }
    }
    ASSERT_EQ(board->listItemSlots.size(), 6u);
    Advance(0.05);
    EXPECT_TRUE(pulsed || eng::Tweens::IsTweening(bar));
    // One pulse, ended exactly where the bar rests, well before anything else happens.
    Advance(MatchFeedback::PULSE_SECONDS);
    EXPECT_FALSE(eng::Tweens::IsTweening(bar));
    EXPECT_EQ(bar->localScale().x, 1.0f);
    EXPECT_EQ(bar->localScale().y, 1.0f);
    EXPECT_EQ(picture->color, rest);
}

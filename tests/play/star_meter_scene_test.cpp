// The star meter in the play scene: its pictures, and when it stands still.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/time.h"
#include "engine/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "play_scene_fixture.h"

TEST_F(PlaySceneTest, TheStarsStandAtTheThresholdsAndGoDarkOneByOne) {
    LoadPlaying(6);
    StarGroup* g = gpm->starGroup;
    g->InitStarGroup(ConfigLevelGame{}); // the default thresholds 25, 50, 75
    ASSERT_EQ(g->listStars.size(), 3u);
    const float xs[3] = {-143.25f, 0, 143.25f};
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(g->listStars[i]->gameObject()->GetComponent<eng::RectTransform>()->anchoredPosition.x,
                        xs[i]);
    // No match: the fall starts after the grace time; the third star goes when the score passes 74.
    Advance(g->configLevelGame.timeA + 26.1);
    EXPECT_EQ(g->currStar, 2);
    EXPECT_NEAR(g->imgProgress->fillAmount, g->score / 100, 1.0 / StarGroup::BAR_WIDTH);
    Advance(0.4); // the spin: dark at 0.1 s, back to full size by 0.35 s
    EXPECT_EQ(g->listStars[2]->sprite, g->spriteStar_Dark);
    EXPECT_EQ(g->listStars[1]->sprite, "Sprite/ui/star");
    EXPECT_NEAR(g->listStars[2]->transform()->localScale().x, 1, 1e-3);
    // A match tweens the bar up over 0.2 s, capped below the lost star.
    g->AddScore();
    Advance(0.25);
    EXPECT_NEAR(g->score, 74.99f, 1e-4);
    EXPECT_NEAR(g->imgProgress->fillAmount, 0.7499f, 1e-3);
}

TEST_F(PlaySceneTest, AMatchRestartsTheGraceTime) {
    LoadPlaying(6);
    StarGroup* g = gpm->starGroup;
    g->configLevelGame.timeA = 5;
    g->countDownTimeA = 0;
    Advance(3);
    g->AddScore();
    Advance(4.95);
    EXPECT_FLOAT_EQ(g->score, 100);
    Advance(1);
    EXPECT_LT(g->score, 100);
    EXPECT_GT(g->score, 98.9f);
}

TEST_F(PlaySceneTest, TheMeterStandsStillWhileATutorialIsDue) {
    eng::Store::Current().DeleteKey("tut_4");
    LoadPlaying(4);
    Advance(20);
    EXPECT_FLOAT_EQ(gpm->starGroup->score, 100);
    EXPECT_FLOAT_EQ(gpm->starGroup->countDownTimeA, 0);
    gpm->TouchShuffle(); // ends the tutorial
    Advance(gpm->starGroup->configLevelGame.timeA + 2);
    EXPECT_LT(gpm->starGroup->score, 100);
}

// Paced as a window paces it (no frame while nothing is due), the bar shows every step and loses the
// star in the frame a frame-by-frame run does, with far fewer frames.
TEST_F(PlaySceneTest, PacedAsAWindowTheMeterShowsEveryStepOnTime) {
    struct Shown {
        std::vector<std::pair<double, float>> fills;
        double starLost = -1;
        int frames = 0;
    };
    auto play = [this](bool paced) {
        LoadPlaying(6);
        // The wheel button breathes: slowly, so the meter's own steps are what wakes the frames.
        eng::Tweens::SetDecorativeRate(4);
        StarGroup* g = gpm->starGroup;
        g->InitStarGroup(ConfigLevelGame{});
        Shown shown;
        const double start = eng::Time::time(), end = start + g->configLevelGame.timeA + 27;
        while (eng::Time::time() < end) {
            engine->Frame(paced ? std::max(kStep, engine->SecondsUntilDue()) : kStep);
            ++shown.frames;
            const float fill = g->imgProgress->fillAmount;
            const bool changed = shown.fills.empty() || shown.fills.back().second != fill;
            if (changed && eng::Time::time() < end - 0.1)
                shown.fills.push_back({eng::Time::time() - start, fill});
            if (g->currStar == 2 && shown.starLost < 0) shown.starLost = eng::Time::time() - start;
        }
        return shown;
    };
    const Shown every = play(false), paced = play(true);
    ASSERT_GT(every.fills.size(), 100u);
    ASSERT_EQ(paced.fills.size(), every.fills.size());
    // Within two frames: frames are never closer than one, so a step due just after a paced frame
    // waits that long where a frame-by-frame run may see it at once; and the float score, taken off in
    // fewer, longer steps, rounds a little differently over half a minute.
    const double frame = kStep * 2;
    for (std::size_t i = 0; i < every.fills.size(); ++i) {
        EXPECT_FLOAT_EQ(paced.fills[i].second, every.fills[i].second) << i;
        EXPECT_NEAR(paced.fills[i].first, every.fills[i].first, frame) << i;
    }
    EXPECT_GT(every.starLost, 0);
    EXPECT_NEAR(paced.starLost, every.starLost, frame);
    EXPECT_LT(paced.frames, every.frames / 2);
}

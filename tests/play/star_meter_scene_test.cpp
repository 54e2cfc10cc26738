// The star meter in the play scene: its pictures, and when it stands still.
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

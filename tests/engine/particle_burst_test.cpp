/*
 * Plays one seeded particle burst in a small scene and checks how long it lives, what it draws and
 * which clock and random stream it uses. The fixture sets the screen, seed and camera before it
 * creates the burst, and a test then plays it and moves engine time forward. Results are read from
 * the burst's live count or from a freshly built draw list, where particles follow the background
 * fill.
 */
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/particle_burst.h"
#include "engine/random.h"
#include "engine/screen.h"
#include "engine/time.h"

using namespace eng;

namespace {
struct Particles : ::testing::Test {
    Engine engine;
    ParticleBurst* fx = nullptr;
    void SetUp() override {
        Screen::SetSize(540, 960);
        Random::InitState(7);
        GameObject::Create("cam")->AddComponent<Camera>()->orthographicSize = 11.04f;
        fx = GameObject::Create("fx")->AddComponent<ParticleBurst>();
        fx->count = 10;
        fx->lifetimeMin = 0.5f;
        fx->lifetimeMax = 1.0f;
        fx->startColor = Color(1, 0.8f, 0, 1);
        fx->endColor = Color(1, 0.8f, 0, 0);
    }
    int ParticleQuads() {
        DrawList list;
        DrawPasses::Build(list);
        // Ten live particles give 11 commands and so 10 here; an empty scene gives 0.
        return static_cast<int>(list.size()) - 1; // the background fill
    }
};
} // namespace

TEST_F(Particles, BurstLivesItsLifetimeThenEnds) {
    EXPECT_FALSE(fx->isPlaying());
    fx->Play();
    EXPECT_EQ(fx->aliveCount(), 10);
    engine.StepFrames(1);
    EXPECT_EQ(ParticleQuads(), 10);
    // Together with the frame already stepped this must stay under lifetimeMin, 0.5 s.
    engine.AdvanceSeconds(0.45);
    EXPECT_EQ(fx->aliveCount(), 10) << "none dies before the shortest lifetime";
    // At least 1.05 s have now passed, beyond lifetimeMax.
    engine.AdvanceSeconds(0.6);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(ParticleQuads(), 0);
}

TEST_F(Particles, StopRemovesEveryParticleAndFrozenTimeHoldsThem) {
    fx->Play();
    // Two seconds is twice the longest lifetime, so the burst survives only if it obeys the scale.
    Time::SetTimeScale(0);
    engine.AdvanceSeconds(2);
    EXPECT_EQ(fx->aliveCount(), 10) << "game time frozen";
    fx->useUnscaledTime = true;
    engine.AdvanceSeconds(2);
    EXPECT_FALSE(fx->isPlaying()) << "unscaled time runs on";
    Time::SetTimeScale(1);
    fx->Play();
    fx->Stop();
    EXPECT_EQ(ParticleQuads(), 0);
}

TEST_F(Particles, ParticlesFallAndFade) {
    fx->angleMin = fx->angleMax = 0; // all to the right
    fx->speedMin = fx->speedMax = 1;
    // Outlasts the one second below, so the later list still holds 10 particles plus the fill.
    fx->lifetimeMin = fx->lifetimeMax = 10;
    fx->Play();
    engine.StepFrames(1);
    DrawList first;
    DrawPasses::Build(first);
    engine.AdvanceSeconds(1);
    DrawList later;
    DrawPasses::Build(later);
    ASSERT_EQ(later.size(), 11u);
    const DrawCommand& a = first.commands()[1];
    const DrawCommand& b = later.commands()[1];
    EXPECT_GT(b.dst.Center().x, a.dst.Center().x);
    EXPECT_GT(b.dst.Center().y, a.dst.Center().y) << "gravity pulls down the screen";
    EXPECT_LT(b.color.a, a.color.a);
    EXPECT_LT(b.dst.w, a.dst.w);
}

TEST_F(Particles, ABurstWithItsOwnSeedLeavesTheGamesDrawsAloneAndIdlesWhenDone) {
    fx->randomSeed = 99;
    fx->lifetimeMin = fx->lifetimeMax = 0.2f;
    Random::InitState(5);
    const int expected = Random::Range(0, 1000000);
    // Rewinds the shared stream: a draw taken from it by Play would shift the next value away from
    // expected.
    Random::InitState(5);
    fx->Play();
    EXPECT_EQ(Random::Range(0, 1000000), expected);
    EXPECT_FALSE(fx->FrameIsIdle());
    engine.AdvanceSeconds(0.3);
    EXPECT_TRUE(fx->FrameIsIdle()) << "nothing left to move: frames may be skipped";
    // Each burst goes on with the stream: a second burst flies otherwise than the first.
    fx->lifetimeMin = fx->lifetimeMax = 10;
    fx->Play();
    engine.StepFrames(1);
    DrawList first;
    DrawPasses::Build(first);
    fx->Play();
    engine.StepFrames(1);
    DrawList second;
    DrawPasses::Build(second);
    EXPECT_NE(first.commands()[1].dst.Center().x, second.commands()[1].dst.Center().x);
}

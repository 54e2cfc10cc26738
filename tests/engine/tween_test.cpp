#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/tween.h"

using namespace eng;

namespace {
constexpr double kStep = 1.0 / 60.0;

struct TweenFixture : ::testing::Test {
    Engine engine;
    float value = 0;
    std::vector<std::string> log;

    Tween FloatTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Frames until `done` holds, at most `limit`.
    int FramesUntil(const std::function<bool()>& done, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            engine.StepFrames(1);
            if (done()) return i;
        }
        return -1;
    }
};
} // namespace

TEST_F(TweenFixture, CompletesOnTheFirstFrameWhoseGameTimeReachesTheEndAndIsLinearAtTheMidpoint) {
    engine.StepFrames(3); // created mid-run, at game time T
    double createdAt = Time::time();
    bool completed = false;
    double completedAt = 0;
    FloatTo(10, 0.3f).SetEase(Ease::Linear).OnComplete([&] {
        completed = true;
        completedAt = Time::time();
    });
    engine.StepFrames(9); // 0.15 s
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    EXPECT_FALSE(completed);
    engine.StepFrames(8); // 0.2833 s
    EXPECT_FALSE(completed);
    engine.StepFrames(1); // 0.3 s
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_GE(completedAt - createdAt, 0.3 - 1e-6);
    EXPECT_LT(completedAt - createdAt - kStep, 0.3);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenFixture, DefaultEaseIsOutQuadAndTheStartValueIsReadWhenTheTweenFirstRuns) {
    Tween t = FloatTo(1, 1.0f);
    value = 0.5f; // changed after creation, before the first step
    engine.AdvanceSeconds(0.5);
    EXPECT_NEAR(value, 0.5f + 0.5f * EaseValue(Ease::OutQuad, 0.5f), 1e-3f);
    EXPECT_TRUE(t.IsActive());
}

TEST(EaseValue, KnownPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f);
    }
    for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0), 0.0f);
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1), 1.0f);
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 2), 1.0f); // clamped
    }
    // Characteristic shapes: OutBack and OutElastic overshoot, InBack dips below zero.
    float maxBack = 0, maxElastic = 0;
    for (int i = 0; i <= 100; ++i) {
        maxBack = std::max(maxBack, EaseValue(Ease::OutBack, i / 100.0f));
        maxElastic = std::max(maxElastic, EaseValue(Ease::OutElastic, i / 100.0f));
    }
    EXPECT_NEAR(maxBack, 1.1f, 0.01f);
    EXPECT_GT(maxElastic, 1.2f);
    EXPECT_NEAR(EaseValue(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-5f); // first bounce touches the end
}

TEST_F(TweenFixture, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        float atHalfSecondLoopOne, atEnd;
    };
    // 0 -> 10 linear over 0.5 s, three loops; sampled in the middle of the second loop and at the end.
    const Case cases[] = {
        {LoopType::Restart, 5, 10},
        {LoopType::Yoyo, 5, 10},
        {LoopType::Incremental, 15, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        value = 0;
        int completions = 0;
        FloatTo(10, 0.5f).SetEase(Ease::Linear).SetLoops(3, c.type).OnComplete([&] { ++completions; });
        engine.StepFrames(45); // 0.75 s: the middle of the second loop
        EXPECT_NEAR(value, c.atHalfSecondLoopOne, 1e-3f);
        engine.StepFrames(44);
        EXPECT_EQ(completions, 0);
        engine.StepFrames(1); // 1.5 s
        EXPECT_EQ(completions, 1);
        EXPECT_NEAR(value, c.atEnd, 1e-4f);
    }
    // An even number of yoyo loops comes back to the start.
    value = 0;
    FloatTo(10, 0.5f).SetLoops(2, LoopType::Yoyo);
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenFixture, RelativeDelayAndForeverLoops) {
    value = 3;
    Tween t = FloatTo(2, 0.5f).SetRelative().SetDelay(0.5f).SetEase(Ease::Linear);
    engine.StepFrames(29);
    EXPECT_EQ(value, 3.0f); // still waiting
    engine.StepFrames(16);
    EXPECT_NEAR(value, 4.0f, 1e-3f);
    engine.StepFrames(15);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(value, 5.0f);

    Tween forever = FloatTo(10, 0.1f).SetLoops(-1);
    engine.AdvanceSeconds(5);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_GE(forever.CompletedLoops(), 49);
    EXPECT_TRUE(std::isinf(forever.Duration(true)));
}

TEST_F(TweenFixture, SequenceInsertionTimesAndCallbacksInTimeOrder) {
    GameObject* go = GameObject::Create("tile");
    Transform* t = go->transform();
    int wind = -1;
    Sequence s = Tweens::NewSequence();
    s.Insert(0, DOScale(t, 1.1f, 0.1f).SetEase(Ease::Linear));
    s.Insert(0.1f, DOScale(t, 1.0f, 0.2f).SetEase(Ease::Linear));
    s.InsertCallback(0.1f, [&] { wind = static_cast<int>(Time::frameCount()); });
    s.Insert(0, DOLocalMove(t, {3, 0, 0}, 0.3f).SetEase(Ease::Linear));
    bool done = false;
    s.OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(s.Duration(), 0.3f);
    long long start = Time::frameCount();
    engine.StepFrames(5); // 0.083 s
    EXPECT_EQ(wind, -1);
    EXPECT_GT(t->localScale().x, 1.0f);
    engine.StepFrames(1); // 0.1 s
    EXPECT_EQ(wind, start + 6);
    EXPECT_NEAR(t->localScale().x, 1.1f, 1e-4f);
    engine.StepFrames(6); // 0.2 s: second scale half way from 1.1 to 1
    EXPECT_NEAR(t->localScale().x, 1.05f, 1e-3f);
    EXPECT_NEAR(t->localPosition().x, 2.0f, 1e-3f);
    engine.StepFrames(6);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 3.0f);
    EXPECT_EQ(wind, start + 6); // once only
}

TEST_F(TweenFixture, ALargeStepFiresEveryCrossedCallbackOnceInTimeOrder) {
    Sequence s = Tweens::NewSequence();
    s.InsertCallback(0.2f, [&] { log.push_back("b"); });
    s.AppendCallback([&] { log.push_back("c"); }); // at 0.2, after b
    s.InsertCallback(0.0f, [&] { log.push_back("a"); });
    s.Append(FloatTo(1, 0.1f).OnComplete([&] { log.push_back("tween"); }));
    s.AppendInterval(0.02f);
    s.AppendCallback([&] { log.push_back("end"); }); // at 0.32 s
    s.OnComplete([&] { log.push_back("complete"); });
    engine.Frame(1.0); // clamped to a third of a second: everything at once
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "tween", "end", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenFixture, SequenceLoopsReplayChildrenAndCallbacks) {
    GameObject* go = GameObject::Create("icon");
    Transform* t = go->transform();
    int calls = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(DOScale(t, 2.0f, 0.5f).SetEase(Ease::Linear));
    s.InsertCallback(0.25f, [&] { ++calls; });
    s.SetLoops(-1, LoopType::Yoyo);
    engine.AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(t->localScale().x, 2.0f);
    engine.AdvanceSeconds(0.25);
    EXPECT_NEAR(t->localScale().x, 1.5f, 1e-3f); // playing back
    engine.AdvanceSeconds(0.25);
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(calls, 2);

    s.Kill();
    t->SetLocalScale({1, 1, 1});
    Sequence r = Tweens::NewSequence();
    r.Append(DOScale(t, 2.0f, 0.5f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Restart);
    engine.AdvanceSeconds(0.75);
    EXPECT_NEAR(t->localScale().x, 1.5f, 1e-3f); // restarted from the rewound start
}

TEST_F(TweenFixture, KillRunsNoCallbackCompleteRunsItAtOnce) {
    bool completed = false;
    Tween t = FloatTo(10, 1.0f).OnComplete([&] { completed = true; });
    engine.StepFrames(10);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
    float frozen = value;
    engine.StepFrames(100);
    EXPECT_EQ(value, frozen);
    t.Complete(); // dead handle: nothing
    EXPECT_FALSE(completed);

    Tween u = FloatTo(20, 1.0f).OnComplete([&] { completed = true; });
    u.Complete(); // before its first step
    EXPECT_TRUE(completed);
    EXPECT_EQ(value, 20.0f);
    EXPECT_FALSE(u.IsActive());

    int calls = 0;
    Sequence s = Tweens::NewSequence();
    s.InsertCallback(0.5f, [&] { ++calls; }).OnComplete([&] { ++calls; });
    s.Kill(true);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenFixture, KillByTargetStopsItsTweensAndTheSequencesHoldingThem) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    bool seqDone = false;
    DOLocalMove(a->transform(), {1, 0, 0}, 1);
    Tweens::NewSequence().Append(DOScale(a->transform(), 2.0f, 1)).OnComplete([&] { seqDone = true; });
    Tween other = DOLocalMove(b->transform(), {1, 0, 0}, 1);
    int marker = 0;
    FloatTo(1, 1).SetTarget(&marker);
    EXPECT_TRUE(Tweens::IsTweening(a->transform()));
    EXPECT_EQ(Tweens::ActiveCount(), 4);
    EXPECT_EQ(Tweens::Kill(a->transform()), 2);
    EXPECT_FALSE(Tweens::IsTweening(a->transform()));
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(Tweens::Kill(&marker, true), 1);
    EXPECT_EQ(value, 1.0f);
    engine.StepFrames(100);
    EXPECT_FALSE(seqDone);
    EXPECT_EQ(a->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(b->transform()->localPosition().x, 1.0f);
    Tweens::KillAll();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenFixture, PunchesReturnExactlyToRest) {
    GameObject* go = GameObject::Create("button");
    Transform* t = go->transform();
    t->SetLocalPosition({2, 3, 0});
    t->SetLocalScale({1.5f, 1.5f, 1.5f});
    t->SetLocalEulerAngles({0, 0, 30});
    DOPunchPosition(t, {5, 5, 0.1f}, 1.0f, 5, 1).SetEase(Ease::InBounce);
    DOPunchScale(t, {0.3f, 0.3f, 0.3f}, 0.2f, 10, 2).SetLoops(3);
    DOPunchRotation(t, {0, 0, 20}, 0.7f, 6, 0.5f).SetEase(Ease::OutElastic);
    float maxDeviation = 0;
    for (int i = 0; i < 30; ++i) {
        engine.StepFrames(1);
        maxDeviation = std::max(maxDeviation, std::fabs(t->localScale().x - 1.5f));
    }
    EXPECT_GT(maxDeviation, 0.05f); // it did move
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(t->localPosition(), Vec3(2, 3, 0));
    EXPECT_EQ(t->localScale(), Vec3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(t->localEulerAngles(), Vec3(0, 0, 30));
}

TEST_F(TweenFixture, RotationModes) {
    GameObject* go = GameObject::Create("wheel");
    Transform* t = go->transform();
    struct Case {
        RotateMode mode;
        float start, end, expected;
    };
    const Case cases[] = {
        {RotateMode::Fast, 350, 10, 370},                    // shortest way: forwards 20 degrees
        {RotateMode::Fast, 10, 350, -10},                    // backwards 20
        {RotateMode::FastBeyond360, 100, -1440 + 90, -1350}, // four turns back, rests at 90
        {RotateMode::LocalAxisAdd, 30, -90, -60},            // a relative turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        t->SetLocalEulerAngles({0, 0, c.start});
        DOLocalRotate(t, {0, 0, c.end}, 5.0f, c.mode).SetEase(Ease::InOutExpo);
        engine.AdvanceSeconds(5.0);
        EXPECT_NEAR(t->localEulerAngles().z, c.expected, 1e-3f);
    }
    // A spin repeating from where it ended.
    t->SetLocalEulerAngles({});
    DOLocalRotate(t, {0, 0, -90}, 1.0f, RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    engine.AdvanceSeconds(2.5);
    EXPECT_NEAR(t->localEulerAngles().z, -225, 0.5f);
}

TEST_F(TweenFixture, ADestroyedTargetEndsSilently) {
    GameObject* go = GameObject::Create("tile");
    bool called = false;
    Tween t = DOLocalMove(go->transform(), {5, 0, 0}, 1).OnComplete([&] { called = true; }).OnUpdate([&] {});
    Sequence s = Tweens::NewSequence();
    s.Append(DOScale(go->transform(), 0.0f, 0.5f)).AppendCallback([&] { called = true; });
    // A generic tween bound to a component.
    struct Holder : Component {
        float fill = 0;
    };
    GameObject* ui = GameObject::Create("bar");
    Holder* h = ui->AddComponent<Holder>();
    Tween fill = Tweens::To([h] { return h->fill; }, [h](float v) { h->fill = v; }, 1, 1, h).OnComplete([&] {
        called = true;
    });
    engine.StepFrames(5);
    Destroy(go);
    Destroy(ui);
    engine.StepFrames(1); // the flush at the end of this frame frees them
    engine.StepFrames(100);
    EXPECT_FALSE(called);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(fill.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    t.Kill(true); // safe on dead handles
    s.SetLoops(3).Complete();
}

TEST_F(TweenFixture, TimeScaleZeroFreezesScaledTweensButNotIndependentOnes) {
    float real = 0;
    FloatTo(1, 0.5f).SetEase(Ease::Linear);
    Tween independent = Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1, 0.5f)
                            .SetEase(Ease::Linear)
                            .SetUpdate(true);
    engine.StepFrames(15);
    Time::SetTimeScale(0);
    engine.StepFrames(15);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(real, 1.0f);
    EXPECT_FALSE(independent.IsActive());
    Time::SetTimeScale(1);
    engine.StepFrames(15);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenFixture, PauseAndPlay) {
    Tween t = FloatTo(1, 0.5f).SetEase(Ease::Linear);
    engine.StepFrames(15);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    engine.StepFrames(30);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    t.Play();
    engine.StepFrames(15);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenFixture, CallbacksMayCreateAndKillTweensDuringTheStep) {
    float second = 0;
    Tween victim = FloatTo(5, 10);
    Tween follow;
    FloatTo(1, 0.1f).OnComplete([&] {
        victim.Kill();
        follow =
            Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1, 0.1f).SetEase(Ease::Linear);
        log.push_back("first done");
    });
    // A tween that kills itself from its own update.
    Tween self;
    self = FloatTo(100, 1).OnUpdate([&] { self.Kill(); });
    engine.StepFrames(6);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(second, 0.0f); // created during the step: first runs in the next frame
    engine.StepFrames(3);
    EXPECT_NEAR(second, 0.5f, 1e-3f);
    engine.StepFrames(3);
    EXPECT_FLOAT_EQ(second, 1.0f);

    // A sequence callback that kills its own sequence stops it there.
    Sequence s = Tweens::NewSequence();
    s.InsertCallback(0.1f, [&] { s.Kill(); }).InsertCallback(0.2f, [&] { log.push_back("never"); });
    engine.AdvanceSeconds(1);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenFixture, HandlesAndMisuseAreSafe) {
    Tween none;
    EXPECT_FALSE(none.IsActive());
    none.SetEase(Ease::InQuad).SetLoops(3).Kill();
    Sequence s = Tweens::NewSequence();
    Tween t = FloatTo(1, 1);
    s.Append(t);
    EXPECT_EQ(Tweens::ActiveCount(), 1); // the tween in the sequence is driven by it only
    s.Append(t);                         // already in a sequence: logged, ignored
    t.Kill();                            // nested: logged, ignored
    EXPECT_TRUE(t.IsActive());
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    EXPECT_EQ(DOMove(nullptr, {}, 1).IsActive(), false);
    s.Kill();
    EXPECT_FALSE(t.IsActive());
}

// A window steps decorations at a lower rate: they move together on every other frame, each step
// catching up the time held back, while other tweens go on every frame.
TEST_F(TweenFixture, DecorationsMoveTogetherAtTheDecorativeRate) {
    float other = 0, second = 0;
    Tween breathing = FloatTo(6, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetDecorative();
    engine.StepFrames(1); // the hand appears a frame later, out of step with the first decoration
    Tweens::To([&] { return second; }, [&](float v) { second = v; }, 6, 1)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .SetDecorative();
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 6, 1).SetEase(Ease::Linear);
    Tweens::SetDecorativeRate(30);
    std::vector<int> moved;
    for (int frame = 0; frame < 12; ++frame) {
        const float before = value, secondBefore = second, otherBefore = other;
        engine.StepFrames(1);
        EXPECT_GT(other, otherBefore) << "an ordinary tween moves every frame";
        EXPECT_EQ(value != before, second != secondBefore) << "frame " << frame;
        if (value != before) moved.push_back(frame);
    }
    EXPECT_EQ(moved.size(), 6u);
    for (std::size_t i = 1; i < moved.size(); ++i)
        EXPECT_EQ(moved[i] - moved[i - 1], 2);
    // Nothing is lost: after the held-back time is caught up, a decoration is where it would be.
    Tweens::SetDecorativeRate(0);
    engine.StepFrames(1);
    EXPECT_NEAR(value, 6.0f * static_cast<float>(breathing.Elapsed()), 1e-3f);
    EXPECT_NEAR(breathing.Elapsed(), 14 * kStep, 1e-6);
}

// A slow decoration (10 steps a second under a rate of 30) steps on every third shared step, on the
// same frames as the others; alone, it lets a window sleep until its own next step.
TEST_F(TweenFixture, ASlowDecorationStepsOnEveryKthSharedStepAndSaysWhenItIsDue) {
    float fast = 0;
    Tween slow = FloatTo(6, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetDecorative(true, 10);
    Tween quick =
        Tweens::To([&] { return fast; }, [&](float v) { fast = v; }, 6, 1).SetLoops(-1).SetDecorative();
    Tweens::SetDecorativeRate(30);
    std::vector<int> slowMoved, fastMoved;
    for (int frame = 0; frame < 24; ++frame) {
        const float before = value, fastBefore = fast;
        engine.StepFrames(1);
        if (value != before) slowMoved.push_back(frame);
        if (fast != fastBefore) fastMoved.push_back(frame);
    }
    ASSERT_EQ(fastMoved.size(), 12u);
    ASSERT_GE(slowMoved.size(), 4u);
    for (std::size_t i = 2; i < slowMoved.size(); ++i) // its first step comes at the first shared one
        EXPECT_EQ(slowMoved[i] - slowMoved[i - 1], 6) << "every third step of the fast one";
    for (int frame : slowMoved)
        EXPECT_NE(std::find(fastMoved.begin(), fastMoved.end(), frame), fastMoved.end()) << frame;
    quick.Kill();
    // Just after its step the next one is a tenth of a second away, not a thirtieth.
    const float before = value;
    ASSERT_GT(FramesUntil([&] { return value != before; }, 12), 0);
    EXPECT_NEAR(engine.SecondsUntilDue(), 0.1, 1e-6);
    // Nothing is lost: what was held back is caught up.
    Tweens::SetDecorativeRate(0);
    engine.StepFrames(1);
    EXPECT_NEAR(value, 6.0f * static_cast<float>(slow.Elapsed()), 1e-3f);
}

TEST_F(TweenFixture, OwnersAreLookedAtAgainWhenSomethingThatCanEndThemHappens) {
    // Between destroys the owners of a running tween are not looked at again, unless an owner can end
    // otherwise (a shared owner let go) or the tween's links changed. No destroy happens below.
    auto shared = std::make_shared<int>(0);
    Tween byShared = FloatTo(1, 10).SetLink(TweenLink(shared));
    Sequence waiting = Tweens::NewSequence();
    waiting.AppendInterval(10);
    waiting.SetDelay(1); // not started: children may still join
    Tween relinked = FloatTo(1, 10);
    engine.StepFrames(3);
    ASSERT_TRUE(byShared.IsActive() && waiting.IsActive() && relinked.IsActive());
    const std::weak_ptr<int> gone = std::make_shared<int>(0); // an owner already let go
    // One change a frame: each makes every tween be looked at again, which would hide the others.
    shared.reset();
    engine.StepFrames(1);
    EXPECT_FALSE(byShared.IsActive()) << "its shared owner was let go";
    waiting.Insert(0, Tweens::To([this] { return value; }, [](float) {}, 1.0f, 1, TweenLink(gone)));
    engine.StepFrames(1);
    EXPECT_FALSE(waiting.IsActive()) << "a child with an owner gone joined";
    EXPECT_TRUE(relinked.IsActive());
    relinked.SetLink(TweenLink(gone));
    engine.StepFrames(1);
    EXPECT_FALSE(relinked.IsActive()) << "linked to an owner gone";
}

// The countdown displays: the wheel button's real countdown and the display-only one.
#include "rewards_fixture.h"

#include "engine/time.h"
#include "engine/ui/text.h"
#include "rewards/CountDownTimeGroup.h"
#include "rewards/CountDownTimeGroupFake.h"

namespace {
struct Countdown {
    CountDownTimeGroup* group;
    eng::Text* text;
};
// Builds the countdown and its text on one object under a new canvas. The text is assigned before
// any Init call, which writes the time into it.
Countdown MakeCountdown() {
    eng::GameObject* go = eng::UI::CreateElement("count", eng::UI::CreateCanvas("c")->transform());
    auto* group = go->AddComponent<CountDownTimeGroup>();
    group->timeTxt = go->AddComponent<eng::Text>();
    return {group, group->timeTxt};
}
} // namespace

TEST_F(RewardsTest, TheCountdownShowsHoursMinutesSecondsAndEndsOnce) {
    Countdown c = MakeCountdown();
    // 3661.5 s is one hour, one minute and 1.5 s; the fraction is dropped, not rounded up.
    c.group->InitCountDownTimeGroup(3661.5f);
    EXPECT_EQ(c.text->text, "01:01:01");
    int ends = 0;
    c.group->InitCallBack([&](Config::COUNTDOWN_TIME_TYPE t) {
        EXPECT_EQ(t, Config::COUNTDOWN_TIME_TYPE::END);
        ++ends;
    });
    c.group->InitCountDownTimeGroup(1.0f);
    c.group->StartCountDownTime();
    // With 0.45 s left the text already reads zero, but the end is not reported until the time has
    // really run out.
    Advance(0.55);
    EXPECT_EQ(c.text->text, "00:00:00");
    EXPECT_EQ(ends, 0);
    Advance(0.6);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(c.group->isStartCountTime);
    // A further second checks that the callback does not fire again after the end.
    Advance(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(RewardsTest, TheDisplayOnlyCountdownStartsOverWhenItRunsOut) {
    eng::GameObject* go = eng::UI::CreateElement("fake", eng::UI::CreateCanvas("c")->transform());
    // Kept inactive until `txtTime` is set, so that the component has its text when it is switched
    // on.
    go->SetActive(false);
    auto* fake = go->AddComponent<CountDownTimeGroupFake>();
    fake->txtTime = go->AddComponent<eng::Text>();
    ASSERT_LT(eng::Time::realtimeSinceStartup(), 1.0);
    go->SetActive(true);
    // The full time is 171 600 s: 47 × 3600 + 40 × 60.
    EXPECT_EQ(fake->txtTime->text, "47:40:00");
    // Refreshed once a second of real time.
    engine->AdvanceSeconds(3600.5, 0.25);
    // An hour in, about 46:40:00 is left; only the hours are compared, so the exact moment of the
    // last refresh does not matter.
    EXPECT_EQ(fake->txtTime->text.substr(0, 3), "46:");
    // From 171 600 s after the start on it shows the full time at every refresh.
    engine->AdvanceSeconds(171600 - 3600.5, 5.0);
    EXPECT_EQ(fake->txtTime->text, "47:40:00");
    engine->AdvanceSeconds(30, 1.0);
    EXPECT_EQ(fake->txtTime->text, "47:40:00");
}

/*
 * Covers animation descriptions from text to motion. The first tests take a description alone: how
 * its delay and length follow from its channels, what the parser accepts or refuses, and what
 * loading a named preset gives when there is none. The rest play descriptions on a real element,
 * where the values recorded at creation serve as the place to reset to, to land on and to end a
 * punch on.
 */
#include <string>

#include "engine/log.h"
#include "ui_fixture.h"

using namespace uitest;
using eng::UIAnimation;
using eng::UIAnimationData;
using eng::UIAnimationType;

TEST(UIAnimationDescription, EnabledStartDelayAndTotalDurationCountOnlyEnabledChannels) {
    struct Case {
        const char* name;
        UIAnimation a;
        bool enabled;
        float delay, total;
    };
    // Delay is the earliest start among enabled channels and total is the latest end, not a sum.
    // With scale at 0.1 + 0.4 = 0.5 and fade at 0.3 + 0.5 = 0.8, the answers are 0.1 and 0.8.
    UIAnimation none;
    UIAnimation one = OneChannel(UIAnimationType::Show, 0.4f, 0.1f);
    UIAnimation two = one;
    two.fade.enabled = true;
    two.fade.startDelay = 0.3f;
    two.fade.duration = 0.5f;
    UIAnimation offButLong = one;
    // If this channel counted, the delay would drop to 0.01 and the total would rise to 9.01.
    offButLong.rotate.startDelay = 0.01f; // disabled: ignored even though smaller / longer
    offButLong.rotate.duration = 9;
    const Case cases[] = {
        {"none", none, false, 0, 0},
        {"one channel", one, true, 0.1f, 0.5f},
        {"two channels", two, true, 0.1f, 0.8f},
        {"disabled channel ignored", offButLong, true, 0.1f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.IsEnabled(), c.enabled);
        EXPECT_FLOAT_EQ(c.a.StartDelay(), c.delay);
        EXPECT_FLOAT_EQ(c.a.TotalDuration(), c.total);
    }
}

TEST(UIAnimationPreset, ParsesEveryFieldAndRejectsMalformedText) {
    UIAnimation a;
    std::string error;
    ASSERT_TRUE(UIAnimationData::Parse(R"({"type": "Hide",
        "move": {"direction": "CustomPosition", "customPosition": [10, 20], "duration": 0.4, "ease": "InBack"},
        "scale": {"to": 0.5, "startDelay": 0.1, "loops": 2, "loopType": "Yoyo", "curve": [[0, 0], [1, 1]]},
        "fade": {"enabled": false, "to": 0.25}})",
                                       a, error))
        << error;
    EXPECT_EQ(a.type, UIAnimationType::Hide);
    // Writing a channel down turns it on, with no `enabled` needed; fade is off only because the
    // text says so.
    EXPECT_TRUE(a.move.enabled);
    EXPECT_EQ(a.move.direction, eng::MoveDirection::CustomPosition);
    // Two numbers are enough for a position: z becomes 0. For scale, a single number fills all
    // three components, so 0.5 is read as (0.5, 0.5, 0.5).
    EXPECT_EQ(a.move.customPosition, eng::Vec3(10, 20, 0));
    EXPECT_EQ(a.move.ease, eng::Ease::InBack);
    EXPECT_EQ(a.scale.to, eng::Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(a.scale.loops, 2);
    EXPECT_EQ(a.scale.loopType, eng::LoopType::Yoyo);
    EXPECT_EQ(a.scale.customCurve.size(), 2u);
    EXPECT_FALSE(a.fade.enabled);
    EXPECT_FALSE(a.rotate.enabled); // not written down: off
    // Move ends at 0.4, so scale decides: it has no duration in the text, and its defaults add 0.5
    // s to its 0.1 s delay. Fade is off and adds nothing.
    EXPECT_FLOAT_EQ(a.TotalDuration(), 0.6f);

    // One kind of mistake each: cut-off text, a wrong top-level type, unknown names, a negative
    // duration, zero loops, a vector with one component, and values of the wrong type.
    for (const char* bad :
         {"{", "[]", R"({"type": "Sideways"})", R"({"fade": {"ease": "Wobbly"}})",
          R"({"scale": {"duration": -1}})", R"({"scale": {"loops": 0}})", R"({"scale": {"from": [1]}})",
          R"({"move": {"duration": "long"}})", R"({"move": 5})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(UIAnimationData::Parse(bad, a, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(UIAnimationPreset, RefusesNumbersNoTweenCanRunWithTheField) {
    // Beyond float range a value became inf; beyond int range a cast was undefined.
    const struct {
        const char* text;
        // The message must begin with this name, so whoever edits a preset can find the number to
        // correct.
        const char* field;
    } cases[] = {
        {R"({"move": {"by": [5, 5e68, 0]}})", "by"},
        {R"({"scale": {"from": 1e300}})", "from"},
        {R"({"fade": {"to": -1e39}})", "to"},
        {R"({"rotate": {"curve": [[0, 0], [1, 1e40]]}})", "curve"},
        {R"({"fade": {"duration": 1e39}})", "duration"},
        {R"({"fade": {"startDelay": 86400}})", "startDelay"},
        {R"({"scale": {"loops": 1e10}})", "loops"},
        {R"({"scale": {"loops": 2.5}})", "loops"},
        {R"({"rotate": {"vibrato": -3000000000}})", "vibrato"},
        {R"({"rotate": {"elasticity": 2}})", "elasticity"},
    };
    // The limits are not only those of the types. 1e39 exceeds the largest float, about 3.4e38,
    // and -3000000000 is below the smallest 32-bit int, but a delay of 86400, 2.5 loops and an
    // elasticity of 2 can all be stored and are still refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        UIAnimation a;
        std::string error;
        EXPECT_FALSE(UIAnimationData::Parse(c.text, a, error));
        // Searching backwards from position 0 can only match at the very start, so this is a
        // "starts with" check; a name found later in the message does not pass.
        EXPECT_EQ(error.rfind(c.field, 0), 0u) << error;
    }
}

TEST(UIAnimationPreset, MissingOrMalformedFilesLogAndPlayNothingWhileTheShippedOnesLoad) {
    eng::Engine engine; // starts with no preset cached
    eng::LogCapture log;
    // A failed load still gives a usable handle, so the description can be read without a null
    // check; it simply has nothing enabled, and the log names the preset.
    UIAnimationData missing = UIAnimationData::Load("NoSuchPreset");
    ASSERT_TRUE(missing); // holds a description, a disabled one
    EXPECT_FALSE(missing.animation()->IsEnabled());
    EXPECT_TRUE(log.Contains("NoSuchPreset"));

    for (const char* name :
         {"PopIn", "PopOut", "FadeIn", "FadeOut", "SlideFromBottom", "SlideToBottom", "SlideFromTop",
          "SlideToTop", "ScalePunchPress", "RotatePunchPress", "StatePress"}) {
        SCOPED_TRACE(name);
        UIAnimationData d = UIAnimationData::Load(name);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d.animation()->IsEnabled());
        // A preset could parse and still be useless, so each must also have a channel on and a
        // length above zero.
        EXPECT_GT(d.animation()->TotalDuration(), 0.0f);
    }
    EXPECT_EQ(UIAnimationData::Load("PopIn").animation()->type, UIAnimationType::Show);
    EXPECT_EQ(UIAnimationData::Load("PopOut").animation()->type, UIAnimationType::Hide);
}

namespace {
struct ElementTest : UIFixture {
    eng::UIAnimatedElement* element = nullptr;
    ElementTest() {
        eng::ConstructionScope scope;
        eng::GameObject* go = eng::UI::CreateElement("Element", canvas->transform());
        // The position is deliberately away from the origin: a reset that merely went to zero
        // would not pass the tests below.
        go->GetComponent<eng::RectTransform>()->SetAnchorPoint({0.5f, 0.5f}, {200, 100}, {50, 60});
        go->AddComponent<eng::Image>();
        element = go->AddComponent<eng::UIAnimatedElement>();
    }
};
} // namespace

TEST_F(ElementTest, RecordsStartValuesAtCreationAndResetsThemOneByOne) {
    EXPECT_EQ(element->startPosition, eng::Vec3(50, 60, 0));
    element->SetPosition({1, 2, 0});
    element->SetScale({3, 3, 3});
    element->SetAlpha(0.5f);
    // Resetting one value must leave the others alone, so the position is still (1, 2, 0) until
    // the full reset.
    element->ResetScale();
    EXPECT_EQ(element->scale(), eng::Vec3::One());
    EXPECT_EQ(element->position(), eng::Vec3(1, 2, 0));
    element->ResetToStartValues();
    EXPECT_EQ(element->position(), eng::Vec3(50, 60, 0));
    EXPECT_FLOAT_EQ(element->alpha(), 1.0f);
}

TEST_F(ElementTest, ShowFromBottomStartsBelowTheScreenAndLandsOnTheStartPosition) {
    UIAnimation a;
    a.type = UIAnimationType::Show;
    a.move.enabled = true;
    a.move.direction = eng::MoveDirection::Bottom;
    a.move.duration = 0.3f;
    // The range is only computed here. The element is moved to its start by hand to measure where
    // that lies on the screen, then put back so that the show begins from the resting place.
    auto range = element->MoveRange(a);
    element->SetPosition(range.from);
    // Screen y grows downwards, so a top edge at 1920 or more means that no part is visible; half
    // a pixel is allowed for rounding.
    EXPECT_GE(eng::UI::ScreenRectOf(element->gameObject()).y, 1920.0f - 0.5f); // top edge at the bottom
    element->ResetPosition();

    element->PlayShowOrHide(a);
    // No frame has run yet: the show puts the element at its start within the call, so it does not
    // flash at its final place.
    EXPECT_EQ(element->position(), range.from);
    engine.AdvanceSeconds(0.35);
    EXPECT_EQ(element->position(), element->startPosition);
}

TEST_F(ElementTest, StoppingAKindCompletesItsTweensAtOnceAndLeavesTheOthers) {
    // The two animations use different channels, scale and fade, and different types. Stopping
    // goes by type, so both can run on one element and be ended separately.
    UIAnimation punch = OneChannel(UIAnimationType::Punch, 1.0f);
    UIAnimation fade;
    fade.type = UIAnimationType::Hide;
    fade.fade.enabled = true;
    fade.fade.to = 0;
    fade.fade.duration = 1;
    element->RunPunch(punch);
    element->PlayShowOrHide(fade);
    engine.AdvanceSeconds(0.1);
    element->StopAnimations(UIAnimationType::Punch);
    EXPECT_EQ(element->scale(), eng::Vec3::One()); // a punch ends on its start
    EXPECT_TRUE(element->IsAnimating(UIAnimationType::Hide));
    element->StopAnimations(UIAnimationType::Hide);
    // Stopping jumps to the end value. At 0.1 s of a 1 s fade, merely halting would leave the
    // element partly visible.
    EXPECT_FLOAT_EQ(element->alpha(), 0.0f);
}

#include <nlohmann/json.hpp>

#include "engine/pointer_input.h"
#include "engine/ui_fixture.h"

using namespace eng;

namespace {
const Vec2 kCentre{540, 960};
}

TEST_F(UITest, TopmostHitWinsAndEventsBubbleToTheButtonAboveTheText) {
    int under = 0, over = 0;
    ButtonAt("under", {}, {300, 300}, &under);
    Button* top = ButtonAt("over", {}, {200, 200}, &over);
    RectTransform* label = Element("label", {0.5f, 0.5f}, {100, 50}, {}, top->gameObject());
    label->gameObject()->AddComponent<Text>()->text = "Go";

    EXPECT_EQ(UIPointer::Raycast(kCentre)->gameObject(), label->gameObject());
    Tap(kCentre); // the text is hit; its parent button takes the click
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    Tap(kCentre + Vec2(130, 0)); // only the larger button lies there
    EXPECT_EQ(under, 1);

    top->gameObject()->SetActive(false); // inactive objects are not hit
    Tap(kCentre);
    EXPECT_EQ(under, 2);
    EXPECT_FALSE(UIPointer::Down(0, {10, 10})); // nothing there: the world may have the press
    UIPointer::Up(0, {10, 10});
}

TEST_F(UITest, TransparentFullScreenImageBlocksEverythingBehindIt) {
    int clicks = 0;
    ButtonAt("button", {}, {200, 200}, &clicks);
    RectTransform* lockGroup = Element("lockGroup", {0.5f, 0.5f}, {0, 0});
    lockGroup->StretchToParent();
    lockGroup->gameObject()->AddComponent<Image>()->color = Color::Clear();

    EXPECT_TRUE(UIPointer::Down(0, kCentre)); // taken by the blocker
    UIPointer::Up(0, kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Build().size(), 1u); // the button; the blocker draws nothing
    lockGroup->gameObject()->SetActive(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    // A blocker on a higher canvas covers every lower canvas too.
    GameObject* popupCanvas = UI::CreateCanvas("Popups", 10);
    GameObject* blocker = UI::CreateElement("blocker", popupCanvas->transform());
    blocker->GetComponent<RectTransform>()->StretchToParent();
    blocker->AddComponent<Image>()->color = Color::Clear();
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, CanvasGroupFadesItsSubtreeAndCanLetTouchesThrough) {
    int back = 0, front = 0;
    ButtonAt("back", {}, {300, 300}, &back);
    RectTransform* panel = Element("panel", {0.5f, 0.5f}, {400, 400});
    CanvasGroup* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Button* b = ButtonAt("front", {}, {200, 200}, &front, panel->gameObject());
    b->gameObject()->GetComponent<Image>()->color = Color(1, 1, 1, 0.8f);

    group->alpha = 0.5f;
    auto quads = OfKind(Build(), DrawCommand::Kind::Quad);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_NEAR(quads[0].color.a, 1, 1e-5);    // outside the group
    EXPECT_NEAR(quads[1].color.a, 0.4f, 1e-5); // 0.8 * 0.5
    EXPECT_NEAR(UIGroups::AlphaOf(b->gameObject()), 0.5f, 1e-6);

    group->alpha = 0; // invisible but still in the way
    Tap(kCentre);
    EXPECT_EQ(front, 1);
    group->blocksRaycasts = false; // now the touch reaches the button behind
    Tap(kCentre);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);

    group->blocksRaycasts = true;
    group->interactable = false; // hit, but the button inside does not react
    Tap(kCentre);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
    nlohmann::json entry;
    b->Describe(entry);
    EXPECT_EQ(entry["interactable"], false);
}

TEST_F(UITest, ClickNeedsPressAndReleaseOverTheSameButton) {
    int clicks = 0, other = 0;
    Button* b = ButtonAt("button", {}, {200, 200}, &clicks);
    ButtonAt("other", {0, 400}, {200, 200}, &other);
    Image* img = b->gameObject()->GetComponent<Image>();

    UIPointer::Down(0, kCentre);
    EXPECT_EQ(img->tint, b->colors.pressedColor);
    UIPointer::Move(0, kCentre + Vec2(0, 300)); // slides off onto empty canvas
    EXPECT_EQ(img->tint, b->colors.normalColor);
    UIPointer::Move(0, kCentre - Vec2(0, 400)); // and over another button
    UIPointer::Up(0, kCentre - Vec2(0, 400));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(other, 0);

    UIPointer::Down(0, kCentre); // off and back on again still clicks
    UIPointer::Move(0, kCentre + Vec2(0, 300));
    UIPointer::Move(0, kCentre + Vec2(20, 0));
    UIPointer::Up(0, kCentre + Vec2(20, 0));
    EXPECT_EQ(clicks, 1);

    b->interactable = false;
    engine->StepFrames(1);
    EXPECT_EQ(img->tint, b->colors.disabledColor);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, SliderFollowsThePointerAndMovesItsFill) {
    RectTransform* rt = Element("slider", {0.5f, 0.5f}, {800, 60});
    rt->gameObject()->AddComponent<Image>();
    RectTransform* fill = Element("fill", {0, 0}, {0, 0}, {}, rt->gameObject());
    fill->anchorMax = {0, 1};
    fill->pivot = {0, 0.5f};
    Slider* slider = rt->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill->ref<RectTransform>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    slider->SetValue(0.25f);
    ExpectRect(fill->ScreenRect(), {140, 930, 200, 60});
    slider->SetValue(7); // clamped
    EXPECT_EQ(slider->value(), 1);
    slider->SetValue(1); // unchanged: no event
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1}));

    UIPointer::Down(0, {140 + 600, 960}); // press at three quarters
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4);
    UIPointer::Move(0, {140 + 400, 960});
    UIPointer::Move(0, {140 + 200, 970});
    UIPointer::Up(0, {340, 970});
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4);
    nlohmann::json entry;
    slider->Describe(entry);
    EXPECT_NEAR(entry["value"].get<float>(), 0.25f, 1e-4);
}

TEST_F(UITest, ThePointerModelOffersEveryEventToTheCanvasFirst) {
    int clicks = 0;
    ButtonAt("button", {}, {200, 200}, &clicks);
    PointerInput& input = engine->pointer();
    input.Press(PointerInput::kMouse, kCentre);
    input.Release(PointerInput::kMouse, kCentre);
    engine->StepFrames(1);
    EXPECT_EQ(clicks, 1);
    PointerEventData data;
    data.screenPosition = kCentre;
    EXPECT_TRUE(input.uiHandler()->OnUIPointerPress(data)); // consumed: the world hears nothing of it
    data.screenPosition = {5, 5};
    EXPECT_TRUE(input.uiHandler()->OnUIPointerRelease(data)); // the press began on the UI
    EXPECT_FALSE(input.uiHandler()->OnUIPointerPress(data));  // empty canvas: the world's turn
}

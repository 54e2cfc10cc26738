/*
 * Checks toasts and two view effects by stepping the engine through fixed times and reading
 * positions, colours, angles and scales in between. The fixture puts a NotificationPopup on the
 * canvas; AddNotification creates the toasts below it, and counting those children tells which are
 * still up. The effects work through a view: each is given its view before the first frame,
 * because its Start adds a listener to the view's show-completed callback. ShowView then sets them
 * going once the entry has ended, so the tests step one frame first and show the view afterwards.
 */
#include "ui/BackLightRotateEffect.h"
#include "ui/IconButtonEffect.h"
#include "ui/NotificationPopup.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {
struct ToastTest : UIFixture {
    NotificationPopup* host = nullptr;
    ToastTest() {
        eng::GameObject* go = eng::UI::CreateElement("NotificationPopup", canvas->transform());
        go->GetComponent<eng::RectTransform>()->StretchToParent();
        host = go->AddComponent<NotificationPopup>();
    }
    std::vector<ItemNotification*> Toasts() const {
        return host->gameObject()->GetComponentsInChildren<ItemNotification>();
    }
};
} // namespace

TEST_F(ToastTest, TwoToastsInOneFrameBothShowWithASoundEachRiseFadeAndAreGoneAfter0_6s) {
    EXPECT_EQ(NotificationPopup::instance, host);
    NotificationPopup::instance->AddNotification("Buy Success!");
    NotificationPopup::instance->AddNotification("Not enough Coin!");
    auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0]->txtContent->text, "Buy Success!");
    EXPECT_EQ(toasts[1]->txtContent->text, "Not enough Coin!");
    EXPECT_EQ(Plays("Sound/notification"), 2);
    auto* rt = toasts[0]->gameObject()->GetComponent<eng::RectTransform>();
    const float y0 = rt->anchoredPosition.y;

    engine.AdvanceSeconds(0.35);
    EXPECT_GT(rt->anchoredPosition.y, y0 + 100);
    EXPECT_LT(toasts[1]->bg->color.a, 1.0f);
    // 0.35 and 0.25 make up the 0.6 s, and one more frame lets the removal take place.
    engine.AdvanceSeconds(0.25 + kFrame);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(ToastTest, NoSoundWhenSoundIsOff) {
    Config::isSound = false;
    host->AddNotification("No Video Available!");
    EXPECT_EQ(Plays("Sound/notification"), 0);
    // Muting takes away the sound alone; the toast still appears.
    EXPECT_EQ(Toasts().size(), 1u);
}

TEST_F(ToastTest, EffectsStartWhenTheViewHasShownAndTheirDestroyClearsEveryShowListener) {
    eng::UIAnimation show = OneChannel(eng::UIAnimationType::Show, 0.2f);
    TalUIView* view = MakeView(&show, nullptr);
    eng::GameObject* light = eng::UI::CreateElement("BackLight", view->transform());
    auto* rotate = light->AddComponent<BackLightRotateEffect>();
    rotate->view = view->ref<TalUIView>();
    auto* icon = eng::UI::CreateElement("Icon", view->transform())->AddComponent<IconButtonEffect>();
    icon->view = view->ref<TalUIView>();
    int others = 0;
    view->ShowBehavior.onCallback_Completed.AddListener([&] { ++others; });
    engine.StepFrames(1); // Start: both effects listen
    // The two effects and the test's own counter.
    EXPECT_EQ(view->ShowBehavior.onCallback_Completed.ListenerCount(), 3);

    view->ShowView();
    engine.AdvanceSeconds(0.4);
    ASSERT_EQ(others, 1);
    const float z0 = light->transform()->localEulerAngles().z;
    engine.AdvanceSeconds(1.0);
    // The light turns 90 degrees a second. Adding 360 before fmod keeps a wrapped angle positive:
    // from 350 to 80 is -270, which becomes 90.
    EXPECT_NEAR(std::fmod(light->transform()->localEulerAngles().z - z0 + 360.0f, 360.0f), 90.0f, 2.0f);
    EXPECT_NE(icon->transform()->localScale(), eng::Vec3::One());

    eng::Destroy(icon->gameObject());
    engine.StepFrames(1);
    // Destroying the icon alone empties the whole list, including the light's listener and the
    // test's counter.
    EXPECT_EQ(view->ShowBehavior.onCallback_Completed.ListenerCount(), 0);
}

TEST_F(ToastTest, ABreathingIconShownAgainRestartsFromRest) {
    eng::UIAnimation show = OneChannel(eng::UIAnimationType::Show, 0.2f);
    TalUIView* view = MakeView(&show, nullptr);
    auto* icon = eng::UI::CreateElement("Icon", view->transform())->AddComponent<IconButtonEffect>();
    icon->view = view->ref<TalUIView>();
    engine.StepFrames(1);
    view->ShowView();
    engine.AdvanceSeconds(0.5); // breathing, enlarged
    ASSERT_GT(icon->transform()->localScale().x, 1.01f);
    view->HideView();
    engine.AdvanceSeconds(0.1);
    view->ShowView();
    // The entry takes 0.2 s and is reported about 0.1 s later, so 0.32 s is just past the restart,
    // before the scale has grown again.
    engine.AdvanceSeconds(0.32); // show completed, the effect has just restarted
    EXPECT_NEAR(icon->transform()->localScale().x, 1.0f, 0.03f);
}

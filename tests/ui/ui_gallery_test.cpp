/*
 * Builds the gallery scene, then taps its close, open and toast buttons in turn, advancing engine
 * time after a tap before checking its effect. The order matters: the open check means something
 * only once the panel has been closed.
 */
#include "engine/scene.h"
#include "scenes/UIGalleryScene.h"
#include "ui/NotificationPopup.h"
#include "ui_fixture.h"

using namespace uitest;

// The gallery is built from the shipped presets; its buttons work through the pointer path.
TEST_F(UIFixture, GalleryClosesAndOpensItsPanelAndShowsToasts) {
    eng::SceneManager::Register("UIGallery", BuildUIGalleryScene);
    eng::SceneManager::LoadScene("UIGallery");
    engine.StepFrames(2);
    auto* popup = eng::GameObject::Find("Popup")->GetComponent<TalUIView>();
    ASSERT_TRUE(popup);

    Tap(eng::GameObject::Find("btnClose"));
    engine.AdvanceSeconds(1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    Tap(eng::GameObject::Find("btnOpen"));
    engine.AdvanceSeconds(1);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(popup->IsVisible());

    Tap(eng::GameObject::Find("btnToast"));
    engine.AdvanceSeconds(0.35);
    // Ends the test here on null, because the next check dereferences the instance.
    ASSERT_TRUE(NotificationPopup::instance);
    EXPECT_EQ(NotificationPopup::instance->gameObject()->GetComponentsInChildren<ItemNotification>().size(),
              1u);
}

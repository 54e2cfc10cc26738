// The menu on the real advert manager: picking a level plays it once the interstitial has closed,
// and the settings switch changes the consent that the next request carries.
#include "ads/AdmobManager.h"
#include "ads/AdsSettings.h"
#include "ads/sdk/MobileAds.h"
#include "engine/ui/recycling_grid.h"
#include "menu/ItemLevel.h"
#include "menu/LevelPopup.h"
#include "menu/MenuManager.h"
#include "menu/SettingPopup.h"
#include "scenes/menu_fixture.h"
#include "ui/TalUIButton.h"

namespace {
// Both tests run against settings that are shared outside the fixture, so SetUp starts from a
// clean SDK record and default settings, and TearDown puts the defaults back for whatever test
// runs next.
class MenuOnRealAdverts : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        adsdk::MobileAds::ResetForTests();
        AdsSettings& s = AdsSettings::current();
        // The reference names the shared object, so this assignment resets it in place. It has to
        // come before the overrides below, or it would wipe them.
        s = AdsSettings{};
        s.mode = AdsMode::always_fill;
        s.latencySeconds = 0.3;
        s.initOnThread = false;
        AdsGateway::SetNpa(0);
    }
    void TearDown() override {
        MenuTest::TearDown();
        // The base teardown has already run by now, so it still saw this test's settings.
        AdsSettings::current() = AdsSettings{};
    }
};
} // namespace

TEST_F(MenuOnRealAdverts, PickingALevelPlaysItOnceTheInterstitialIsClosed) {
    eng::Store::Current().SetInt("CURR_LEVEL", 5);
    LoadMenu();
    ASSERT_NE(AdmobManager::instance, nullptr) << "the menu makes the managers";
    MenuManager::instance->OpenPopupLevel();
    Advance(0.8);
    auto* grid = eng::GameObject::Find("Grid")->GetComponent<eng::RecyclingGrid>();
    auto* cell =
        grid->CellForIndex(2)->transform()->Find(ITEM_LEVEL_VIEW)->gameObject()->GetComponent<ItemLevel>();
    Tap(cell->btnLevel);
    Advance(1.3);
    ASSERT_NE(eng::GameObject::Find("InterstitialAd"), nullptr);
    // With the advert up, the pick must not have changed the scene yet.
    EXPECT_EQ(Scene(), "Menu");
    // The close button comes only after a delay, so the tap below would find nothing to press
    // without this wait.
    Advance(3);
    ASSERT_TRUE(Tap("btnCloseAd"));
    StepUntilScene("Play");
    EXPECT_EQ(Scene(), "Play");
}

TEST_F(MenuOnRealAdverts, TheSettingsSwitchChangesTheNpaOfTheNextRequest) {
    LoadMenu();
    MenuManager::instance->OpenSettingPopup();
    Advance(1);
    TapAndSettle(MenuManager::instance->settingPopup->btnAds);
    EXPECT_EQ(AdsGateway::GetNpa(), 1);
    AdmobManager::instance->RequestAndLoadRewardedAd();
    // The newest request is last in the record, so it is read straight after each ask.
    EXPECT_EQ(adsdk::MobileAds::ReceivedRequests().back().request.extras.at("npa"), "1");
    TapAndSettle(MenuManager::instance->settingPopup->btnAds);
    EXPECT_EQ(AdsGateway::GetNpa(), 0);
    AdmobManager::instance->RequestAndLoadRewardedAd();
    EXPECT_EQ(adsdk::MobileAds::ReceivedRequests().back().request.extras.at("npa"), "0");
}

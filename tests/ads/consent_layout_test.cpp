// The consent panel over the loading screen on phones and a tablet: its text keeps clear of the title
// band and of the buttons, and the loading screen's "Loading..." stays behind the panel.
#include <string>

#include "ads/GDPR.h"
#include "ads_fixture.h"
#include "engine/scene.h"
#include "engine/ui/rect_transform.h"
#include "scenes/GameSetup.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

namespace {
struct ScreenSize {
    int width, height;
};

// A missing object is recorded as a failure and gives an empty rectangle, so the test goes on
// without following a null pointer. ASSERT_NE cannot be used here because it returns no value.
eng::Rect RectOf(const eng::GameObject* go) {
    EXPECT_NE(go, nullptr);
    return go ? go->GetComponent<eng::RectTransform>()->ScreenRect() : eng::Rect{};
}

class ConsentLayoutTest : public AdsTest, public ::testing::WithParamInterface<ScreenSize> {};

// Starts the game through its loading scene at each screen size and measures the open consent
// panel: the gaps above and below its text, and whether it covers the loading text.
TEST_P(ConsentLayoutTest, TheTextClearsTheTitleAndLoadingStaysBehindThePanel) {
    // Replaces the fixture's 540 x 960 before the scene is loaded, so that the layout is built for
    // the size under test.
    eng::Screen::SetSize(GetParam().width, GetParam().height);
    RegisterGame();
    eng::SceneManager::LoadScene("LoadScene");
    engine->StepFrames(3);
    // Launch is not called, so the manager has to come up through the game's own start; this waits
    // out the latency and one more second before measuring.
    engine->AdvanceSeconds(AdsSettings::current().latencySeconds + 1);
    ASSERT_NE(AdmobManager::instance, nullptr);
    ASSERT_NE(AdmobManager::instance->GDPR, nullptr);
    auto* gdpr = AdmobManager::instance->GDPR->GetComponent<GDPR>();
    ASSERT_TRUE(gdpr->popup && gdpr->popup->gameObject()->activeInHierarchy());
    const eng::Rect panel = RectOf(gdpr->popup->gameObject());
    // Gives the screen pixels per design unit, so the gaps scale with the panel: at a width of 470
    // a unit is 0.5 and the 30 units below become 15 pixels.
    const float unit = panel.w / 940; // the panel's design width
    const eng::Rect band = RectOf(eng::GameObject::Find("ConsentCanvas/GDPR/popup/TitleBand"));
    const eng::Rect text = RectOf(eng::GameObject::Find("ConsentCanvas/GDPR/popup/Content/txtMessage"));
    const eng::Rect button = RectOf(gdpr->ShowPP->gameObject());
    // In these rectangles y rises from the title to the text to the buttons, so each gap is the
    // next start minus the previous start plus height. An overlap comes out negative and fails
    // too.
    EXPECT_GE(text.y - (band.y + band.h), 30 * unit) << "the text touches the title band";
    EXPECT_GE(button.y - (text.y + text.h), 20 * unit) << "the text runs into the buttons";
    const eng::Rect loading = RectOf(eng::GameObject::Find("Canvas/SafeArea/txtLoading"));
    // All four edges are checked, since a text that is only partly covered would still stick out
    // beside the panel.
    EXPECT_TRUE(loading.x >= panel.x && loading.y >= panel.y && loading.x + loading.w <= panel.x + panel.w &&
                loading.y + loading.h <= panel.y + panel.h)
        << "\"Loading...\" shows beside the panel";
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablet, ConsentLayoutTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 2340},
                                           ScreenSize{1536, 2048}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             // Yields names such as "540x960". GoogleTest accepts only letters,
                             // digits and underscores in them, and each must be unique within the
                             // suite.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });
} // namespace

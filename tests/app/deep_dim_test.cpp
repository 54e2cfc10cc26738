// A result shown over other panels (the wheel's prize over the wheel, the open star chest over the
// menu): no label of what lies under it may read through its dimming.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio_device.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/headless_backend.h"
#include "engine/scene.h"
#include "engine/store.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "scenes/GameSetup.h"
#include "state/Config.h"
#include "state/ConfigItemShopData.h"
#include "ui/RewardScreens.h"

namespace {

// Measures how far a label shows on screen by rendering the same frame with and without its text
// and comparing pixels. The headless backend supplies the pixels, so what counts is the composed
// picture, with everything drawn over the label included.
struct DeepDim : ::testing::Test {
    eng::Engine engine;
    eng::HeadlessBackend backend;
    eng::DrawList list;

    void SetUp() override {
        // The in-memory store and the Config reset come before the scene loads, so the menu is not
        // built from state left by an earlier test.
        eng::Store::UseInMemory();
        Config::ResetForTests();
        eng::BackendSettings s;
        s.width = 540;
        s.height = 960;
        s.audio = false;
        ASSERT_TRUE(backend.Open(s));
        eng::AudioDevice::Install(std::make_shared<eng::RecordingAudioDevice>());
        RegisterGame();
        eng::SceneManager::LoadScene("Menu");
        engine.AdvanceSeconds(1.5);
    }
    void TearDown() override {
        backend.Close();
        Config::ResetForTests();
    }
    void Draw() {
        eng::DrawPasses::Build(list);
        backend.Render(list);
    }
    // Samples 25 by 9 points, both edges included, in a fixed order: two grids of one rectangle
    // can be compared index by index. A rectangle 48 wide is read every 2 pixels across.
    std::vector<eng::Color> Grid(eng::Rect r) {
        std::vector<eng::Color> out;
        for (int i = 0; i <= 24; ++i)
            for (int j = 0; j <= 8; ++j)
                out.push_back(backend.PixelAt(static_cast<int>(r.x + r.w * i / 24),
                                              static_cast<int>(r.y + r.h * j / 8)));
        return out;
    }
    // How much of the label at `path` reaches the screen: the largest change over its rectangle when
    // its text is taken away.
    float ShowsThrough(const std::string& path) {
        eng::GameObject* go = eng::GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        auto* label = go ? go->GetComponentInChildren<eng::Text>() : nullptr;
        EXPECT_NE(label, nullptr) << path;
        // A missing label counts as fully visible, so a wrong path cannot pass as hidden.
        if (!label) return 1;
        const eng::Rect r = eng::UI::ScreenRectOf(go);
        Draw();
        const std::vector<eng::Color> with = Grid(r);
        const std::string text = label->text;
        // The engine does not advance between the two draws, so animations stand still and only
        // the text can change the pixels.
        label->text = "";
        Draw();
        const std::vector<eng::Color> without = Grid(r);
        // Put back so that the same label can be measured again later in the test.
        label->text = text;
        float most = 0;
        for (std::size_t i = 0; i < with.size(); ++i)
            most = std::max({most, std::fabs(with[i].r - without[i].r), std::fabs(with[i].g - without[i].g),
                             std::fabs(with[i].b - without[i].b)});
        return most;
    }
};

// Between one and two steps of an 8-bit channel: a difference of 1/255 passes as rounding, 2/255
// fails.
constexpr float kHidden = 1.5f / 255;

TEST_F(DeepDim, TheWheelsLabelsDoNotReadThroughItsPrize) {
    RewardScreens::instance().OpenSpinPopup();
    engine.AdvanceSeconds(2);
    const std::string title = "RewardCanvas/SafeArea/SpinPopup/popup/Title/Text";
    // Shows that the measurement does see this label; without it, the hidden check below could
    // pass on a label that never drew.
    EXPECT_GT(ShowsThrough(title), 0.3f) << "the wheel's title reads while the wheel is up";
    auto prize = std::make_shared<ConfigItemShopData>();
    prize->shopItemType = Config::SHOPITEM::COIN;
    prize->countItem = 200;
    RewardScreens::instance().OpenRewardPopup({prize}, false, {});
    engine.AdvanceSeconds(2);
    EXPECT_LE(ShowsThrough(title), kHidden);
}

TEST_F(DeepDim, TheMenusLabelsDoNotReadThroughTheOpenChest) {
    const std::string coins = "Canvas/SafeArea/coinGroup/txtCoin";
    const std::string play = "Canvas/SafeArea/btnPlay/label";
    EXPECT_GT(ShowsThrough(coins), 0.3f);
    RewardScreens::instance().OpenChestPopup(true);
    engine.AdvanceSeconds(4);
    EXPECT_LE(ShowsThrough(coins), kHidden);
    EXPECT_LE(ShowsThrough(play), kHidden);
}

} // namespace

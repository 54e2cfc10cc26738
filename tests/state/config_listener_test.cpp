// The coin event outlives every scene: a listener of a scene that is gone is never called.
#include <gtest/gtest.h>

#include "config_fixture.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace {
int g_heard = 0;

// What a coin label does: shows the balance whenever it changes.
struct CoinListener : eng::Component {
    void Start() override {
        Config::OnChangeCoin.AddListener(this, [](int) { ++g_heard; });
    }
};
} // namespace

TEST_F(ConfigTest, ACoinListenerOfAnUnloadedSceneIsNeverCalledAndIsDropped) {
    g_heard = 0;
    eng::SceneManager::Register("A", [] { eng::GameObject::Create("label")->AddComponent<CoinListener>(); });
    eng::SceneManager::Register("B", [] { eng::GameObject::Create("empty"); });
    eng::SceneManager::LoadScene("A");
    engine.StepFrames(2);
    Config::SetCoin(150);
    EXPECT_EQ(g_heard, 1);
    EXPECT_EQ(Config::OnChangeCoin.ListenerCount(), 1);

    eng::SceneManager::LoadScene("B");
    engine.StepFrames(2);
    Config::SetCoin(200);
    EXPECT_EQ(g_heard, 1);
    EXPECT_EQ(Config::OnChangeCoin.ListenerCount(), 0);
    EXPECT_EQ(Config::currCoin, 200);
}

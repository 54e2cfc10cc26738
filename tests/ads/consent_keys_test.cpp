// The consent panel's choice must be made: back leaves it up, and the keys can make the choice.
#include "ads_fixture.h"
#include "engine/key_input.h"
#include "ui/KeyFocus.h"

using ConsentKeysTest = AdsTest;

TEST_F(ConsentKeysTest, BackLeavesTheConsentPanelAndEnterAnswersIt) {
    KeyFocus::Ensure();
    Launch(false);
    eng::GameObject* panel = eng::GameObject::Find("GDPR");
    ASSERT_TRUE(panel && panel->activeSelf());
    engine->AdvanceSeconds(2);
    for (eng::Key key : {eng::Key::Escape, eng::Key::Back}) {
        engine->keys().KeyDown(key);
        engine->AdvanceSeconds(1);
        EXPECT_TRUE(panel->activeSelf()) << "back is no answer";
        EXPECT_EQ(eng::Store::Current().GetInt("npa", -9), -9);
    }
    // The ring is on the panel's buttons (the game behind takes no taps): down to the two answers.
    engine->keys().KeyDown(eng::Key::Down);
    engine->StepFrames(2);
    ASSERT_NE(KeyFocus::instance->focused(), nullptr);
    const std::string answer = KeyFocus::instance->focused()->name;
    EXPECT_TRUE(answer == "Accept" || answer == "Cancle") << answer;
    engine->keys().KeyDown(eng::Key::Enter);
    engine->AdvanceSeconds(2);
    EXPECT_EQ(eng::GameObject::Find("GDPR"), nullptr) << "answered, the panel goes";
    EXPECT_EQ(eng::Store::Current().GetInt("npa", -9), answer == "Accept" ? 0 : 1);
}

// The consent choice as the settings popup and the advert manager read it from "npa".
#include "config_fixture.h"
#include "state/AdsGateway.h"

using ConsentChoiceTest = ConfigTest;

TEST_F(ConsentChoiceTest, StoredValuesReadAsNotAskedPersonalisedOrNot) {
    EXPECT_EQ(AdsGateway::GetNpa(), -1);
    EXPECT_FALSE(AdsGateway::instance().GetPersonalisedAds());
    struct Case {
        int stored;
        int read;
    } cases[] = {{0, 0}, {1, 1}, {-1, -1}, {7, 1}, {-5, 1}};
    for (const Case& c : cases) {
        store().SetInt(AdsGateway::KEY_NPA, c.stored);
        EXPECT_EQ(AdsGateway::GetNpa(), c.read) << c.stored;
    }
    store().SetString(AdsGateway::KEY_NPA, "yes"); // damaged: a refusal, never a silent yes
    EXPECT_EQ(AdsGateway::GetNpa(), 1);
}

TEST_F(ConsentChoiceTest, TheSettingsSwitchWritesTheChoiceAtOnce) {
    AdsGateway::instance().SetPersonalisedAds(true);
    EXPECT_EQ(store().GetInt(AdsGateway::KEY_NPA, -9), 0);
    EXPECT_TRUE(AdsGateway::instance().GetPersonalisedAds());
    AdsGateway::instance().SetPersonalisedAds(false);
    EXPECT_EQ(store().GetInt(AdsGateway::KEY_NPA, -9), 1);
    EXPECT_FALSE(AdsGateway::instance().GetPersonalisedAds());
}

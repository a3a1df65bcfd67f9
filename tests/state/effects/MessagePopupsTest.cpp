/*
 * Checks the timed text messages and the ad counter of the effects layer, reading results from the
 * nodes on the layer, the recorded screen data and the scripted host's call list. The message
 * tests step time with seconds() to points just before and just after a change, so they pin down
 * fade, hold and removal. The ad tests add an ad service to the same fixture and follow one
 * counter in the player state from call to call.
 */
#include <functional>

#include "tests/state/effects/EffectsFixture.h"
#include "host/Platform.h"
#include "host/ScriptedHost.h"

using MessagePopupsTest = EffectsFixture;

TEST_F(MessagePopupsTest, TimedMessagesFadeHoldAndLeave) {
    struct Case {
        std::function<void(SharedEffects&)> call;
        const char* text;
        // Seconds at full opacity, between a fade in of 0.5 s and a fade out of about the same
        // length.
        float hold;
        eng::Vec2 at;
    };
    const Case cases[] = {
        {[](SharedEffects& e) { e.viewMsg_UpdateToNewestVersion(); }, "Please update to latest version.", 1, {960, 540}},
        {[](SharedEffects& e) { e.view_WifiConnection_Off(); }, "Please turn on Wifi connection.", 3, {960, 540}},
        {[](SharedEffects& e) { e.view_HaveToLoginGPGS(); }, "You have to log in Google Play Game Service.", 1,
         {960, 540}},
        // below the loading picture of a change of screen
        {[](SharedEffects& e) { e.view_SaveFailed(eng::SettingsStore::Problem::DiskFull); },
         "Your progress could not be saved: the storage is full.", 3, {960, 420}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        c.call(*effects);
        ASSERT_EQ(nodes(), 1u);
        auto* label = dynamic_cast<eng::LabelBMFont*>(children()[0]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getFntFile(), "Font/bf_fhd.fnt");
        EXPECT_EQ(label->getLocalZOrder(), 1738);
        EXPECT_EQ(label->getPosition(), c.at);
        EXPECT_EQ(label->getOpacity(), 0);
        // With a hold of 3 the label is read at 3.5 s, still opaque, then at 3.9 s, still present,
        // and at 4.1 s, gone. The layer must be empty by then, because the next case expects
        // exactly one node.
        seconds(0.5f + c.hold);
        EXPECT_EQ(label->getOpacity(), 255);
        seconds(0.4f);
        EXPECT_EQ(nodes(), 1u);
        seconds(0.2f);
        EXPECT_EQ(nodes(), 0u);
    }
}

TEST_F(MessagePopupsTest, TwoMessagesInARowEachKeepTheirTiming) {
    effects->view_WifiConnection_Off();
    effects->view_HaveToLoginGPGS();
    EXPECT_EQ(nodes(), 2u);
    // The login message holds for 1 s and has left by 2.1 s, while the Wifi one holds for 3 s and
    // has left by 4.1 s. The later message neither replaces the earlier one nor cuts it short.
    seconds(2.1f);
    ASSERT_EQ(nodes(), 1u);
    EXPECT_EQ(dynamic_cast<eng::LabelBMFont*>(children()[0])->getString(), "Please turn on Wifi connection.");
    seconds(2.0f);
    EXPECT_EQ(nodes(), 0u);
}

TEST_F(MessagePopupsTest, TooFewGemsIsARedRisingMessage) {
    effects->view_NeedMoreGems();
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].text, "Need more gems.");
    EXPECT_EQ(screen.messages[0].position, eng::Vec2(960, 540));
    EXPECT_EQ(screen.messages[0].anchor, eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(screen.messages[0].colour, eng::Color3B(255, 50, 50));
}

// The ad chance through a scripted ad service.
class DisplayAdTest : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        host::Platform::install(nullptr, nullptr, &host.ads, nullptr);
        // Ten battles is enough for a chance to count; the first test lowers this to 9 to stay
        // under the limit.
        state.accAmt_SingleBattle = 10;
    }
    void TearDown() override {
        // The platform was given a pointer into host, so it is uninstalled while host still
        // exists.
        host::Platform::uninstall();
        EffectsFixture::TearDown();
    }
    host::ScriptedHost host;
};

TEST_F(DisplayAdTest, NothingBeforeTenBattles) {
    state.accAmt_SingleBattle = 9;
    host.adAvailable = true;
    effects->displayAd();
    EXPECT_EQ(state.num_AD_Time, 0);
    EXPECT_EQ(screen.saves, 0);
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(DisplayAdTest, EveryFifthChanceShowsAnAdWithoutPurchases) {
    host.adAvailable = true;
    for (int chance = 1; chance <= 4; ++chance) {
        effects->displayAd();
        EXPECT_EQ(state.num_AD_Time, chance);
    }
    EXPECT_EQ(screen.saves, 4);
    EXPECT_TRUE(host.calls().empty());
    // The counter stands at 4, so this fifth chance shows the ad, asks for the next one to be
    // cached, and saves the counter as 0.
    effects->displayAd();
    EXPECT_EQ(host.calls(), (std::vector<std::string>{"ads.isAvailable(gameover)", "ads.show(gameover)", "ads.cache(gameover)"}));
    EXPECT_EQ(state.num_AD_Time, 0);
    EXPECT_EQ(screen.saves, 5);
}

TEST_F(DisplayAdTest, PurchasePointsLengthenTheInterval) {
    host.adAvailable = true;
    state.accAmt_Purchase = 2;
    state.num_AD_Time = 13;  // interval 14
    effects->displayAd();
    EXPECT_EQ(state.num_AD_Time, 14);
    EXPECT_TRUE(host.calls().empty());
    // The counter has to stand at 14 already when the call comes, just as it had to stand at 4
    // without purchases.
    effects->displayAd();
    EXPECT_EQ(state.num_AD_Time, 0);
    EXPECT_EQ(host.calls().size(), 3u);
}

TEST_F(DisplayAdTest, AnAlteredNegativeCounterShowsAnAdAtOnce) {
    host.adAvailable = true;
    state.num_AD_Time = -3;
    effects->displayAd();
    EXPECT_EQ(state.num_AD_Time, 0);
    EXPECT_EQ(host.calls().size(), 3u);
    EXPECT_EQ(screen.saves, 1);
}

TEST_F(DisplayAdTest, AnUnreadyAdChangesNothingAndAsksAgainNextTime) {
    // The ad is due, but adAvailable is left unset. The counter stays at 4, so the second call
    // asks again instead of starting a new count.
    state.num_AD_Time = 4;
    effects->displayAd();
    effects->displayAd();
    EXPECT_EQ(host.calls(), (std::vector<std::string>{"ads.isAvailable(gameover)", "ads.isAvailable(gameover)"}));
    EXPECT_EQ(state.num_AD_Time, 4);
    EXPECT_EQ(screen.saves, 0);

    host::Platform::uninstall();  // no ad service at all
    effects->displayAd();
    EXPECT_EQ(state.num_AD_Time, 4);
    EXPECT_EQ(screen.saves, 0);
}

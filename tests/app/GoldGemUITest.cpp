/*
 * Drives a gold and gem counter frame by frame and checks how the shown totals follow those in a
 * wallet. The counter starts at the stored totals, then on each tick moves its shown values one
 * step nearer, with smaller steps as the gap closes. Tests change the wallet after creating the
 * counter and advance six frames for a tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CurrencyHolder.h"
#include "app/GoldGemUI.h"
#include "engine/LabelAtlas.h"
#include "tests/engine/MediaFixture.h"

namespace {

// Plain public totals, so a test can change what the counter reads at its next tick.
class Wallet final : public CurrencyHolder {
public:
    int32_t getStoredGold() const override { return gold; }
    int32_t getStoredGems() const override { return gems; }
    int32_t gold = 0;
    int32_t gems = 0;
};

// A counter on a 1920 x 1080 stage; one tick every 0.1 s (six frames).
class GoldGemUITest : public MediaFixture {
protected:
    GoldGemUI* counter(GoldGemMode mode) {
        GoldGemUI* c = GoldGemUI::create(&wallet, mode);
        scene->addChild(c, 2);
        return c;
    }
    // The gold label's text after each tick until it shows the stored gold.
    std::vector<std::string> goldTicks(GoldGemUI* c) {
        std::vector<std::string> shown;
        // The limit of 100 ticks ends the loop if the counter never arrives. When it does arrive,
        // the last entry is the stored gold; if nothing is left to roll, the result is empty.
        while (c->getShownGold() != wallet.gold && shown.size() < 100) {
            frames(6);
            shown.push_back(c->getGoldLabel()->getString());
        }
        return shown;
    }
    Wallet wallet;
};

TEST_F(GoldGemUITest, StartsAtTheStoredTotalsWithoutRolling) {
    // The totals must be set before the counter is created, because no frame runs before the
    // labels are checked.
    wallet.gold = 1234;
    wallet.gems = 56;
    GoldGemUI* c = counter(GoldGemBoth);
    EXPECT_EQ(c->getGoldLabel()->getString(), "1234");
    EXPECT_EQ(c->getGemLabel()->getString(), "56");
    EXPECT_EQ(c->getPosition(), (eng::Vec2{1920 - 264, 1080 - 64}));
    EXPECT_EQ(c->getGoldLabel()->getAnchorPoint(), (eng::Vec2{1, 0}));
    EXPECT_EQ(c->getGemLabel()->getPosition(), (eng::Vec2{0, -80}));
    EXPECT_EQ(c->getHighlight()->getOpacity(), 0);
}

TEST_F(GoldGemUITest, GoldRollsTowardTheStoredValueEveryTenthOfASecond) {
    GoldGemUI* c = counter(GoldGemBoth);
    wallet.gold = 25;
    // The step depends on the remaining gap: 25 and 20 move by 5, then 15, 13 and 11 by 2, and
    // from 9 on by 1.
    const std::vector<std::string> expected = {"5",  "10", "12", "14", "16", "17", "18",
                                               "19", "20", "21", "22", "23", "24", "25"};
    EXPECT_EQ(goldTicks(c), expected);
    // Falling uses the same steps downward and never passes the stored value.
    wallet.gold = 1200;
    goldTicks(c);
    wallet.gold = 200;
    const std::vector<std::string> down = goldTicks(c);
    // The gap of 1000 closes in 9 steps of 100, 6 of 10, 5 of 5, 3 of 2 and 9 of 1, which makes
    // 32.
    ASSERT_EQ(down.size(), 32u);
    EXPECT_EQ(down[0], "1100");
    EXPECT_EQ(down[8], "300");
    EXPECT_EQ(down[9], "290");
    EXPECT_EQ(down.back(), "200");
}

TEST_F(GoldGemUITest, GemsOnlyLayoutStillRollsGold) {
    wallet.gems = 500;
    GoldGemUI* c = counter(GoldGemGemsOnly);
    // This layout has no gold label, so the rolling gold can be read only through getShownGold.
    EXPECT_EQ(c->getGoldLabel(), nullptr);
    ASSERT_NE(c->getGemIcon(), nullptr);
    EXPECT_EQ(c->getPosition(), (eng::Vec2{1920, 1080}));
    EXPECT_EQ(c->getGemLabel()->getPosition(), (eng::Vec2{-120, -66}));
    wallet.gold = 30;
    wallet.gems = 0;
    frames(6);
    EXPECT_EQ(c->getShownGold(), 5);
    EXPECT_EQ(c->getGemLabel()->getString(), "400");
}

TEST_F(GoldGemUITest, HiddenCounterKeepsRollingAndOffStagePauses) {
    GoldGemUI* c = counter(GoldGemBoth);
    c->viewChange(false);
    // The children are hidden one by one, and the ticks go on.
    for (eng::Node* child : c->getChildren()) EXPECT_FALSE(child->isVisible());
    wallet.gold = 100;
    frames(6);
    EXPECT_EQ(c->getGoldLabel()->getString(), "10");
    // Removal drops the parent's reference, so the test holds its own until the counter is back on
    // stage.
    c->retain();
    c->removeFromParentAndCleanup(false);
    frames(60);
    EXPECT_EQ(c->getShownGold(), 10);
    scene->addChild(c);
    // The 60 frames off stage are not caught up: one tick after the return adds a single step,
    // from 10 to 20.
    frames(6);
    EXPECT_EQ(c->getShownGold(), 20);
    c->release();
}

TEST_F(GoldGemUITest, PlusShakeDipsAndReturns) {
    GoldGemUI* c = counter(GoldGemBoth);
    const eng::Vec2 home = c->getPosition();
    c->shakeByPlus();
    frames(6);
    EXPECT_LT(c->getPositionY(), home.y);
    frames(30);
    // Exact equality, so repeated shakes cannot let the counter drift.
    EXPECT_EQ(c->getPosition(), home);
    EXPECT_EQ(c->getHighlight()->getOpacity(), 0);
}

}  // namespace

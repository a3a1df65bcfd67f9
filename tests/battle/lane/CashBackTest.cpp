/*
 * Follows the ports and BP left after a cleared stage as they turn into gold, and separately
 * checks the picket marker. cashBack_AllMagicport starts a tick of 1.3 s: while a port stands, a
 * tick takes one and its 5 gold come a second later. The first tick that finds no port trades the
 * BP for gold, and the rewards follow 3.5 s after that. The picket tests read the marker's sprites
 * and the tile highlights.
 */
#include <gtest/gtest.h>

#include "engine/LabelBMFont.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "tests/battle/lane/EndFixture.h"

namespace {

class CashBackTest : public EndFixture {
protected:
    // A cleared campaign stage with ports on the first `ports` rows.
    BattleLayer* clearedWithPorts(int32_t ports, int32_t bp, int32_t gold) {
        BattleLayer* battle = fieldLane();
        // addMagicPortEach gets the address of idxPortRow, the battle's own row counter; the loop
        // variable just counts the calls.
        for (int32_t row = 0; row < ports; ++row) battle->addMagicPortEach(&battle->idxPortRow);
        battle->idxPortRow = 5;  // the ports are built: the ready sequence adds none
        battle->isBattleEnded = true;
        battle->rs_BP = bp;
        battle->rs_Gold = gold;
        battle->isMissionOK = true;
        return battle;
    }
    // Floating texts on the battle.
    static std::vector<std::string> texts(const BattleLayer* battle) {
        std::vector<std::string> found;
        for (eng::Node* child : battle->getChildren()) {
            if (const auto* label = dynamic_cast<const eng::LabelBMFont*>(child)) found.push_back(label->getString());
        }
        return found;
    }
    static bool shows(const BattleLayer* battle, const std::string& text) {
        for (const std::string& t : texts(battle)) {
            if (t == text) return true;
        }
        return false;
    }
};

TEST_F(CashBackTest, PortsThenBpTurnIntoGoldOnTheirTimelineAndTheRewardsFollow) {
    BattleLayer* battle = clearedWithPorts(3, 125, 100);
    // Holds a reference, since the port leaves both the array and the layer before its state is
    // read at the end.
    const eng::RefPtr<UnitSprite> firstPort(battle->myMagicPortArray.front());
    const int32_t battles = battle->accAmt_SingleBattle;
    battle->cashBack_AllMagicport();
    // The ports go at 1.3, 2.6 and 3.9 s and pay 5 each at 2.3, 3.6 and 4.9 s. With the 6 for the
    // BP that makes 100 + 15 + 6 = 121.
    const struct {
        float at;
        std::size_t ports;
        int32_t gold, bp;
    } timeline[] = {
        {1.25f, 3, 100, 125}, {1.35f, 2, 100, 125},  // the first port is taken at 1.3 s
        {2.25f, 2, 100, 125}, {2.35f, 2, 105, 125},  // ... and pays 1 s later
        {2.65f, 1, 105, 125}, {3.95f, 0, 110, 125}, {4.95f, 0, 115, 125},
        {5.15f, 0, 115, 125}, {5.25f, 0, 121, 0},    // the BP at 5.2 s: 125 / 20 = 6 gold
        {8.65f, 0, 121, 0},
    };
    float now = 0;
    for (const auto& t : timeline) {
        seconds(t.at - now);
        now = t.at;
        SCOPED_TRACE(t.at);
        EXPECT_EQ(battle->myMagicPortArray.size(), t.ports);
        EXPECT_EQ(battle->rs_Gold, t.gold);
        EXPECT_EQ(battle->rs_BP, t.bp);
        if (t.at == 5.25f) {
            EXPECT_TRUE(shows(battle, "Gold +6"));
        }
    }
    EXPECT_EQ(firstPort->curActState, UnitActState::Leaving);
    EXPECT_EQ(firstPort->getParent(), nullptr);  // off the layer once paid
    EXPECT_EQ(battle->accAmt_SingleBattle, battles);
    seconds(0.1f);  // createReward at 8.7 s counts the battle
    EXPECT_EQ(battle->accAmt_SingleBattle, battles + 1);
    EXPECT_FALSE(battle->isScheduled(&BattleLayer::cashBack_0_MagicPort));
}

TEST_F(CashBackTest, BpCashBackPaysAtLeastOneAndAtMostThreeHundredGoldAndEmptiesTheBp) {
    // At 20 BP a gold, 0 and 19 both divide to 0 and are raised to 1; 6000 gives exactly 300 and
    // already shows MAX!!; 90000 would give 4500 and is cut to 300. The last row also meets the
    // gold ceiling: 999999900 + 300 stops at 999999999, while the text still says +300.
    const struct {
        int32_t bp, gold, goldAfter;
        const char* text;
    } cases[] = {
        {0, 10, 11, "Gold +1"},
        {19, 10, 11, "Gold +1"},
        {6000, 10, 310, "MAX!! Gold +300"},
        {90000, 999999900, 999999999, "MAX!! Gold +300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bp);
        BattleLayer* battle = clearedWithPorts(0, c.bp, c.gold);
        battle->cashBack_AllMagicport();
        seconds(1.25f);
        EXPECT_EQ(battle->rs_BP, c.bp);
        seconds(0.1f);  // with no port left the first tick turns the BP into gold
        EXPECT_EQ(battle->rs_BP, 0);
        EXPECT_EQ(battle->rs_Gold, c.goldAfter);
        EXPECT_TRUE(shows(battle, c.text));
        battle->removeFromParent();
    }
}

TEST_F(CashBackTest, APortAlreadySpentPaysNothing) {
    BattleLayer* battle = clearedWithPorts(2, 0, 0);
    // Row 0 loses its port before the cash back starts, which leaves the one on row 1 to pay.
    EXPECT_TRUE(battle->isTry_DestroyMagicPort(true, 0));
    battle->cashBack_AllMagicport();
    seconds(1.35f);  // the standing port of row 1 is taken
    seconds(1.3f);   // then nothing is left to take: the BP goes
    // 5 for the port of row 1, paid at 2.3 s, and the least amount of 1 for a BP of 0, paid at the
    // 2.6 s tick.
    EXPECT_EQ(battle->rs_Gold, 5 + 1);
}

using PicketTest = EndFixture;

TEST_F(PicketTest, ThePicketFollowsTheFingerWhileActiveAndTurningOffClearsTheTiles) {
    BattleLayer* battle = fieldLane();
    if (!battle->picketMenuSpr) battle->addPicket();
    ASSERT_NE(battle->picketMenuSpr, nullptr);
    ASSERT_NE(battle->picketActiveSpr, nullptr);
    const eng::Vec2 button(1920 - 80, 80);
    EXPECT_EQ(battle->picketMenuSpr->getPosition(), button);
    EXPECT_EQ(battle->picketMenuSpr->getLocalZOrder(), BattleLayer::kZPicketMenu);
    EXPECT_EQ(battle->picketActiveSpr->getLocalZOrder(), BattleLayer::kZPicketActive);
    EXPECT_FALSE(battle->picketActiveSpr->isVisible());
    EXPECT_TRUE(requested("UI/BattleUI/picket_menu-ipadhd.png"));
    EXPECT_TRUE(requested("UI/BattleUI/picket_active-ipadhd.png"));

    battle->turnOn_PicketActive();
    EXPECT_TRUE(battle->isPicketActive);
    EXPECT_TRUE(battle->picketActiveSpr->isVisible());
    EXPECT_EQ(battle->picketActiveSpr->getPosition(), button);
    battle->move_PicketActive(eng::Vec2(700, 500));
    EXPECT_EQ(battle->picketActiveSpr->getPosition(), eng::Vec2(700, 500));

    // Asks three tiles to light up, one of them the current picket tile, because turning off has
    // to clear the whole field and not just curPicketTile.
    TileSprite* pointed = battle->returnTileWith_pXpY(3, 2);
    battle->curPicketTile = pointed;
    for (TileSprite* tile : {pointed, battle->returnTileWith_pXpY(3, 0), battle->returnTileWith_pXpY(6, 2)}) {
        tile->turnOn_ActiveMode_IFAble_InPicketMode();
    }
    // Without this the loop at the end would pass even if no tile had been lit.
    ASSERT_TRUE(pointed->isHighlightOn());
    battle->turnOff_PicketActive();
    EXPECT_FALSE(battle->isPicketActive);
    EXPECT_FALSE(battle->picketActiveSpr->isVisible());
    EXPECT_EQ(battle->curPicketTile, nullptr);
    for (const TileSprite* tile : battle->tileArray) EXPECT_FALSE(tile->isHighlightOn());
}

TEST_F(PicketTest, OnASmallScreenThePicketTakesTheHalfSizeArt) {
    start({1024, 768});
    BattleLayer* battle = fieldLane();
    if (!battle->picketMenuSpr) battle->addPicket();
    const float s = battle->getScreenScale();
    EXPECT_TRUE(requested("UI/BattleUI/picket_menu-hd.png"));
    // The small art is half as large, so it is drawn at twice the screen scale; the margin of 80
    // shrinks with the scale itself.
    EXPECT_EQ(battle->picketMenuSpr->getScale(), 2 * s);
    EXPECT_EQ(battle->picketMenuSpr->getPosition(), eng::Vec2(1024 - 80 * s, 80 * s));
}

}  // namespace

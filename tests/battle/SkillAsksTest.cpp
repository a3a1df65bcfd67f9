#include "tests/battle/BattleFixture.h"

namespace {

using SkillAsksTest = BattleFixture;

// A unit's skill on the field base: refused before the start and for a drag preview, reported
// to the versus peer through the screen beneath, paid with the side's BP.
TEST_F(SkillAsksTest, TheFieldBaseAnswersWhatSkillsAsk) {
    FakeReadyScreen link;
    FieldBattle* battle = openBattle({BtType::Lane, true, false, false, &link});
    UnitSprite* fox = unitOf(battle, UnitKind::Fox, true);
    battle->engageUnit(fox, 2, 2, true);
    fox->fadeToFull(0);
    EXPECT_FALSE(fox->isAbleSkill(true)) << "before the start";
    battle->startReadyEnd();
    EXPECT_TRUE(fox->isAbleSkill(true));
    battle->plantingUnitArray.pushBack(fox);
    EXPECT_FALSE(fox->isAbleSkill(true)) << "a drag preview";
    battle->plantingUnitArray.clear();

    fox->runSkill(0, true);
    ASSERT_EQ(link.count(NetMsgType::K_NETMSG_UNITSKILL), 1u);
    EXPECT_EQ(link.sent.back().unit, fox);
    EXPECT_TRUE(link.sent.back().flag);

    battle->rs_BP = 15;
    battle->rs_RivalBP = 5;
    EXPECT_TRUE(battle->trySpendBP(true, 10));
    EXPECT_FALSE(battle->trySpendBP(true, 10));
    EXPECT_FALSE(battle->trySpendBP(false, 10));
    EXPECT_EQ(battle->rs_BP, 5);
    EXPECT_EQ(battle->rs_RivalBP, 5);
}

}  // namespace

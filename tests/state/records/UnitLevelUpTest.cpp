/*
 * Shows that one capped stat stops its own steps without holding back the others.
 */
#include <gtest/gtest.h>

#include "engine/AutoreleasePool.h"
#include "state/records/UnitLevelUp.h"

namespace {

TEST(UnitLevelUpTest, ACapStopsTheStepsOfThisCall) {
    CardData_MEM* c = CardData_MEM::create();
    c->maxHP = 100, c->maxLvHP = 2, c->lvHP = 1;
    c->att = 10, c->maxLvAtt = 60, c->lvAtt = 1;
    // maxLvHP limits the steps of this call and not the level reached: of five steps two are
    // taken, from level 1 to 3. The result is false although att gains its step.
    EXPECT_FALSE(tryLvUP(*c, 5, 0, 1, 0, 0));
    EXPECT_EQ(c->lvHP, 3) << "two steps, the cap";
    EXPECT_EQ(c->lvAtt, 2);
    EXPECT_GT(c->maxHP, 100);
    EXPECT_EQ(c->curHP, 0);
    eng::AutoreleasePool::instance().drain();
}

}  // namespace

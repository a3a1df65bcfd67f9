#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "content/enums/BattleModes.h"

namespace {

// A stored battle speed outside x1..x4 is logged and read as x1.
TEST(BattleModesTest, SpeedConversionFallsBackToNormalSpeed) {
    eng::LogCapture log;
    EXPECT_EQ(toBtSpdMode(2), BtSpdMode::X4);
    EXPECT_EQ(toBtSpdMode(3), BtSpdMode::X1);
    EXPECT_EQ(toBtSpdMode(-1), BtSpdMode::X1);
    EXPECT_TRUE(log.contains("BtSpdMode 범위 에러 발생 : 3"));
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace

#include <gtest/gtest.h>

#include "content/enums/BtSpdMode.h"
#include "content/enums/GameResType.h"
#include "content/enums/ItemKind.h"
#include "content/enums/MenuLType.h"
#include "content/enums/NetMsgType.h"
#include "engine/LogCapture.h"

namespace {

// A stored battle speed outside x1..x4 is logged and read as x1.
TEST(EnumConversionsTest, SpeedConversionFallsBackToNormalSpeed) {
    eng::LogCapture log;
    EXPECT_EQ(toBtSpdMode(2), BtSpdMode::X4);
    EXPECT_EQ(toBtSpdMode(3), BtSpdMode::X1);
    EXPECT_EQ(toBtSpdMode(-1), BtSpdMode::X1);
    EXPECT_TRUE(log.contains("BtSpdMode 범위 에러 발생 : 3"));
    EXPECT_EQ(log.lines().size(), 2u);
}

// Types whose numbers have gaps or no safe value: only the named numbers pass.
TEST(EnumConversionsTest, GappedAndUnsafeTypesPassOnlyTheirNumbers) {
    eng::LogCapture log;
    EXPECT_EQ(toGameResType(2), GameResType::Gold);
    EXPECT_EQ(toGameResType(3), GameResType::Gems);
    EXPECT_EQ(toGameResType(1), GameResType::None);
    EXPECT_EQ(toItemKind(-1), ItemKind::None);  // an empty record
    EXPECT_EQ(toItemKind(5), ItemKind::Heart);
    EXPECT_EQ(toItemKind(10003), ItemKind::WoodShield);
    EXPECT_EQ(toItemKind(6), ItemKind::None);
    EXPECT_EQ(toItemKind(10004), ItemKind::None);
    EXPECT_EQ(toMenuLType(7), MenuLType::Stay);  // a bad target changes no scene
    EXPECT_EQ(toNetMsgType(12), NetMsgType::K_NETMSG_UNITREMOVE);
    EXPECT_EQ(toNetMsgType(0), std::nullopt);  // a peer's unknown message is refused
    EXPECT_EQ(toNetMsgType(13), std::nullopt);
    EXPECT_EQ(log.lines().size(), 6u);
    EXPECT_TRUE(log.contains("NetMsgType 범위 에러 발생 : 13"));
}

}  // namespace

#include <gtest/gtest.h>

#include "app/AppUtils.h"
#include "tests/engine/SkeletonFixture.h"

namespace {

// The fixture's skeleton has the slots "body", "arm" and "eye".
class StainSpnTest : public SkeletonFixture {};

TEST_F(StainSpnTest, TintsEverySlotButTheEyes) {
    eng::SkeletonNode* s = hero();
    ASSERT_FALSE(s->isStandIn());
    AppUtils::stainSpn(s, StainFlash);
    const eng::Color4F flash{80 / 255.0f, 90 / 255.0f, 1, 200 / 255.0f};
    EXPECT_EQ(s->getSlotColor("body"), flash);
    EXPECT_EQ(s->getSlotColor("arm"), flash);
    EXPECT_EQ(s->getSlotColor("eye"), eng::Color4F::WHITE);  // its setup colour is red, half clear
    AppUtils::stainSpn(s, StainBlack);
    EXPECT_EQ(s->getSlotColor("arm"), (eng::Color4F{0, 0, 0, 1}));
    AppUtils::stainSpn(s, static_cast<StainStatus>(3));
    EXPECT_EQ(s->getSlotColor("arm"), eng::Color4F::WHITE);
    AppUtils::stainSpn(nullptr, StainOn);
}

}  // namespace

/*
 * Checks the rules behind pick-ups and rewards as plain functions, with no layer, nodes or time.
 * Tables of inputs sit on both sides of each limit, so a bound that moves by one shows up as a
 * wrong target, sound or picture. Values outside the known kinds must still give a usable result,
 * and a log capture tells whether such a fallback was reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/LogCapture.h"
#include "state/effects/DigitAtlasText.h"
#include "state/effects/PickupRules.h"
#include "state/effects/RewardLook.h"

namespace {

TEST(PickupFlightTest, GoldToCounterFoodToPanelRestStays) {
    struct Case {
        int32_t kind;
        // Whether the screen has the widget to fly to; without it the item stays where it is.
        bool goldCounter, bpPanel;
        PickupFlight flight;
    };
    const Case cases[] = {
        {0, true, true, PickupFlight::ToGoldCounter},    {0, false, true, PickupFlight::StayInPlace},
        {1, true, true, PickupFlight::ToBpPanel},        {2, true, false, PickupFlight::StayInPlace},
        {9999, false, true, PickupFlight::ToBpPanel},    {10000, true, true, PickupFlight::StayInPlace},
        {10001, true, true, PickupFlight::StayInPlace},  {-1, true, true, PickupFlight::StayInPlace},
    };
    // Kind 0 is gold and 1 to 9999 is food. Kind 9999 still flies to the panel, while 10000 and -1
    // stay even though both widgets are there.
    for (const Case& c : cases) EXPECT_EQ(pickupFlightOf(c.kind, c.goldCounter, c.bpPanel), c.flight) << c.kind;
    EXPECT_FALSE(isFoodItemKind(0));
    EXPECT_TRUE(isFoodItemKind(1));
    EXPECT_TRUE(isFoodItemKind(9999));
    EXPECT_FALSE(isFoodItemKind(10000));
}

TEST(FloatingTextTest, FontAndRise) {
    EXPECT_STREQ(FloatingText::font(true, 0.5f).file, "Font/bf_fhd.fnt");
    EXPECT_FLOAT_EQ(FloatingText::font(true, 0.5f).scale, 0.5f);
    EXPECT_STREQ(FloatingText::font(false, 0.5f).file, "Font/bf_hd.fnt");
    // The smaller font is drawn at twice the scale, so 0.5 becomes 1.0 and the text keeps its size
    // on screen.
    EXPECT_FLOAT_EQ(FloatingText::font(false, 0.5f).scale, 1.0f);
    // The rise is 20 to 30 units times the scale, placed by the second argument: 20 * 0.5 = 10 at
    // 0 and 30 * 0.5 = 15 at 1. The flag multiplies it by four, so 10 becomes 40.
    EXPECT_FLOAT_EQ(FloatingText::rise(0.5f, 0.0f, false), 10.0f);
    EXPECT_FLOAT_EQ(FloatingText::rise(0.5f, 1.0f, false), 15.0f);
    EXPECT_FLOAT_EQ(FloatingText::rise(0.5f, 0.0f, true), 40.0f);
}

TEST(VoiceSoundTest, EveryVoiceKindAndTheGenericRest) {
    const char* expected[] = {
        "Sound/eff_monadd.mp3",      "Sound/eff_set.mp3",   "Sound/voice_zombie.mp3",
        "Sound/voice_zombieang.mp3", "Sound/voice_soldier.mp3", "Sound/voice_elf.mp3",
        "Sound/voice_moai.mp3",      "Sound/voice_skell.mp3",   "Sound/voice_west.mp3",
        "Sound/eff_dung1.mp3",
    };
    for (int32_t kind = 0; kind <= 9; ++kind) EXPECT_STREQ(voiceSoundFile(kind), expected[kind]) << kind;
    // Kinds outside 0 to 9 get the sound of kind 0, extremes included, so the value must be range
    // checked before it picks an entry.
    for (int32_t kind : {-1, 10, INT32_MAX, INT32_MIN}) EXPECT_STREQ(voiceSoundFile(kind), "Sound/eff_monadd.mp3");
}

TEST(HarvestBoomTest, CoinOrGemPictureAndARangeError) {
    eng::LogCapture log;
    EXPECT_STREQ(harvestBoomTexture(2), "Effect/Particle/cost_gold-hd.png");
    EXPECT_STREQ(harvestBoomTexture(3), "Effect/Particle/cost_gem-hd.png");
    // Read before the unknown type is tried, since that call falls back to the coin and writes a
    // log line.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_STREQ(harvestBoomTexture(5), "Effect/Particle/cost_gold-hd.png");
    EXPECT_TRUE(log.contains("BattleLayer_viewHarvestBoomEff: 내 type 범위에러 발생"));
}

TEST(RewardLookTest, PictureByAmountWithInclusiveBounds) {
    struct Case {
        int32_t type, amount;
        const char* frame;
    };
    // A bound belongs to the smaller picture: 7500 gold is still picture 00 and 7501 is 01. Gems
    // climb their own ladder with limits 50, 150, 350 and 800, which is why 7500 of type 0 lands
    // on the top gem picture.
    const Case cases[] = {
        {2, INT32_MIN, "c_cash_00.png"}, {2, 0, "c_cash_00.png"},       {2, 7500, "c_cash_00.png"},
        {2, 7501, "c_cash_01.png"},      {2, 16500, "c_cash_01.png"},   {2, 16501, "c_cash_02.png"},
        {2, 48000, "c_cash_02.png"},     {2, 48001, "c_cash_03.png"},   {2, 125000, "c_cash_03.png"},
        {2, 125001, "c_cash_04.png"},    {2, INT32_MAX, "c_cash_04.png"},
        {3, -5, "c_cash_05.png"},        {3, 50, "c_cash_05.png"},      {3, 51, "c_cash_06.png"},
        {3, 150, "c_cash_06.png"},       {3, 151, "c_cash_07.png"},     {3, 350, "c_cash_07.png"},
        {3, 351, "c_cash_08.png"},       {3, 800, "c_cash_08.png"},     {3, 801, "c_cash_09.png"},
        {3, INT32_MAX, "c_cash_09.png"},
        {0, 7500, "c_cash_09.png"},      {7, 10, "c_cash_05.png"},  // any type but gold counts as gems
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(RewardLook::of(c.type, c.amount).frame, c.frame) << c.type << " " << c.amount;
    }
}

TEST(RewardLookTest, CaptionColourAndDigits) {
    const RewardLook gold = RewardLook::of(2, 100);
    EXPECT_STREQ(gold.caption, "Gold");
    EXPECT_EQ(gold.numberColour, (eng::Color3B{233, 205, 63}));
    const RewardLook gem = RewardLook::of(3, 100);
    EXPECT_STREQ(gem.caption, "Gem");
    EXPECT_EQ(gem.numberColour, (eng::Color3B{109, 227, 94}));
    EXPECT_STREQ(RewardLook::kSheet, "Item/cashtem-ipadhd.plist");
    EXPECT_EQ(digitAtlasText(-250), "0");  // a negative reward never reaches the number atlas
}

}  // namespace

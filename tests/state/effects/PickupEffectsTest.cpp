/*
 * Runs pick-up and reward effects on a live layer and checks what they leave there: flights and
 * shakes recorded by the screen, particle bursts, floating labels, popups and sound requests. Most
 * tests make a call, look at the new nodes at once, then step time until they have moved or gone.
 * Nodes are found by their place in children(), so the order in which an effect's parts are listed
 * matters to these tests. Sound counts add up over a whole test, and the expected totals depend on
 * that.
 */
#include <iterator>

#include "tests/state/effects/EffectsFixture.h"
#include "app/standins/StandInTables.h"
#include "engine/StandIns.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteFrame.h"
#include "state/effects/PickupRules.h"

using PickupEffectsTest = EffectsFixture;

TEST_F(PickupEffectsTest, PickedUpItemsFlyToTheirWidget) {
    struct Case {
        const char* name;
        int32_t kind;
        bool counter, panel;
        // Where the flight must end. An item that stays has its own position here, because a
        // flight is recorded for it too.
        eng::Vec2 target;
        int shakes;
    };
    const eng::Vec2 item{700, 300}, counter{100, 1000}, panel{1800, 1000};
    const Case cases[] = {
        {"gold to the counter", 0, true, true, counter, 0},
        {"gold without a counter", 0, false, true, item, 0},
        {"food to the panel", 2, true, true, panel, 1},
        {"food without a panel", 9999, true, false, item, 0},
        {"equipment stays", 10001, true, true, item, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the flights, shakes and widget positions of the previous case, so the counts
        // below start from zero and a widget is present just where the case sets it.
        screen = {};
        if (c.counter) screen.goldCounter = counter;
        if (c.panel) screen.bpPanel = panel;
        effects->viewItemGetEff_Pos(c.kind, item);
        ASSERT_EQ(screen.flights.size(), 1u);
        EXPECT_EQ(screen.flights[0].name, "bprecover");
        EXPECT_EQ(screen.flights[0].from, item);
        EXPECT_EQ(screen.flights[0].to, c.target);
        EXPECT_FLOAT_EQ(screen.flights[0].time, 0.3f);
        // The panel shakes when food really flies to it; food without a panel and gold leave it
        // still.
        EXPECT_EQ(screen.panelShakes, c.shakes);
        // Long enough for the bursts, and for food the delayed second one, to finish before the
        // next case.
        seconds(2.0f);
        EXPECT_EQ(nodes(), 0u);
    }
    // One request per case, whether the item flew or stayed.
    EXPECT_EQ(soundRequests("Sound/eff_herosk5.mp3"), 5u);
}

// Food heals at the item at once and at the panel 0.1 s later, through a carrier that goes.
TEST_F(PickupEffectsTest, FoodHealsThePanelAMomentLater) {
    screen.bpPanel = eng::Vec2{1800, 1000};
    effects->viewItemGetEff_Pos(5, {700, 300});
    // Collects the positions of the particle systems and passes over the carrier, which is a plain
    // node that waits out the delay.
    auto bursts = [this] {
        std::vector<eng::Vec2> at;
        for (eng::Node* node : children())
            if (dynamic_cast<eng::ParticleSystem*>(node)) at.push_back(node->getPosition());
        return at;
    };
    EXPECT_EQ(bursts(), std::vector<eng::Vec2>{eng::Vec2(700, 300)});
    EXPECT_EQ(nodes(), 2u);  // the burst and the carrier
    // Just past the 0.1 s delay. The node count is 2 before and after, since the second burst
    // arrives as the carrier leaves; only the list of positions shows the change.
    seconds(0.15f);
    EXPECT_EQ(bursts(), (std::vector<eng::Vec2>{eng::Vec2(700, 300), eng::Vec2(1800, 1000)}));
    EXPECT_EQ(nodes(), 2u);  // the carrier has gone
    EXPECT_FLOAT_EQ(children()[0]->getScale(), 2 * s());
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("Effect/Particle/eff_p_healing.png"));
}

// The text and colour of each pick-up, and the floating label that shows it.
TEST_F(PickupEffectsTest, FloatingTextsShowTheirSignsAndColours) {
    constexpr eng::Color3B kGold{255, 212, 64}, kBp{202, 247, 137}, kRed{255, 10, 10}, kWhite{255, 255, 255};
    struct Case {
        int32_t effType, value, base, bonus;
        const char* text;
        eng::Color3B colour;
    };
    // Gold uses value alone and BP uses base plus bonus. The sign of the result picks the look:
    // above zero gets a plus and its own colour, while zero or less turns red, so a base of 3 with
    // a bonus of -3 reads "BP 0". Other types show the item's name in white and ignore the
    // numbers.
    const Case cases[] = {
        {0, 25, 0, 0, "+25G", kGold},
        {0, 120, 0, 0, "+120G", kGold},
        {0, 1, 0, 0, "+1G", kGold},
        {0, 0, 0, 0, "0G", kRed},
        {0, -5, 0, 0, "-5G", kRed},
        {0, -30, 0, 0, "-30G", kRed},
        {1, 0, 3, 2, "BP +5", kBp},
        {1, 0, 15, 5, "BP +20", kBp},
        {1, 0, 1, 0, "BP +1", kBp},
        {1, 0, 0, 0, "BP 0", kRed},
        {1, 0, 3, -3, "BP 0", kRed},
        {1, 0, -4, 1, "BP -3", kRed},
        {1, 0, INT32_MAX, INT32_MAX, "BP +4294967294", kBp},  // summed without overflow
        {2, 0, 0, 0, "Iron Sword", kWhite},
        {2, 5, 5, 5, "Iron Sword", kWhite},
        {7, 5, 5, 5, "Iron Sword", kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FloatingText text = pickupText(c.effType, c.value, c.base, c.bonus, "Iron Sword");
        EXPECT_EQ(text.text, c.text);
        EXPECT_EQ(text.colour, c.colour);
        effects->viewItemNameGetted({700, 300}, text);
        // No time passes in this loop, so labels of earlier cases are still on the layer and the
        // newest one is last.
        auto* label = dynamic_cast<eng::LabelBMFont*>(children().back());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getColor(), c.colour);
        EXPECT_EQ(label->getOpacity(), 30);
        EXPECT_EQ(label->getFntFile(), "Font/bf_fhd.fnt");
        // The start height varies within 20 to 30 units, times 4 for a pick-up and times the
        // screen scale. The upper end is excluded, so the test checks a range and not one value.
        const float rise = label->getPositionY() - 300;
        EXPECT_GE(rise, 20 * 4 * s());
        EXPECT_LT(rise, 30 * 4 * s());
    }
    effects->viewString("HP +20%", {500, 500});
    auto* label = dynamic_cast<eng::LabelBMFont*>(children().back());
    EXPECT_EQ(label->getString(), "HP +20%");
    EXPECT_EQ(label->getColor(), eng::Color3B::WHITE);
    // A plain string rises without the factor of four that pick-ups get.
    EXPECT_LT(label->getPositionY() - 500, 30 * s());
    // The 16 case labels and the one from viewString were made at the same moment, so 17 are
    // present at 2.4 s and they leave together before 2.6 s.
    seconds(2.4f);
    EXPECT_EQ(nodes(), std::size(cases) + 1);
    seconds(0.2f);
    EXPECT_EQ(nodes(), 0u);
}

TEST_F(PickupEffectsTest, HalfSizeScreensUseTheHalfSizeFontAtTwiceTheScale) {
    useSize({1024, 768});
    effects->viewString("Att -50%", {500, 500});
    auto* label = dynamic_cast<eng::LabelBMFont*>(children().back());
    EXPECT_EQ(label->getFntFile(), "Font/bf_hd.fnt");
    // The scale is doubled to make up for the half-size font, and s() is read after useSize so
    // that it belongs to the new screen.
    EXPECT_FLOAT_EQ(label->getScale(), 2 * s());
}

TEST_F(PickupEffectsTest, RewardPopupPictureCaptionAndAmount) {
    struct Case {
        int32_t type, amount;
        const char* frame;
        const char* caption;
        const char* digits;
        eng::Color3B colour;
    };
    // Amounts on both sides of a picture limit, plus -40, which must give the smallest gold
    // picture and the digits "0".
    const Case cases[] = {
        {2, 7500, "c_cash_00.png", "Gold", "7500", {233, 205, 63}},
        {2, 7501, "c_cash_01.png", "Gold", "7501", {233, 205, 63}},
        {2, 125001, "c_cash_04.png", "Gold", "125001", {233, 205, 63}},
        {2, -40, "c_cash_00.png", "Gold", "0", {233, 205, 63}},
        {3, 50, "c_cash_05.png", "Gem", "50", {109, 227, 94}},
        {3, 801, "c_cash_09.png", "Gem", "801", {109, 227, 94}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        effects->viewGetReward(c.type, c.amount, 0);
        // The casts below rely on this count and order; with fewer nodes the indexes would run
        // past the end.
        ASSERT_EQ(nodes(), 4u);  // in z order: fountain, picture, caption, amount
        auto* picture = dynamic_cast<eng::Sprite*>(children()[1]);
        auto* caption = dynamic_cast<eng::LabelBMFont*>(children()[2]);
        auto* amount = dynamic_cast<eng::LabelAtlas*>(children()[3]);
        ASSERT_TRUE(picture && caption && amount);
        ASSERT_NE(picture->getSpriteFrame(), nullptr);
        EXPECT_EQ(picture->getSpriteFrame()->getName(), c.frame);
        EXPECT_EQ(caption->getString(), c.caption);
        EXPECT_EQ(amount->getString(), c.digits);
        EXPECT_EQ(amount->getColor(), c.colour);
        EXPECT_NE(dynamic_cast<eng::ParticleSystem*>(children()[0]), nullptr);
        // The fountain sits at an eighth of the screen height, 1080 / 8 = 135, and not at the
        // centre where the picture lands.
        EXPECT_EQ(children()[0]->getPosition(), eng::Vec2(960, 1080.0f / 8));
        seconds(1.0f);  // jumped to their places, the caption a line of text above the amount
        EXPECT_EQ(picture->getPosition(), eng::Vec2(960, 540));
        EXPECT_EQ(caption->getPosition(), eng::Vec2(960, 540 - 100 * s()));
        EXPECT_EQ(amount->getPosition(), eng::Vec2(960, 540 - 200 * s()));
        // At 3.6 s the four nodes have gone, so the next case can again count exactly four.
        seconds(2.6f);
        EXPECT_EQ(nodes(), 0u);
    }
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("Item/cashtem-ipadhd.plist"));
    EXPECT_EQ(soundRequests("Sound/eff_expup.mp3"), 6u);
}

// The reward pile, drawn low on its tall frame, stands whole on the screen above its caption once
// it has jumped to its place, at both screen sizes.
TEST_F(PickupEffectsTest, TheRewardPileStandsOnScreenAboveItsCaption) {
    StandInTables::install();
    for (const eng::Size size : {eng::Size(1920, 1080), eng::Size(1280, 720)}) {
        SCOPED_TRACE(size.width);
        useSize(size);
        effects->viewGetReward(3, 50, 0);
        seconds(1.0f);
        const eng::LabelBMFont* caption = nullptr;
        for (const eng::Node* child : children()) {
            // The amount is a LabelAtlas, so this cast picks out the caption.
            if (const auto* label = dynamic_cast<const eng::LabelBMFont*>(child)) caption = label;
        }
        ASSERT_NE(caption, nullptr);
        int piles = 0;
        for (const auto& r : backend.renderer().lastFrameOf("standIn")) {
            if (r.role != eng::StandInRole::Icon || r.text != "Gems") continue;
            ++piles;
            // The rectangle is in the pile's own coordinates; the world transform brings it onto
            // the screen, where it can be compared with the caption and the screen height.
            const eng::Rect pile = r.world.apply(r.rect);
            EXPECT_GT(pile.getMinY(), caption->getBoundingBox().getMaxY());
            EXPECT_LE(pile.getMaxY(), size.height);
            EXPECT_NEAR(pile.getMidX(), size.width / 2, 0.5f);
        }
        EXPECT_EQ(piles, 1);
        // Lets the popup leave before the next size, otherwise two captions and two piles would be
        // found.
        seconds(2.6f);
    }
    eng::StandIns::uninstall();
}

TEST_F(PickupEffectsTest, RewardOffsetShiftsThePopup) {
    effects->viewGetReward(3, 100, -400);
    // The offset moves x alone: 960 - 400 = 560. The fountain keeps its height, and the picture
    // still starts from the bottom edge.
    EXPECT_EQ(children()[0]->getPosition(), eng::Vec2(560, 1080.0f / 8));  // the fountain
    EXPECT_EQ(children()[1]->getPosition(), eng::Vec2(560, 0));            // the picture
    eng::Node* caption = children()[2];
    seconds(1.0f);
    EXPECT_EQ(caption->getPosition(), eng::Vec2(560, 540 - 100 * s()));
}

TEST_F(PickupEffectsTest, CoinOrGemFountain) {
    effects->viewHarvestBoomEff(3, {100, 100});
    effects->viewHarvestBoomEff(7, {100, 100});
    auto* gems = dynamic_cast<eng::ParticleSystem*>(children()[0]);
    ASSERT_NE(gems, nullptr);
    EXPECT_FLOAT_EQ(gems->getScale(), 3.2f * s());
    EXPECT_TRUE(gems->isAutoRemoveOnFinish());
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("Effect/Particle/cost_gem-hd.png"));
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("Effect/Particle/cost_gold-hd.png"));
    EXPECT_EQ(logLines("하베스트 붐 이펙트 호출!"), 2u);
    // Both calls log that they ran, but only type 7 adds the range error before it falls back to
    // the coin.
    EXPECT_EQ(logLines("범위에러"), 1u);
    seconds(2.0f);
    EXPECT_EQ(nodes(), 0u);
}

TEST_F(PickupEffectsTest, VoicesOnlyWhileSoundEffectsAreOn) {
    // Kind 5 has its own voice, and 42 is out of range and falls back to the generic sound.
    effects->runSoundEff_VoiceKind(5);
    effects->runSoundEff_VoiceKind(42);
    EXPECT_EQ(soundRequests("Sound/voice_elf.mp3"), 1u);
    EXPECT_EQ(soundRequests("Sound/eff_monadd.mp3"), 1u);
    state.isEffOn = 0;
    effects->runSoundEff_VoiceKind(5);
    effects->viewItemGetEff_Pos(0, {1, 1});
    effects->viewGetReward(2, 10, 0);
    // Still 1 from the call made while effects were on, so the muted call has added nothing.
    EXPECT_EQ(soundRequests("Sound/voice_elf.mp3"), 1u);
    EXPECT_EQ(soundRequests("Sound/eff_herosk5.mp3"), 0u);
    EXPECT_EQ(soundRequests("Sound/eff_expup.mp3"), 0u);
    // One burst for the gold pick-up, which needs no carrier, and four nodes for the reward popup.
    EXPECT_EQ(nodes(), 1u + 4u);  // the pictures still show
}

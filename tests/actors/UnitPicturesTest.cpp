/*
 * Builds units and checks what they look like: the skeleton with its scale, blends, direction and
 * variant parts, the bars, the shadow, and the fades that bring a unit in. The first tests read a
 * unit right after it is built, when skeleton and bars are still transparent. The later ones put
 * it on stage with `staged` and let time pass, because the appearance runs over frames and sets
 * `is_Created` only at its end. `fadeToFull` and the face cut both cut into a running appearance,
 * so those tests also wait past its normal end to see that nothing of it is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/roster/UnitRoster.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/actors/UnitFixture.h"

namespace {

class UnitPicturesTest : public UnitFixture {};

// A missing sprite or texture gives an empty name, so a comparison fails with a readable message
// instead of dereferencing null.
std::string fileOf(const eng::Sprite* s) { return s && s->getTexture() ? s->getTexture()->getName() : ""; }

TEST_F(UnitPicturesTest, TheKindsSkeletonIsLoadedScaledAndMixed) {
    // The skeleton's files have to exist before the unit is built, because building it loads them;
    // `isStandIn` below confirms that they were used.
    writeSkeleton("00_farmer");
    UnitSprite* u = unit(UnitKind::Farmer, BtType::Lane);
    ASSERT_NE(u->skell_Node, nullptr);
    EXPECT_FALSE(u->skell_Node->isStandIn());
    EXPECT_EQ(u->getChildByTag(UnitSprite::kSkeletonTag), u->skell_Node);
    EXPECT_EQ(u->skell_Node->getLocalZOrder(), 2);
    // Two scales are kept apart: 0.6 goes into the skeleton's data when it is loaded, and the
    // screen scale sits on the node.
    EXPECT_FLOAT_EQ(u->skell_Node->getDataScale(), 0.6f);
    EXPECT_FLOAT_EQ(u->spineBaseScale, kScale);
    EXPECT_FLOAT_EQ(u->skell_Node->getScale(), kScale);
    EXPECT_EQ(u->skell_Node->getOpacity(), 0);

    const eng::SkeletonNode* s = u->skell_Node;
    // Blends of 0.07 s lead between waiting, walking, skills, attacks and damage. Pairs without
    // one switch at once, as from one attack to the next or from damage to falling.
    EXPECT_FLOAT_EQ(s->getMix("wait", "walk"), 0.07f);
    EXPECT_FLOAT_EQ(s->getMix("walk", "skill_1"), 0.07f);
    EXPECT_FLOAT_EQ(s->getMix("skill_1", "attack_2"), 0.07f);
    EXPECT_FLOAT_EQ(s->getMix("damage", "walk"), 0.07f);
    EXPECT_FLOAT_EQ(s->getMix("attack_1", "attack_2"), 0.0f) << "attack never blends into attack";
    EXPECT_FLOAT_EQ(s->getMix("damage", "down"), 0.0f);

    // Attaching again replaces the skeleton: one child, new node, no mixes, opacity 0.
    eng::SkeletonNode* first = u->skell_Node;
    // The extra reference keeps the old node alive after it is replaced. Without it `getParent`
    // could read freed memory, and a new node at the same address would make the pointers equal.
    first->retain();
    u->attachSpineData();
    EXPECT_NE(u->skell_Node, first);
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
    int skeletons = 0;
    for (eng::Node* child : u->getChildren()) skeletons += child->getTag() == UnitSprite::kSkeletonTag;
    EXPECT_EQ(skeletons, 1);
    // `attachSpineData` alone sets no blends, so code that attaches again has to set them itself
    // if it needs them.
    EXPECT_FLOAT_EQ(u->skell_Node->getMix("wait", "walk"), 0.0f);
}

TEST_F(UnitPicturesTest, PlayerUnitsFaceRightAndOthersLeftByTheArtsDirection) {
    struct Case {
        UnitKind kind;
        bool isParty, flipped;
    };
    const Case cases[] = {
        {UnitKind::OldBarbarian, true, false},  // art faces right
        {UnitKind::OldBarbarian, false, true},
        {UnitKind::PumpkinHead, true, true},    // art faces left
        {UnitKind::PumpkinHead, false, false},
    };
    // The node is flipped only when the art's direction differs from the side's. Pumpkin Head's
    // art faces left, so it is mirrored for the player and left as it is for an enemy.
    for (const Case& c : cases) {
        UnitSprite* u = unit(c.kind, BtType::Lane, nullptr, c.isParty);
        ASSERT_NE(u->skell_Node, nullptr);
        EXPECT_EQ(u->skell_Node->isFlipX(), c.flipped) << toInt(c.kind) << " party " << c.isParty;
    }
}

TEST_F(UnitPicturesTest, VariantKindsSwitchTheirSlotsAndOthersKeepTheDefaults) {
    struct Case {
        UnitKind kind;
        std::vector<std::pair<std::string, std::string>> slots;
    };
    // Farmer and Soldier are listed with slots that Battle Farmer and Soldier2 switch, which shows
    // that the switch belongs to the variant and does not touch the base kind. Dragon and Baby
    // Dragon use the same head slot with different attachments.
    const Case cases[] = {
        {UnitKind::BattleFarmer, {{"head", "head-01"}, {"helm", "helm-01"}, {"weapon-00", "weapon-01"}}},
        {UnitKind::ElfArcher2, {{"head", "head-01"}, {"weapon", "weapon-01"}}},
        {UnitKind::Soldier2, {{"head", "head-01"}, {"weapon-00", "weapon-01"}}},
        {UnitKind::SpartaSkeleton, {{"head", "head-01"}}},
        {UnitKind::AngryZombie, {{"head", "head-01"}, {"chin-00", "chin-01"}}},
        {UnitKind::BabyDragon, {{"head", "head-a-00"}}},
        {UnitKind::Dragon, {{"head", "head-00"}}},
        {UnitKind::BoneSnake,
         {{"arm-bk-up-00", "arm-bk-up-00-b"}, {"hand-fr-00", "hand-fr-00-b"}, {"head", "head-00-b"}, {"chin", "chin-00-b"}}},
        {UnitKind::Farmer, {{"head", ""}, {"helm", ""}, {"weapon-00", ""}}},
        {UnitKind::Soldier, {{"head", ""}, {"weapon-00", ""}}},
    };
    for (const Case& c : cases) {
        UnitSprite* u = unit(c.kind, BtType::DisplayOnly);
        ASSERT_NE(u->skell_Node, nullptr) << toInt(c.kind);
        for (const auto& [slot, attachment] : c.slots) {
            EXPECT_EQ(u->skell_Node->getAttachment(slot), attachment) << toInt(c.kind) << " " << slot;
        }
    }
    // On a real skeleton the Battle Farmer loads the Farmer's folder.
    EXPECT_EQ(makeClassData(UnitKind::BattleFarmer, BtType::Lane, LangType::English).str_Folder, "00_farmer");
}

TEST_F(UnitPicturesTest, BarsSitAboveTheBodyAndGrowAwayFromTheirSidesEnd) {
    struct Case {
        bool isParty, isExpBar;
        const char* fill;
        eng::Vec2 anchor;
        float fillX;
    };
    // Anchor and x go together: a player's bar is pinned by its left end at -40 x s and an enemy's
    // by its right end at 40 x s, so a change of width moves only the other end. The experience
    // fill is for player units; an enemy asked for one still gets the monster fill.
    const Case cases[] = {
        {true, false, "UI/BattleUI/herohp_bar_tile.png", {0, 0}, -40 * kScale},
        {true, true, "UI/BattleUI/exp_bar_tile.png", {0, 0}, -40 * kScale},
        {false, false, "UI/BattleUI/monhp_bar_tile.png", {1, 0}, 40 * kScale},
        {false, true, "UI/BattleUI/monhp_bar_tile.png", {1, 0}, 40 * kScale},
    };
    for (const Case& c : cases) {
        UnitSprite* u = UnitSprite::create(false, nullptr, 0, LangType::English, BtType::Lane, nullptr, 0,
                                           UnitKind::Soldier, 0, 0, c.isParty, c.isExpBar, false);
        EXPECT_EQ(fileOf(u->hpBar_Base), "UI/BattleUI/monhp_base.png");
        EXPECT_EQ(fileOf(u->hpBar_Trail), "UI/BattleUI/des_bar_tile.png");
        EXPECT_EQ(fileOf(u->hpBar_Fill), c.fill);
        // The base starts at -44 x s at body height, while the strips lie 4 x s higher and their
        // left limit is -40 x s, which leaves a border of the base showing.
        EXPECT_EQ(u->hpBar_Base->getPosition(), eng::Vec2(-44 * kScale, static_cast<float>(u->bodyHeight)));
        for (eng::Sprite* piece : {u->hpBar_Trail, u->hpBar_Fill}) {
            EXPECT_EQ(piece->getAnchorPoint(), c.anchor);
            EXPECT_FLOAT_EQ(piece->getPositionX(), c.fillX);
            EXPECT_FLOAT_EQ(piece->getPositionY(), u->bodyHeight + 4 * kScale);
        }
        // The order 4, 5, 6 puts the trail over the base and the fill over the trail, so the trail
        // can show only where the fill does not cover it.
        EXPECT_EQ(u->hpBar_Base->getLocalZOrder(), 4);
        EXPECT_EQ(u->hpBar_Trail->getLocalZOrder(), 5);
        EXPECT_EQ(u->hpBar_Fill->getLocalZOrder(), 6);
        EXPECT_FLOAT_EQ(u->hpBar_Base->getScale(), 2 * kScale);
        EXPECT_FLOAT_EQ(u->hpBar_Trail->getScale(), 2 * kScale);
        EXPECT_FLOAT_EQ(u->hpBar_Fill->getScaleX(), 80 * kScale);
        EXPECT_FLOAT_EQ(u->hpBar_Fill->getScaleY(), 2 * kScale);
        // A new unit's fill already stands for its current HP, while the trail's value starts at
        // 0.
        EXPECT_EQ(u->hp_Shown, u->curHP);
        EXPECT_EQ(u->hp_TrailShown, 0);
    }
}

TEST_F(UnitPicturesTest, TheShadowGrowsWithTheSkeletonScale) {
    for (BtType mode : {BtType::Lane, BtType::Duel}) {
        UnitSprite* u = unit(UnitKind::Soldier, mode);
        ASSERT_NE(u->shadowSpr, nullptr);
        EXPECT_EQ(fileOf(u->shadowSpr), "ObbImg/Character/m_shadow_pure.png");
        EXPECT_EQ(u->shadowSpr->getBlendFunc(), eng::BlendFunc::MULTIPLY);
        // With -1 the shadow is drawn below the unit itself and below the skeleton at 2.
        EXPECT_EQ(u->shadowSpr->getLocalZOrder(), -1);
        // A duel enlarges the skeleton by half, 0.6 x 1.5 = 0.9, and the shadow follows: 0.6 x 2 x
        // 0.9 gives 1.08 x s in a lane battle and 0.9 x 2 x 0.9 gives 1.62 x s in a duel.
        const float spine = mode == BtType::Duel ? 0.6f * 1.5f : 0.6f;
        EXPECT_FLOAT_EQ(u->spineScale, spine);
        EXPECT_FLOAT_EQ(u->shadowSpr->getScale(), static_cast<float>(static_cast<double>(spine) * 2 * 0.9f * kScale));
    }
}

TEST_F(UnitPicturesTest, APlainAppearanceTakesOneSecondAndEndsCreated) {
    UnitSprite* u = staged(unit(UnitKind::Soldier, BtType::Lane));
    EXPECT_EQ(u->skell_Node->getOpacity(), 0);
    EXPECT_EQ(u->hpBar_Fill->getOpacity(), 0);
    // The checks at 0.9 s and 1.1 s bracket the one-second fade, so a frame more or less does not
    // matter.
    seconds(0.9f);
    EXPECT_FALSE(u->is_Created);
    seconds(0.2f);
    EXPECT_TRUE(u->is_Created);
    for (eng::Node* piece : std::vector<eng::Node*>{u->skell_Node, u->shadowSpr, u->hpBar_Base, u->hpBar_Trail, u->hpBar_Fill}) {
        EXPECT_EQ(piece->getOpacity(), 255);
    }
}

TEST_F(UnitPicturesTest, AHalfAppearanceWaitsForAFullOneOfHalfASecond) {
    UnitSprite* u = staged(unit(UnitKind::Soldier, BtType::Lane, nullptr, true, true));
    // Two seconds is twice a plain appearance, so the unit is resting at half opacity and not
    // passing through it. It stays uncreated until `fadeToFull` is called.
    seconds(2.0f);
    EXPECT_FALSE(u->is_Created);
    EXPECT_EQ(u->skell_Node->getOpacity(), 127);
    EXPECT_EQ(u->hpBar_Fill->getOpacity(), 127);
    EXPECT_EQ(u->shadowSpr->getOpacity(), 255);
    // At half opacity the skeleton's opacity does not modify its colour; `fadeToFull` turns that
    // back on before the rest of the fade.
    EXPECT_FALSE(u->skell_Node->isOpacityModifiesColor());
    u->fadeToFull();
    EXPECT_TRUE(u->skell_Node->isOpacityModifiesColor());
    // Without an argument the fade takes half a second: at 0.4 s the unit is still uncreated, at
    // 0.6 s it is done.
    seconds(0.4f);
    EXPECT_FALSE(u->is_Created);
    seconds(0.2f);
    EXPECT_TRUE(u->is_Created);
    EXPECT_EQ(u->skell_Node->getOpacity(), 255);
}

TEST_F(UnitPicturesTest, FadeToFullAtZeroCompletesAtOnceAndCancelsARunningFade) {
    UnitSprite* u = staged(unit(UnitKind::Soldier, BtType::Lane));
    seconds(0.3f);
    u->fadeToFull(0);
    EXPECT_TRUE(u->is_Created);
    EXPECT_EQ(u->hpBar_Trail->getOpacity(), 255);
    // 200 serves as a marker. `creatingComplete` puts `barOpacity` on the bars, and the first fade
    // had about 0.7 s to go, so if it were still running it would overwrite the 200 within the
    // second that follows.
    u->barOpacity = 200;
    u->creatingComplete();
    seconds(1.0f);  // the first fade is gone and does not set the bars again
    EXPECT_EQ(u->hpBar_Trail->getOpacity(), 200);
}

TEST_F(UnitPicturesTest, TheFaceCutShowsTheSkeletonOnly) {
    UnitSprite* u = staged(unit(UnitKind::Soldier, BtType::DisplayOnly));
    // The call comes while the appearance has just begun and has to show the skeleton at once,
    // without the shadow and bars that a battle needs.
    u->fadeToFull_AtOnce_ForFaceCut();
    EXPECT_EQ(u->skell_Node->getOpacity(), 255);
    EXPECT_TRUE(u->skell_Node->isVisible());
    EXPECT_FALSE(u->shadowSpr->isVisible());
    for (eng::Sprite* bar : {u->hpBar_Base, u->hpBar_Trail, u->hpBar_Fill}) EXPECT_FALSE(bar->isVisible());
    // 1.2 s outlasts the one-second appearance, so a fade left running would have changed the
    // opacity by now or on the way.
    seconds(1.2f);
    EXPECT_EQ(u->skell_Node->getOpacity(), 255) << "the appearance was stopped";
}

}  // namespace

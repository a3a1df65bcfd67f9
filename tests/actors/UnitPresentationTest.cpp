#include <gtest/gtest.h>

#include <map>

#include "engine/LabelBMFont.h"
#include "engine/LogCapture.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/actors/LaneFixture.h"

namespace {

class UnitPresentationTest : public LaneFixture {
protected:
    // A unit of the kind whose folder holds the tests' skeleton (slots "body", "arm", "eye").
    UnitSprite* skinned(UnitKind kind, const std::string& folder) {
        writeSkeleton(folder);
        UnitSprite* u = enter(kind, true, 1, 1);
        EXPECT_FALSE(u->skell_Node->isStandIn());
        return u;
    }
};

// A fresh unit's bar shows its HP at once and its trail starts empty, fading; after a hit the
// trail flashes the width before it at full opacity and fades over 1.4 s while the fill slides.
TEST_F(UnitPresentationTest, TheHpBarSlidesAndItsTrailFlashesTheOldWidth) {
    UnitSprite* u = enter(UnitKind::Soldier, false, 6, 0);
    u->maxHP = u->curHP = 1000;
    u->hp_Shown = 1000;
    EXPECT_TRUE(u->doAction_Common());
    EXPECT_FLOAT_EQ(u->hpBar_Fill->getScaleX(), 80 * kScale);
    EXPECT_FLOAT_EQ(u->hpBar_Trail->getScaleX(), 0.0f);
    EXPECT_EQ(u->hpBar_Trail->getOpacity(), 255);
    frames(90);
    EXPECT_EQ(u->hpBar_Trail->getOpacity(), 0);

    u->curHP = 800;
    u->doAction_Common();
    EXPECT_FLOAT_EQ(u->hpBar_Trail->getScaleX(), 80 * kScale) << "the width before the hit";
    EXPECT_EQ(u->hpBar_Trail->getOpacity(), 255);
    EXPECT_EQ(u->hp_Shown, 960);
    for (int i = 0; i < 11; ++i) u->doAction_Common();
    EXPECT_EQ(u->hp_Shown, 800) << "twelve frames for a hit of 200";
    EXPECT_FLOAT_EQ(u->hpBar_Fill->getScaleX(), 16 * 4 * kScale);
    frames(60);
    EXPECT_GT(u->hpBar_Trail->getOpacity(), 0);
    frames(30);
    EXPECT_EQ(u->hpBar_Trail->getOpacity(), 0);

    u->curHP = 0;
    u->doAction_Common();
    EXPECT_FALSE(u->hpBar_Fill->isVisible());
    EXPECT_FALSE(u->hpBar_Trail->isVisible());

    UnitSprite* empty = enter(UnitKind::Soldier, false, 7, 0);
    empty->maxHP = 0;
    empty->doAction_Common();
    EXPECT_FLOAT_EQ(empty->hpBar_Fill->getScaleX(), 0.0f) << "no maximum shows an empty bar";
    empty->viewOff_HPBar();
    EXPECT_FALSE(empty->hpBar_Base->isVisible());
}

// The skeleton faces the way the unit looks: moving right it is flipped exactly when its art
// faces left; equal x keeps the facing.
TEST_F(UnitPresentationTest, FacingFollowsTheArtsOwnDirection) {
    struct Case {
        bool isArtRight;
        float toX;
        bool flipped;
    };
    const Case cases[] = {{true, 10, false}, {true, -10, true}, {false, 10, true}, {false, -10, false}};
    for (const Case& c : cases) {
        UnitSprite* u = enter(UnitKind::Soldier, true, 2, 2);
        u->isArtRight = c.isArtRight;
        u->refreshDirection(eng::Vec2(0, 0), eng::Vec2(c.toX, 0));
        EXPECT_EQ(u->skell_Node->isFlipX(), c.flipped);
        u->refreshDirection(eng::Vec2(0, 0), eng::Vec2(0, 50));
        EXPECT_EQ(u->skell_Node->isFlipX(), c.flipped) << "equal x keeps the facing";
    }
}

// A hit's status tints every slot: black with dead eyes, grey stone, blue ice; back to normal
// everything is white again but the dead eyes stay.
TEST_F(UnitPresentationTest, StatusTintsColourEverySlot) {
    UnitSprite* u = skinned(UnitKind::Soldier, "04_soldier");
    auto colour = [u](const char* slot) {
        const eng::Color4F c = u->skell_Node->getSlotColor(slot);
        return std::array<float, 3>{c.r, c.g, c.b};
    };
    const float eyeAlpha = u->skell_Node->getSlotColor("eye").a;
    u->stain_byStatus(StainStone);
    EXPECT_EQ(colour("body"), (std::array<float, 3>{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(u->curStain, StainStone);
    u->stain_byStatus(StainFrozen);
    EXPECT_EQ(colour("arm"), (std::array<float, 3>{0.2f, 0.2f, 0.8f})) << "the second tint overwrites the first";
    u->stain_byStatus(StainBlack);
    EXPECT_EQ(colour("body"), (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(colour("eye"), (std::array<float, 3>{1, 1, 1}));
    EXPECT_EQ(u->skell_Node->getAttachment("eye"), "eye-dead");
    EXPECT_FLOAT_EQ(u->skell_Node->getSlotColor("eye").a, eyeAlpha) << "a tint keeps each slot's alpha";
    u->stain_Normal();
    EXPECT_EQ(colour("body"), (std::array<float, 3>{1, 1, 1}));
    EXPECT_EQ(u->skell_Node->getAttachment("eye"), "eye-dead");
    EXPECT_EQ(u->curStain, StainNormal);
}

// Motions set the track-0 animation; the Dravecourts pick attack 1 or 2 and the Kungfu Girl 1 to
// 3 at random, every other kind attack 1.
TEST_F(UnitPresentationTest, MotionsAndTheAttackAnimations) {
    UnitSprite* u = enter(UnitKind::Soldier, true, 3, 3);
    u->run_SpMo_walk();
    EXPECT_EQ(u->skell_Node->getAnimationName(), "walk");
    EXPECT_EQ(u->curMotion, UnitMotion::Walk);
    u->run_SpMo_damage();
    EXPECT_EQ(u->skell_Node->getAnimationName(), "damage");
    EXPECT_EQ(u->curMotion, UnitMotion::Walk) << "the damage motion leaves curMotion to its caller";
    u->run_SpMo_skill_1();
    EXPECT_EQ(u->skell_Node->getAnimationName(), u->str_SkillAni);
    u->run_SpMo_stop();
    EXPECT_EQ(u->skell_Node->getAnimationName(), "");
    u->setSpnTimeScale(0.5f);
    EXPECT_FLOAT_EQ(u->skell_Node->getTimeScale(), 0.5f);

    struct Case {
        UnitKind kind;
        std::set<std::string> names;
    };
    const Case cases[] = {{UnitKind::Soldier, {"attack_1"}},
                          {UnitKind::DravecourtA, {"attack_1", "attack_2"}},
                          {UnitKind::DravecourtB, {"attack_1", "attack_2"}},
                          {UnitKind::KungfuGirl, {"attack_1", "attack_2", "attack_3"}}};
    for (const Case& c : cases) {
        UnitSprite* a = enter(c.kind, true, 4, 3);
        std::set<std::string> seen;
        for (int i = 0; i < 60; ++i) {
            a->run_SpMo_attack_1();
            seen.insert(a->skell_Node->getAnimationName());
        }
        EXPECT_EQ(seen, c.names) << toInt(c.kind);
        EXPECT_EQ(a->curMotion, UnitMotion::Attack);
    }
}

// The level-up pose plays the skill motion (or the attack without one) and the wait after it,
// on a helper child that then goes; the face-cut pose shows a large portrait without bars or
// a pose written at its feet.
TEST_F(UnitPresentationTest, TheLevelUpAndFaceCutPoses) {
    UnitSprite* u = enter(UnitKind::Soldier, true, 5, 4);
    ASSERT_TRUE(u->isSkillMotion);
    const std::size_t children = u->getChildren().size();
    u->run_LvUP_pose();
    EXPECT_EQ(u->skell_Node->getAnimationName(), u->str_SkillAni);
    EXPECT_EQ(u->getChildren().size(), children + 1);
    frames(static_cast<unsigned>(u->fr_SkTot * 2) + 1);
    EXPECT_EQ(u->skell_Node->getAnimationName(), "wait");
    EXPECT_EQ(u->getChildren().size(), children);
    u->isSkillMotion = false;
    u->run_LvUP_pose();
    EXPECT_EQ(u->skell_Node->getAnimationName(), "attack_1");

    eng::LogCapture log;
    u->run_SpMo_Face_wait();
    EXPECT_TRUE(log.contains("run_SpMo_Face_wait 실행"));
    EXPECT_TRUE(u->isFaceCut);
    EXPECT_FALSE(u->hpBar_Fill->isVisible());
    EXPECT_FLOAT_EQ(u->skell_Node->getScale(), 3 * u->spineBaseScale);
    EXPECT_EQ(u->skell_Node->getAnimationName(), "fa_normal");
    EXPECT_EQ(u->skell_Node->standInPaint().motion, "");  // the portrait's stand-in names no pose
    EXPECT_EQ(u->skell_Node->getOpacity(), 255);
}

// The blink switches the opacity-modifies-colour mode off for its 0.5 s; the drama fade brings
// skeleton, unit and shadow in.
TEST_F(UnitPresentationTest, TheBlinkAndTheDramaFade) {
    UnitSprite* u = enter(UnitKind::Soldier, true, 6, 4);
    u->blink_On_Spine();
    EXPECT_FALSE(u->skell_Node->isOpacityModifiesColor());
    frames(18);
    EXPECT_LT(u->skell_Node->getOpacity(), 255);
    frames(14);
    EXPECT_EQ(u->skell_Node->getOpacity(), 255);
    EXPECT_TRUE(u->skell_Node->isOpacityModifiesColor());

    for (eng::Node* n : {static_cast<eng::Node*>(u), static_cast<eng::Node*>(u->skell_Node),
                         static_cast<eng::Node*>(u->shadowSpr)}) {
        n->setOpacity(0);
    }
    u->fadeIn_DramaEff(0.5f);
    frames(31);
    EXPECT_EQ(u->getOpacity(), 255);
    EXPECT_EQ(u->skell_Node->getOpacity(), 255);
    EXPECT_EQ(u->shadowSpr->getOpacity(), 255);
}

// A duel avoid's mark appears above the body, rises, falls back and fades, then hides.
TEST_F(UnitPresentationTest, TheAvoidMarkRisesAndHides) {
    UnitSprite* u = unit(UnitKind::Soldier, BtType::Duel, &field);
    staged(u);
    u->run_AvoidEffect(true);
    EXPECT_TRUE(u->avoidOkSpr->isVisible());
    EXPECT_FALSE(u->avoidBadSpr->isVisible());
    EXPECT_EQ(u->avoidOkSpr->getPosition(), eng::Vec2(0, static_cast<float>(u->bodyHeight / 2) + 40 * kScale));
    frames(12);
    EXPECT_EQ(u->avoidOkSpr->getOpacity(), 200);
    frames(78);
    EXPECT_FALSE(u->avoidOkSpr->isVisible());
    EXPECT_EQ(u->avoidOkSpr->getOpacity(), 0);
    unit(UnitKind::Soldier, BtType::Lane)->run_AvoidEffect(true);  // no marks outside duels: nothing
}

// The name label: the kind's English name in the bitmap font, above the unit.
TEST_F(UnitPresentationTest, TheNameLabel) {
    UnitSprite* u = UnitSprite::create(false, nullptr, 0, LangType::Korean, BtType::DisplayOnly, nullptr, 0,
                                       UnitKind::OldBarbarian, 0, 0, true, false, false);
    u->viewOn_Name(120.0f);
    eng::LabelBMFont* name = nullptr;
    for (eng::Node* child : u->getChildren()) {
        if (auto* label = dynamic_cast<eng::LabelBMFont*>(child)) name = label;
    }
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Old Barbarian");
    EXPECT_EQ(name->getFntFile(), "Font/bf_hd.fnt") << "a narrow screen";
    EXPECT_FLOAT_EQ(name->getScale(), 1.7f * kScale);
    EXPECT_EQ(name->getPosition(), eng::Vec2(0, 120.0f));
    EXPECT_EQ(name->getColor(), (eng::Color3B{246, 244, 222}));
    EXPECT_EQ(name->getOpacity(), 220);
    EXPECT_EQ(name->getLocalZOrder(), 3);
}

}  // namespace

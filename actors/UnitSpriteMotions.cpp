// How a unit moves and looks: its skeleton motions, the level-up and face-cut poses, facing,
// the tints of a hit's status, the blink, the drama fade-in and the marks of a duel avoid.
#include "actors/UnitSprite.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

// Turns frame counts into seconds: an fr_AttTot of 45 holds the level-up pose for 1.5 s.
constexpr float kFramesPerSecond = 30.0f;
constexpr float kFaceCutScale = 3.0f;  // times the skeleton's base scale

// The number of the attack animation: the Dravecourts have two, the Kungfu Girl three.
int attackNumber(int32_t unitKind) {
    // Drawn before the kind is looked at, so each call uses up one random number even for a unit
    // with a single attack.
    const float u = eng::Random::instance().random01();
    if (unitKind == static_cast<int32_t>(UnitKind::DravecourtA) || unitKind == static_cast<int32_t>(UnitKind::DravecourtB)) {
        // The cast drops the fraction: u = 0.3 gives 1.6 and so 1, u = 0.7 gives 2.4 and so 2.
        return static_cast<int>(2 * u + 1);
    }
    if (unitKind == static_cast<int32_t>(UnitKind::KungfuGirl)) return static_cast<int>(3 * u + 1);
    return 1;
}

}  // namespace

void UnitSprite::run_SpMo_wait() {
    if (skell_Node) skell_Node->setAnimation(0, "wait", true);
    // Set even without a skeleton: doAction_Dog compares curMotion before it starts a motion, and
    // would otherwise start this one again on each call.
    curMotion = UnitMotion::Wait;
}

void UnitSprite::run_SpMo_walk() {
    if (skell_Node) skell_Node->setAnimation(0, "walk", true);
    curMotion = UnitMotion::Walk;
}

void UnitSprite::run_SpMo_attack_1() {
    const int n = attackNumber(unitKind);
    if (skell_Node) skell_Node->setAnimation(0, "attack_" + std::to_string(n), false);
    curMotion = UnitMotion::Attack;
}

void UnitSprite::run_SpMo_skill_1() {
    if (skell_Node) skell_Node->setAnimation(0, str_SkillAni, false);
    runSkillEffect_Case_Mon();
}

// Leaves curMotion to the caller: damageFunc sets it after this call, while eatedFunc has it set
// beforehand by lockDown.
void UnitSprite::run_SpMo_damage() {
    if (skell_Node) skell_Node->setAnimation(0, "damage", false);
}

void UnitSprite::run_SpMo_down() {
    if (skell_Node) skell_Node->setAnimation(0, "down", false);
}

void UnitSprite::run_SpMo_stop() {
    if (skell_Node) skell_Node->clearTrack(0);
}

void UnitSprite::setSpnTimeScale(float t) {
    if (skell_Node) skell_Node->setTimeScale(t);
}

// Plays the skill or attack motion once and times the return to the wait by that motion's frame
// count, not by an event of the skeleton.
void UnitSprite::run_LvUP_pose() {
    float seconds = 0;
    if (isSkillMotion) {
        run_SpMo_skill_1();
        seconds = static_cast<float>(fr_SkTot) / kFramesPerSecond;
    } else {
        run_SpMo_attack_1();
        seconds = static_cast<float>(fr_AttTot) / kFramesPerSecond;
    }
    // The wait comes back on a helper child, which goes once it has done so.
    eng::Sprite* helper = eng::Sprite::create();
    // The delay runs on a child, so a stopAllActions on the unit itself, as in damageFunc or
    // deliveryEff, does not cancel the return to the wait.
    addChild(helper);
    helper->runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create([this, helper] {
                                                run_SpMo_wait();
                                                // Comes last because it takes away the node whose
                                                // own sequence is making this call.
                                                remove_AddChild_Handler(helper);
                                            }),
                                            nullptr));
}

void UnitSprite::run_SpMo_Face_Common() {
    isFaceCut = true;
    viewOff_HPBar();
    fadeToFull_AtOnce_ForFaceCut();
    if (!skell_Node) return;
    // Scales from the stored base and not from the current scale, so a second call does not
    // enlarge the portrait again: a base of 0.5 gives 1.5 both times.
    skell_Node->setScale(kFaceCutScale * spineBaseScale);
    skell_Node->setStandInMotionShown(false);  // a portrait, not a unit at work
}

void UnitSprite::run_SpMo_Face_wait() {
    eng::log("run_SpMo_Face_wait 실행");
    run_SpMo_Face_Common();
    if (skell_Node) skell_Node->setAnimation(0, "fa_normal", true);
}

void UnitSprite::refreshDirection(eng::Vec2 from, eng::Vec2 to) {
    // With equal x there is no side to turn to, so a unit that moves straight up or has reached
    // its point keeps its facing.
    if (!skell_Node || from.x == to.x) return;
    // Unflipped art faces right when isArtRight is set.
    skell_Node->setFlipX(from.x < to.x ? !isArtRight : isArtRight);
}

bool UnitSprite::isFarmer() const {
    return unitKind == static_cast<int32_t>(UnitKind::Farmer) || unitKind == static_cast<int32_t>(UnitKind::BattleFarmer);
}

// Needs a skeleton: skell_Node is used without a test here, and both stain methods return before
// their loops when it is null. The slot's own alpha is read back first, so a tint does not undo a
// slot's transparency.
void UnitSprite::setSlotColour(const std::string& slot, float r, float g, float b) {
    const float alpha = skell_Node->getSlotColor(slot).a;
    skell_Node->setSlotColor(slot, eng::Color4F(r, g, b, alpha));
}

void UnitSprite::stain_byStatus(StainStatus status) {
    // Recorded before the skeleton test, so the status is kept even when there is nothing to tint.
    curStain = status;
    if (!skell_Node) return;
    for (const std::string& slot : skell_Node->getSlotNames()) {
        switch (status) {
            case StainBlack:
                // The eye stays white with its own attachment, so that it shows against the
                // blackened body.
                if (slot == "eye") {
                    setSlotColour(slot, 1, 1, 1);
                    skell_Node->setAttachment(slot, "eye-dead");
                } else {
                    setSlotColour(slot, 0, 0, 0);
                }
                break;
            case StainStone: setSlotColour(slot, 0.5f, 0.5f, 0.5f); break;
            case StainFrozen: setSlotColour(slot, 0.2f, 0.2f, 0.8f); break;
            default: setSlotColour(slot, 1, 1, 1); break;
        }
    }
}

void UnitSprite::stain_Normal() {
    curStain = StainNormal;
    if (!skell_Node) return;
    const bool farmer = isFarmer();
    for (const std::string& slot : skell_Node->getSlotNames()) {
        if (farmer && slot == "head") {
            // Red stays full while green and blue are scaled, so a co_FaceMul of 0.6 gives (1,
            // 0.6, 0.6), a reddened face. The default case of stain_byStatus lacks this, so a
            // farmer gets its face colour back through stain_Normal.
            setSlotColour(slot, 1, co_FaceMul, co_FaceMul);
        } else {
            setSlotColour(slot, 1, 1, 1);
        }
    }
}

void UnitSprite::blink_On_Spine() {
    if (!skell_Node) return;
    // Switched off for the 0.5 s of the blink and back on by dodge_Off_Spine in the sequence's
    // last step. Stopping the skeleton's actions midway skips that step; fadeToFull stops them
    // too, but then sets the flag itself.
    skell_Node->setOpacityModifiesColor(false);
    skell_Node->runAction(eng::Sequence::create(eng::FadeTo::create(0.125f, 255), eng::FadeTo::create(0.25f, 25),
                                                eng::FadeTo::create(0.125f, 255),
                                                eng::CallFunc::create([this] { dodge_Off_Spine(); }), nullptr));
}

void UnitSprite::dodge_Off_Spine() {
    if (skell_Node) skell_Node->setOpacityModifiesColor(true);
}

void UnitSprite::fadeIn_DramaEff(float t) {
    for (eng::Node* piece : {static_cast<eng::Node*>(skell_Node), static_cast<eng::Node*>(this),
                             static_cast<eng::Node*>(shadowSpr)}) {
        if (!piece) continue;
        // An earlier fade still running would compete with the new one for the piece's opacity.
        piece->stopAllActions();
        piece->runAction(eng::FadeIn::create(t));
    }
}

void UnitSprite::run_AvoidEffect(bool success) {
    eng::Sprite* mark = success ? avoidOkSpr : avoidBadSpr;
    if (!mark) return;
    // The cast cuts the step to whole units: a screenScale of 1.25 gives 37.5 and so 37.
    const float j = static_cast<float>(static_cast<int32_t>(30.0f * screenScale));
    mark->setPosition(eng::Vec2(0, static_cast<float>(halfHeight()) + 40.0f * screenScale));
    mark->setOpacity(0);
    mark->setVisible(true);
    // Takes 0.4 + 0.6 + 0.4 = 1.4 s. The scale doubles and then halves, so the mark ends at its
    // starting size and can be used again; the position does not return, but is set afresh at each
    // start.
    mark->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::FadeTo::create(0.2f, 200), eng::ScaleBy::create(0.2f, 2.0f),
                           eng::JumpBy::create(0.4f, eng::Vec2::ZERO, 2 * j, 1), nullptr),
        eng::MoveBy::create(0.6f, eng::Vec2(0, -(j / 2))),
        eng::Spawn::create(eng::FadeTo::create(0.4f, 0), eng::ScaleBy::create(0.4f, 0.5f),
                           eng::MoveBy::create(0.4f, eng::Vec2(0, j)), nullptr),
        eng::CallFunc::create([this, mark] { toVisible(false, mark); }), nullptr));
}

void UnitSprite::toVisible(bool visible, eng::Node* node) {
    if (node) node->setVisible(visible);
}

void UnitSprite::remove_AddChild_Handler(eng::Node* node) {
    // The parent test leaves a node alone that has already been taken off this unit.
    if (node && node->getParent() == this) removeChild(node, true);
}

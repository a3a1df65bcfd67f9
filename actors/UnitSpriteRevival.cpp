// A fallen enemy of a stage battle made new for the ready queue, and its fade-in when the
// battle lets it out again.
#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

// Turns a dead enemy back into a waiting one in two steps. The first rebuilds its skeleton, clears
// the death and exit flags and refills its stats from a newly created unit of the same id, at the
// level the battle gives for recycled enemies. The second fades its parts in and holds is_Created
// false until creatingComplete runs a second later, so it has to come after the first, which sets
// that flag true.
void UnitSprite::recoverStatFromDeath() {
    attachSpineData();
    if (skell_Node) {
        skell_Node->setAnimation(0, "wait", true);
        skell_Node->setScale(spineBaseScale);
    }
    curActState = UnitActState::Ready;
    curMotion = UnitMotion::Wait;
    co_FaceMul = 1.0f;
    curMulAtt = 1.0f;

    unitLevel = battleBaseLayer ? battleBaseLayer->getRecycledEnemyLevel() : 1;
    const UnitSprite* fresh = create(true, nullptr, unitLevel, langType, btType, nullptr, theID, toUnitKind(unitKind), 0, 0,
                                     isParty, isExpBar, false);
    if (fresh) {
        curHP = maxHP = fresh->maxHP;
        curMP = maxMP = fresh->maxMP;
        att = fresh->att;
        def = fresh->def;
        luck = fresh->luck;
        range_Att = fresh->range_Att;
        cost_BP = fresh->cost_BP;
        sec_CoolTime = fresh->sec_CoolTime;
        spd_Walk = fresh->spd_Walk;
        per_Poise = fresh->per_Poise;
        eleType = fresh->eleType;
        // The count starts full again; when max_CtSkill is negative, hasSkillUseLeft ignores it.
        cnt_SkillLeft = fresh->max_CtSkill;
        per_Skill = fresh->per_Skill;
        // Drops the sec_Tired that changeUnitStat may have added with earlier skill uses.
        skillDelayTime = fresh->skillDelayTime;
        sec_Tired = fresh->sec_Tired;
    }
    is_Created = true;
    isAttackAnimating = false;
    is_Died = false;
    isExitingField = false;
    eng::log("죽었던 적을 세탁해서 다시 대기 상태로 복구 - 종류:%d, 레벨:%d , 최대HP: %d, 공격력:%d ", unitKind, unitLevel,
             maxHP, att);
    if (hpBar_Base) hpBar_Base->removeAllChildren();
    showBars(true);
}

void UnitSprite::rebootAppear() {
    // Until the fade-in ends the enemy can neither act nor be hit.
    is_Created = false;
    for (eng::Sprite* piece : barPieces()) {
        if (piece) piece->runAction(eng::FadeIn::create(1.0f));
    }
    if (shadowSpr) {
        shadowSpr->setVisible(true);
        shadowSpr->runAction(eng::FadeIn::create(1.0f));
    }
    if (skell_Node) skell_Node->runAction(eng::FadeIn::create(1.0f));
    setScale(1.0f);
    // Both stops must precede the new timer: stopping the unit's actions after it would cancel
    // creatingComplete and leave is_Created false.
    actionNode->stopAllActions();
    stopAllActions();
    runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { creatingComplete(); }),
                                    nullptr));
}

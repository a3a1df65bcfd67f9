// The Space Jail: a capture takes an opponent off the field and holds it; the duel's release run
// lets the first prisoner out again at half its HP. Prisoners rejoin (or die on) their own
// side's list.
#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "actors/field/FieldDuel.h"
#include "actors/skills/SkillRules.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

namespace {

constexpr float kFramesPerSecond = 30.0f;
constexpr float kStarScale = 0.4f;
constexpr int kStarZ = 1707;
constexpr float kStarShownSeconds = 3.0f;

}  // namespace

eng::RefVector<UnitSprite>& UnitSprite::ownSideList() const {
    return isParty ? battleBaseLayer->getMyUnitArray() : battleBaseLayer->getEnemyUnitArray();
}

void UnitSprite::joinOwnSide() {
    eng::RefVector<UnitSprite>& side = ownSideList();
    if (!side.contains(this)) side.pushBack(this);
}

void UnitSprite::runPrison(UnitSprite* unit, bool release) {
    if (!unit || !battleBaseLayer) return;
    if (!release) {
        takePrisoner(unit);
        return;
    }
    const eng::RefPtr<UnitSprite> prisoner(unit);
    runAction(eng::Sequence::create(
        eng::CallFunc::create([this, prisoner] { setPosDst(prisoner->pos_Home); }),
        eng::DelayTime::create(static_cast<float>(fr_AvoidTot) / kFramesPerSecond * 0.5f),
        eng::CallFunc::create([this, prisoner] { runPrison_Sub_Release(prisoner.get()); }),
        eng::CallFunc::create([this] { setPosDst(pos_Home); }), nullptr));
}

void UnitSprite::takePrisoner(UnitSprite* captive) {
    // Only an opponent on the field can be taken.
    if (captive->isParty == isParty || !captive->ownSideList().contains(captive)) {
        eng::log("runPrison - 상대 진영의 유닛이 아니어서 가두지 않는다");
        return;
    }
    const eng::RefPtr<UnitSprite> keep(captive);
    // The captive stops what it was doing: its attack or skill, its hit reaction, its duel turn.
    captive->releaseTargetingToMe();
    captive->actionNode->stopAllActions();
    captive->stopAllActions();
    captive->releaseFromAIControl();
    if (duelLayer) {
        duelLayer->leaveTurnQueue(captive);
        if (duelLayer->getMyControlUnit() == captive) duelLayer->setMyControlUnit(nullptr);
    }
    captive->ownSideList().eraseObject(captive);
    captive->isAttackAnimating = false;
    captive->run_SpMo_wait();
    captive->targetEnemy = nullptr;
    captive->curActState = UnitActState::Ready;
    captive->pos_Dst = captive->pos_Home;
    prisonUnitArr.pushBack(captive);
    captive->setPosition(eng::Vec2(-winSize.width, captive->getPositionY()));
    targetEnemy = nullptr;
    addJailStar();
}

void UnitSprite::addJailStar() {
    eng::Sprite* star = eng::Sprite::create("UI/Stage/progstar-f.png");
    if (!star) return;
    star->setScale(kStarScale);
    if (battleLayer) {
        // The stars under the HP bar count the captures.
        if (!hpBar_Base) return;
        star->setPosition(skill_rules::jailStarPosition(max_CtSkill - cnt_SkillLeft, screenScale));
        hpBar_Base->addChild(star, -1);
        return;
    }
    star->setPosition(eng::Vec2(0, static_cast<float>(halfHeight())));
    addChild(star, kStarZ);
    star->runAction(eng::Sequence::create(eng::DelayTime::create(kStarShownSeconds),
                                          eng::FadeOut::create(kStarShownSeconds), eng::RemoveSelf::create(), nullptr));
}

void UnitSprite::runPrison_Sub_Release(UnitSprite* unit) {
    // A prisoner already let go (its jail fell meanwhile) is not released twice.
    if (!unit || !battleBaseLayer || !prisonUnitArr.contains(unit)) return;
    const eng::RefPtr<UnitSprite> keep(unit);
    unit->joinOwnSide();
    prisonUnitArr.eraseObject(unit);
    // A released unit never takes command: the duel's command ends with the commanded unit's capture.
    unit->setPosition(battleLayer ? getPosition() : unit->pos_Home);
    unit->curHP = skill_rules::releasedHP(unit->curHP);
}

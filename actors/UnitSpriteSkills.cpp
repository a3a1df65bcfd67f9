// When a unit may use its skill and what starts a use: the check, the lane cooldown and the roll
// of an attack motion, the cooldown itself, and the versus peer's skill message.
#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "actors/field/FieldShots.h"
#include "actors/skills/SkillTargets.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

// An attack motion of a unit that does not shoot tries its skill when r <= this (15 %).
constexpr uint32_t kAttackTryRoll = 14;
// Skill types above this strike the target (the check tests its reach).
constexpr int32_t kLastAreaSkill = 35;
// Key of the timer that runs for one skill interval after a use started by a peer's message; no
// further message starts one while it runs.
const char* const kVsSkillGateKey = "vsSkillGate";

bool isProducer(UnitSkType t) { return t == UnitSkType::ProduceBread || t == UnitSkType::ProduceMeat; }

}  // namespace

bool UnitSprite::hasSkillUseLeft() const { return max_CtSkill < 0 || cnt_SkillLeft > 0; }

bool UnitSprite::isFreeForSkill() const {
    return !isAttackAnimating && curActState != UnitActState::Hit && curActState != UnitActState::Leaving &&
           curActState != UnitActState::Skill;
}

bool UnitSprite::isOnOwnSideList() const {
    if (isParty) return !battleBaseLayer->isSummonPreview(this) && battleBaseLayer->getMyUnitArray().contains(this);
    return battleBaseLayer->getEnemyUnitArray().contains(this);
}

bool UnitSprite::isAbleSkill(bool forced) {
    if (!battleBaseLayer || battleBaseLayer->hasBattleEnded() || !battleBaseLayer->hasBattleStarted()) return false;
    if (skType == UnitSkType::None || !isOnOwnSideList() || curActState == UnitActState::Stone) return false;
    // Rebirth works through the damage rules only.
    if (skType == UnitSkType::Rebirth) return false;
    if (skType == UnitSkType::Jail && (!targetEnemy || (battleLayer && targetEnemy->isFixed))) return false;
    if (forced) return true;

    // The connected peer's own producers produce; their drops arrive as versus messages.
    if (skills::isPeerDriven(*this) && isProducer(skType)) return false;
    if (!isFreeForSkill()) return false;
    if (!isSkillOnly) {
        if (isShotSkill) {
            if (battleBaseLayer->getBulletArray().size() >= FieldShots::kMaxBullets) return false;
        } else if (static_cast<int32_t>(skType) > kLastAreaSkill) {
            if (!targetEnemy || !targetEnemy->isAbleDamage(false) || !isAbleAttackTarget(this, targetEnemy)) return false;
        } else if (skType == UnitSkType::SelfHeal && curHP >= maxHP) {
            return false;
        }
    }
    if (static_cast<int32_t>(eng::Random::instance().arc4random() % 100) > per_Skill) return false;
    return hasSkillUseLeft();
}

void UnitSprite::trySkillByTiming() {
    if (!battleBaseLayer) return;
    // A rival of a connected peer uses its skill when the peer's message says so, never by time.
    const bool mayTry = !battleBaseLayer->isVersusBattle() || isParty || battleBaseLayer->isRivalDummyAI();
    if (mayTry && isAbleSkill(false)) {
        eng::log("UnitSprite::trySkillByTiming / 스킬 실행");
        runSkill(0, false);
        return;
    }
    // A refused try waits a whole interval before the next.
    resetCurCtSkl();
}

void UnitSprite::tryPhySkill_inAttacking() {
    if (isShotSkill) return;
    if (eng::Random::instance().arc4random() % 100 <= kAttackTryRoll && isAbleSkill(false)) runSkill(0, false);
}

void UnitSprite::resetCurCtSkl() {
    if (btType == BtType::Lane) {
        curCtSkl = skillDelayTime;
        return;
    }
    const float factor = static_cast<float>(eng::Random::instance().arc4random() % 40) / 100.0f + 0.8f;
    curCtSkl = skillDelayTime * factor;
}

bool UnitSprite::runSkillOfVersusMsg(BattleField* battle, int32_t theID) {
    if (!battle) return false;
    // Every rival unit of the id may answer, each through its own gate, so a message starts at
    // most one use per unit and skill interval however often it comes.
    std::vector<eng::RefPtr<UnitSprite>> users;
    for (UnitSprite* u : battle->getEnemyUnitArray()) {
        if (u->theID == theID) users.emplace_back(u);
    }
    bool started = false;
    for (const eng::RefPtr<UnitSprite>& user : users) {
        if (user->isScheduled(kVsSkillGateKey) || !user->hasSkillUseLeft() || !user->isFreeForSkill() ||
            !user->isAbleSkill(true)) {
            continue;
        }
        const float wait = user->skillDelayTime * (user->btSpdMulti > 0 ? user->btSpdMulti : 1.0f);
        user->scheduleOnce([](float) {}, wait, kVsSkillGateKey);
        user->runSkill(0, true);
        started = true;
    }
    return started;
}

// A summon icon in battle: its side's BP, the summon onto a tile and the cooldown.
#include <algorithm>

#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "actors/field/FieldTile.h"
#include "actors/summon/SummonIconRules.h"
#include "actors/summon/SummonIconSprite.h"
#include "engine/Actions.h"
#include "engine/LabelAtlas.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "state/screens/SaveLayer.h"

int32_t SummonIconSprite::sideBP() const { return isParty ? ownerLayer->rs_BP : ownerLayer->rs_RivalBP; }

void SummonIconSprite::setCostColourBySideBP() {
    if (!ownerLayer) return;
    // Red only while the cost is above the BP: exactly the cost still summons, down to 0 BP.
    isNoBP = cost_BP > sideBP();
    lb_Cost->setColor(isNoBP ? eng::Color3B::RED : eng::Color3B::WHITE);
}

void SummonIconSprite::refreshCon_Per_CurBP() { setCostColourBySideBP(); }

// Stricter than the player's summon: the dummy versus AI waits while its BP only equals the cost.
bool SummonIconSprite::isAbleSummonBase() const {
    return ownerLayer && cost_BP < sideBP() && !spr_CoolCover->isVisible() && !isNoBP;
}

// Only a battle has units on tiles; any other owner has nothing that could hold a tile.
bool SummonIconSprite::isTileHeldByLivingFixedUnit(int32_t pX, int32_t pY) const {
    auto* battle = dynamic_cast<BattleField*>(ownerLayer);
    if (!battle) return false;
    auto holds = [pX, pY](const UnitSprite* u) {
        return u->isFixed && u->curTile && u->curTile->pX == pX && u->curTile->pY == pY && u->curHP > 0;
    };
    const eng::RefVector<UnitSprite>& mine = battle->getMyUnitArray();
    for (std::size_t i = 0; i < mine.size(); ++i) {
        if (holds(mine.at(i))) {
            eng::log("타일체크에서 에너지가 있는 고정 아군 유닛이 발견되어 리턴");
            return true;
        }
    }
    const eng::RefVector<UnitSprite>& enemies = battle->getEnemyUnitArray();
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (holds(enemies.at(i))) {
            eng::log("타일체크에서 에너지가 있는 고정 적군 유닛이 발견되어 리턴");
            return true;
        }
    }
    return false;
}

bool SummonIconSprite::summonCharacterIn(int32_t pX, int32_t pY) {
    if (!isReady || isNoBP || !ownerLayer) return false;
    if (isFixed && isTileHeldByLivingFixedUnit(pX, pY)) return false;
    if (isParty) {
        const int32_t before = ownerLayer->rs_BP;
        ownerLayer->rs_BP = std::max(0, before - cost_BP);
        // A unit that did not reach the field is not paid for, and the icon stays ready.
        if (!ownerLayer->addPartyMemeber(cardMEM, pX, pY)) {
            eng::log("SummonIconSprite::summonCharacterIn - 유닛 배치 실패로 BP 환불 : %d", cost_BP);
            ownerLayer->rs_BP = before;
            refreshCon_Per_CurBP();
            return false;
        }
    } else {
        ownerLayer->rs_RivalBP = std::max(0, ownerLayer->rs_RivalBP - cost_BP);
    }
    isReady = false;
    spr_CoolCover->setVisible(true);
    spr_CoolCover->setScaleY(screenScale);
    cnt_CoolTime = sec_CoolTime * 100;
    spr_CoolShade->setVisible(true);
    return true;
}

void SummonIconSprite::adjustBtSpdMulti(float factor) {
    if (!(factor > 0)) {
        eng::log("SummonIconSprite::adjustBtSpdMulti - 배속 범위 에러 : %f", static_cast<double>(factor));
        return;
    }
    btSpdMulti = factor;
}

void SummonIconSprite::resizeCoverY() {
    refreshCon_Per_CurBP();
    if (isReady) {
        spr_CoolShade->setVisible(false);
        return;
    }
    if (cnt_CoolTime > 0) cnt_CoolTime = summon_rules::tickCoolCount(cnt_CoolTime, btSpdMulti);
    if (cnt_CoolTime > 0) {
        spr_CoolCover->setScaleY(summon_rules::coverShare(cnt_CoolTime, sec_CoolTime) * screenScale);
        return;
    }
    isReady = true;
    spr_CoolCover->setVisible(false);
    spr_CoolCover->setScaleY(screenScale);
    spr_CoolShade->setVisible(false);
    cnt_CoolTime = sec_CoolTime * 100;
    runAction(eng::Sequence::create(eng::ScaleTo::create(0.08f, 1.1f), eng::ScaleTo::create(0.12f, 1.0f), nullptr));
}

// The charm: a unit goes over to the other side until it wears off.
#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "actors/field/FieldTile.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

namespace {

constexpr int32_t kCharmedHitsForSure = 3;

}  // namespace

void UnitSprite::runTemptation(bool isRestore) {
    eng::log("UnitSprite::runTemptation 호출 - _isRestore : %d ", isRestore ? 1 : 0);
    releaseTargetingToMe();
    isCharmed = !isRestore;
    if (!isRestore) cnt_Charm = kCharmedHitsForSure;

    // The unit stays alive while it moves from one list to the other.
    const eng::RefPtr<UnitSprite> self(this);
    const bool joinsPlayer = !isParty;
    if (battleBaseLayer) {
        eng::RefVector<UnitSprite>& from =
            joinsPlayer ? battleBaseLayer->getEnemyUnitArray() : battleBaseLayer->getMyUnitArray();
        eng::RefVector<UnitSprite>& to = joinsPlayer ? battleBaseLayer->getMyUnitArray() : battleBaseLayer->getEnemyUnitArray();
        from.eraseObject(this);
        if (!to.contains(this)) to.pushBack(this);
    }
    isParty = joinsPlayer;

    if (hpBar_Fill) {
        if (isRestore) {
            hpBar_Fill->setColor(eng::Color3B::WHITE);
        } else {
            hpBar_Fill->setColor(joinsPlayer ? eng::Color3B(0, 255, 255) : eng::Color3B(255, 0, 0));
        }
    }
    // The unit walks to the edge of the side it now fights against.
    const FieldTile* edge = battleBaseLayer ? battleBaseLayer->returnTileWith_pXpY(joinsPlayer ? 8 : 0, 0) : nullptr;
    if (edge) {
        const float x = edge->getPosition().x + (joinsPlayer ? 80.0f : -80.0f) * screenScale;
        pos_Walk = eng::Vec2(static_cast<float>(static_cast<int32_t>(x)), getPosition().y);
    }
}

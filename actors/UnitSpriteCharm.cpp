// The charm: a unit goes over to the other side until it wears off. Charming a charmed unit
// renews the charm; the restore brings a charmed unit back to its own side and does nothing to
// any other.
#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "actors/field/FieldDuel.h"
#include "actors/field/FieldTile.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

namespace {

constexpr int32_t kCharmedHitsForSure = 3;

}  // namespace

void UnitSprite::runTemptation(bool isRestore) {
    eng::log("UnitSprite::runTemptation 호출 - _isRestore : %d ", isRestore ? 1 : 0);
    // The unit is already where the call would take it: a charm only starts its hits anew.
    if (isRestore != isCharmed) {
        if (!isRestore) cnt_Charm = kCharmedHitsForSure;
        return;
    }
    releaseTargetingToMe();
    // Its target was an opponent of the side it leaves.
    targetEnemy = nullptr;
    isCharmed = !isRestore;

    // The unit stays alive while it moves from one list to the other.
    const eng::RefPtr<UnitSprite> self(this);
    const bool joinsPlayer = !isParty;
    if (battleBaseLayer) ownSideList().eraseObject(this);
    isParty = joinsPlayer;
    if (battleBaseLayer) joinOwnSide();

    if (isRestore) {
        // Command lost to a charm does not come back: once the commanded unit has left the
        // player's side, the duel has no commanded unit any more.
        if (hpBar_Fill) hpBar_Fill->setColor(eng::Color3B::WHITE);
    } else {
        if (hpBar_Fill) hpBar_Fill->setColor(joinsPlayer ? eng::Color3B(0, 255, 255) : eng::Color3B(255, 0, 0));
        cnt_Charm = kCharmedHitsForSure;
        if (duelLayer && duelLayer->getMyControlUnit() == this) duelLayer->setMyControlUnit(nullptr);
    }
    // The unit walks to the edge of the side it now fights against.
    const FieldTile* edge = battleBaseLayer ? battleBaseLayer->returnTileWith_pXpY(joinsPlayer ? 8 : 0, 0) : nullptr;
    if (edge) {
        const float x = edge->getPosition().x + (joinsPlayer ? 80.0f : -80.0f) * screenScale;
        pos_Walk = eng::Vec2(static_cast<float>(static_cast<int32_t>(x)), getPosition().y);
    }
}

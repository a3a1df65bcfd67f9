// UnitSprite's hold on its tile of the battle grid.
#include "actors/BattleField.h"
#include "actors/field/FieldTile.h"
#include "actors/UnitSprite.h"

void UnitSprite::dropCurTile() {
    if (!curTile) return;
    if (btType == BtType::Lane) {
        if (!isFixed) return;
        curTile->isFilled = false;
        if (battleLayer && battleLayer->isPlacingUnit()) curTile->turnOn_PlantMode_IfAble();
    } else if (btType == BtType::Duel) {
        curTile->isFilled = false;
    }
}

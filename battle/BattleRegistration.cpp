#include "battle/BattleRegistration.h"

#include "app/SceneRegistry.h"
#include "battle/lane/BattleLayer.h"
#include "units/screens/BattleReadyLayer.h"

void registerBattleScenes() {
    SceneRegistry::set<SceneTarget::StageBattle>(
        [](BattleReadyLayer* owner, bool isVS, bool isDummyVS, bool isInfinite) -> SaveLayer* {
            return BattleLayer::create(owner, isVS, isDummyVS, isInfinite);
        });
}

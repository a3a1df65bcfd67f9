/*
 * Fills the scene registry's slots for the battle screens and the service that shakes the BP
 * panel. The stage battle and the duel take the same four arguments and both come back as a
 * SaveLayer, so a caller can open either the same way.
 */
#include "battle/BattleRegistration.h"

#include "app/SceneRegistry.h"
#include "battle/duel/DuelLayer.h"
#include "battle/hud/SolarUI.h"
#include "battle/lane/BattleLayer.h"
#include "battle/party/DogFoodLayer.h"
#include "battle/result/GameOverScene.h"
#include "units/screens/BattleReadyLayer.h"

void registerBattleScenes() {
    SceneRegistry::set<SceneTarget::StageBattle>(
        [](BattleReadyLayer* owner, bool isVS, bool isDummyVS, bool isInfinite) -> SaveLayer* {
            return BattleLayer::create(owner, isVS, isDummyVS, isInfinite);
        });
    SceneRegistry::set<SceneTarget::Duel>(
        [](BattleReadyLayer* owner, bool isVS, bool isDummyVS, bool isInfinite) -> SaveLayer* {
            // The owner converts here to the BattleReadyLink that create takes, which needs
            // BattleReadyLayer's full definition.
            return DuelLayer::create(owner, isVS, isDummyVS, isInfinite);
        });
    SceneRegistry::set<SceneTarget::PartyGame>(&DogFoodLayer::createScene);
    SceneRegistry::set<SceneTarget::GameOver>(
        [](bool isInfinite) -> eng::Scene* { return GameOverScene::create(isInfinite); });
    // A pick-up on the battle screen shakes its BP panel; any other node is left alone.
    SceneRegistry::set<SceneService::ShakeBpPanel>([](eng::Node* panel) {
        // The cast also gives null for a null panel, so that is ignored too.
        if (auto* bp = dynamic_cast<SolarUI*>(panel)) bp->shakeByPlus();
    });
}

/*
 * Runs the registration functions of the state, actors, campaign, units, battle and shop layers in
 * one fixed sequence, so a further layer needs its call added here.
 */
#include "desktop/GameRegistration.h"

#include "actors/ActorsServices.h"
#include "battle/BattleRegistration.h"
#include "campaign/CampaignRegistration.h"
#include "shop/ShopRegistration.h"
#include "state/services/StateRegistration.h"
#include "units/UnitsRegistration.h"

void registerGame() {
    registerStateScenes();
    installStateEntryPoints();
    registerActorsServices();
    registerCampaignScenes();
    registerUnitsScenes();
    installUnitsEntryPoints();
    registerBattleScenes();
    registerShopScenes();
}

/*
 * Hands the scene registry the functions that make the prologue and region map scenes, when
 * called.
 */
#include "campaign/CampaignRegistration.h"

#include "app/SceneRegistry.h"
#include "campaign/EventLayer.h"
#include "campaign/StageSelectLayer.h"

void registerCampaignScenes() {
    SceneRegistry::set<SceneTarget::Prologue>(&EventLayer::createScene);
    SceneRegistry::set<SceneTarget::RegionMap>(&StageSelectLayer::createScene);
}

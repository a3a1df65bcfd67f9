#include "desktop/GameRegistration.h"

#include "actors/ActorsServices.h"
#include "campaign/CampaignRegistration.h"
#include "state/services/StateRegistration.h"

void registerGame() {
    registerStateScenes();
    installStateEntryPoints();
    registerActorsServices();
    registerCampaignScenes();
}

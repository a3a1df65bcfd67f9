#pragma once

// Fills the scene registry's slots of the campaign's screens: the prologue and the region map.
void registerCampaignScenes();

#pragma once

// The battle screens' slots of the scene registry.
void registerBattleScenes();

#include "units/UnitsRegistration.h"

#include "app/SceneRegistry.h"
#include "units/screens/BattleReadyLayer.h"

void registerUnitsScenes() { SceneRegistry::set<SceneTarget::BattleReady>(&BattleReadyLayer::createScene); }

void installUnitsEntryPoints() { BattleReadyLayer::installNativeEntryPoints(); }

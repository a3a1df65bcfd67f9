#pragma once

// The unit screens' slots of the scene registry.
void registerUnitsScenes();
// The host's entry points that the unit screens answer: the versus calls of the battle-ready screen.
void installUnitsEntryPoints();

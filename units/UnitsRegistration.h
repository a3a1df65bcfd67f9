#pragma once

// The unit screens' slots of the scene registry.
void registerUnitsScenes();

#pragma once

#include <cstdint>

// Which unit screen a screen is, and where its scene changes lead: 0 battle-ready, 1 status,
// 2 fusion, 3 the shop tab (names the tab only, never a scene-change target), 4 main menu,
// 5 region map, 6 stay.
enum class MenuLType : int32_t { BattleReady = 0, Status, Fusion, Shop, MainMenu, RegionMap, Stay };

#pragma once

#include <cstdint>

#include "app/CheckedEnum.h"

// The unit screens and the targets of their scene changes. Shop names the shop tab and is
// never a scene-change target; Stay changes nothing.
enum class MenuLType : int32_t { BattleReady = 0, Status, Fusion, Shop, MainMenu, RegionMap, Stay };

// A stored number as a target; out of range it is logged and becomes Stay.
MenuLType toMenuLType(int32_t raw);

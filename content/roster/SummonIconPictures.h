#pragma once

#include <cstdint>
#include <string>

// The summon icon picture of a unit kind: "ObbImg/SumIcon/Fhd/" + name + ".png"; every kind
// without an icon (the wall, the magic port, anything out of range) shows "si_none".
std::string summonIconPicture(int32_t unitKind);

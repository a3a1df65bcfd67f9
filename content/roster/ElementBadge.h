#pragma once

#include <string>

#include "app/AppTypes.h"

// The element badge picture of an EleType: "ObbImg/UI/elemental/" + "ele_nor.png" (None),
// "ele_und.png", "ele_phy.png", "ele_mag.png" or "ele_hol.png"; any other value the plain one.
std::string elementBadgePicture(EleType element);

/*
 * Starts from the plain badge's file name, so an element the switch does not list still gets a
 * picture, then prefixes the folder.
 */
#include "content/roster/ElementBadge.h"

std::string elementBadgePicture(EleType element) {
    const char* name = "ele_nor.png";
    switch (element) {
        case EleType::Undead: name = "ele_und.png"; break;
        case EleType::Muscular: name = "ele_phy.png"; break;
        case EleType::Magical: name = "ele_mag.png"; break;
        case EleType::Holy: name = "ele_hol.png"; break;
        case EleType::None: break;
    }
    return std::string("ObbImg/UI/elemental/") + name;
}

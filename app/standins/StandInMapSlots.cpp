// Where the region maps' stand-ins have their stage slots: the cards of a region stand on a
// winding road, stages 1 to 5 left to right along the top, then 6 to 10 back along the bottom,
// in map units around its centre. The road keeps clear of the chapter title (top left), the exit
// button (top right), the side arrows (the middle of either edge, 646 and more from the centre)
// and the corner gears; the cards (discs of 208) clear of one another, and of the first-stage
// balloon over stage 1 (about 630 wide, from 90 to 250 above the card's centre), which is why
// stage 2 stands lower than stage 1.
#include "app/standins/StandInTables.h"

namespace {

constexpr eng::StandInSlotPlace kRoad[] = {
    {"no_00", -540, 130},  {"no_01", -270, 70},  {"no_02", 0, 130},  {"no_03", 270, 70},  {"no_04", 540, 130},
    {"no_05", 540, -250},  {"no_06", 270, -310}, {"no_07", 0, -250}, {"no_08", -270, -310}, {"no_09", -540, -250},
};

constexpr eng::StandInSkeletonSlots kMaps[] = {
    {"ObbImg2/Map/spn_reg_00.json", kRoad}, {"ObbImg2/Map/spn_reg_01.json", kRoad},
    {"ObbImg2/Map/spn_reg_02.json", kRoad}, {"ObbImg2/Map/spn_reg_03.json", kRoad},
    {"ObbImg2/Map/spn_reg_04.json", kRoad}, {"ObbImg2/Map/spn_reg_05.json", kRoad},
    {"ObbImg2/Map/spn_reg_06.json", kRoad}, {"ObbImg2/Map/spn_reg_07.json", kRoad},
    {"ObbImg2/Map/spn_reg_08.json", kRoad}, {"ObbImg2/Map/spn_reg_09.json", kRoad},
};

}  // namespace

std::span<const eng::StandInSkeletonSlots> StandInTables::regionMapSlots() { return kMaps; }

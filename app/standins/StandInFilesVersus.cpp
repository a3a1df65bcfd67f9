// Stand-ins of the versus battle's own art: the score panel behind the two scores.
#include "app/standins/StandInTables.h"

namespace {

using R = eng::StandInRole;

// Drawn at twice the scale, in the speed button's place: 136 x 128 at the wide size, between
// the radar and the resources panel, the player's score above the rival's.
constexpr eng::StandInFile kFiles[] = {
    {"UI/BattleUI/stagescore_bg.png", 68, 64, R::Panel},
};

}  // namespace

std::span<const eng::StandInFile> StandInTables::versusFiles() { return kFiles; }

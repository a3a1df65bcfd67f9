// Stand-in rows of the status screen and the unit book.
#include "app/standins/StandInTables.h"

namespace {

using R = eng::StandInRole;

const eng::StandInFile kFiles[] = {
    // the status screen's information panel: element, description and skill sit on it
    {"ObbImg/UI/status_unit_bg.png", 1000, 560, R::Panel},
};

}  // namespace

std::span<const eng::StandInFile> StandInTables::unitDetailFiles() { return kFiles; }

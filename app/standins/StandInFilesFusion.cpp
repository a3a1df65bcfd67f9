// Stand-in rows of the fusion screen: its tray and the tray's fusion button.
#include "app/standins/StandInTables.h"

namespace {

using R = eng::StandInRole;

// The tray holds two ready icons (232 x 152 each) from 8 in and the button right of them, 8 in
// from its lower left corner; the button carries its word.
const eng::StandInFile kFiles[] = {
    {"UI/FusionSlot/fusionslot_bg-ipadhd.png", 730, 192, R::Panel},
    {"UI/FusionSlot/fusionslot_bg-hd.png", 365, 96, R::Panel},
    {"UI/FusionSlot/btn_fusion-ipadhd.png", 232, 152, R::Button, {"Fusion", "퓨전", "フュージョン"}},
    {"UI/FusionSlot/btn_fusion-hd.png", 116, 76, R::Button, {"Fusion", "퓨전", "フュージョン"}},
};

}  // namespace

std::span<const eng::StandInFile> StandInTables::fusionFiles() { return kFiles; }

// Words on the icons of the duel's command buttons. The icons are shared with the unit screens'
// tabs (formation, status, fusion), so the words name the pictures, which read for both uses.
#include "app/standins/StandInTables.h"

namespace {

constexpr const char* kMenuButton = "ObbImg2/UISpn/uisp_04_mmenu.json";

constexpr eng::StandInWords kWords[] = {
    {kMenuButton, "menu_01", {"Sword", "검", "剣"}},
    {kMenuButton, "menu_02", {"Shield", "방패", "盾"}},
    {kMenuButton, "menu_03", {"Magic", "마법", "魔法"}},
};

}  // namespace

std::span<const eng::StandInWords> StandInTables::duelWords() { return kWords; }

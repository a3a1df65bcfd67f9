// Words of the duel's command buttons. Their icons are shared with other screens (the unit
// screens' tabs, the stage cards), so the words follow the role the duel gives each button.
#include "app/standins/StandInTables.h"

namespace {

constexpr const char* kMenuButton = "ObbImg2/UISpn/uisp_04_mmenu.json";

constexpr eng::StandInWords kWords[] = {
    {kMenuButton, "attack", {"Sword", "검", "剣"}},
    {kMenuButton, "avoid", {"Shield", "방패", "盾"}},
    {kMenuButton, "skill", {"Magic", "마법", "魔法"}},
};

}  // namespace

std::span<const eng::StandInWords> StandInTables::duelWords() { return kWords; }

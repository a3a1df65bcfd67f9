// Stand-in rules by resource family, for art no table row names.
#include "app/standins/StandInTables.h"

namespace {

using R = eng::StandInRole;

// First pattern found in the name wins; sizes are of full-size art (1920-wide screens).
// Backgrounds are half-size art drawn at twice the screen scale, so they fill it.
constexpr eng::StandInFamily kFamilies[] = {
    // pattern               width   height  role
    {"_fr.png",               960,    720,   R::Overlay},     // front layers of backgrounds
    {"ObbImg/BG/",            960,    720,   R::Background},  // parallax backgrounds
    {"ObbImg/Map/",           960,    720,   R::Background},  // region-map background
    {"Title/title",          1920,   1080,   R::Background},  // title picture
    {"Title/",                640,    240,   R::Panel},       // logos
    {"UI/BI/",                800,    300,   R::Panel},       // company logo
    {"/loading/",             480,    120,   R::Panel},       // loading pictures
    {"ObbImg/Tile/",           50,     56,   R::Ground},      // field tiles, drawn at twice the scale
    {"UI/tile_",               50,     56,   R::Ground},
    {"ObbImg/SumIcon/",       160,    160,   R::Icon},        // summon icons
    {"ObbImg/Character/",     160,     48,   R::Shadow},      // unit shadows
    {"ObbImg/Bullet/",         64,     64,   R::Effect},      // projectiles
    {"ObbImg2/Map/",         1920,   1080,   R::Background},  // region-map skeletons
    {"ObbImg2/UISpn/",        320,    120,   R::Button},      // skeleton buttons
    {"ObbImg2/",              200,    240,   R::UnitBody},    // unit bodies
    {"Effect/Particle/",       64,     64,   R::Effect},      // particle pictures
    {"Effect/SpnEff/",        256,    256,   R::Effect},      // effect skeletons
    {"Effect/",               256,    128,   R::Effect},      // hit sparks, banners
    {"Font/",                 512,    512,   R::Plain},       // bitmap-font pages
    {"UI/ImgFont/",           280,     36,   R::Plain},       // character maps: ten cells of 28 x 36
    {"UI/Box/",                 8,      8,   R::FramePiece},  // pieces of framed boxes
    {"UI/Button/",            240,     96,   R::Button},      // buttons
    {"btn",                   240,     96,   R::Button},
    {"bt_",                   240,     96,   R::Button},
    {"Card/",                 300,    420,   R::Plain},       // cards
    {"Item/",                  96,     96,   R::Icon},        // item icons
    {"Battle/",               240,    240,   R::Plain},       // radar
    {"icon",                  128,    128,   R::Icon},
    {"win",                   800,    500,   R::Panel},       // windows and panels
    {"_bg",                   800,    500,   R::Panel},
    {"bg_",                   800,    500,   R::Panel},
    {"UI/",                   200,    100,   R::Plain},       // other interface art
};

}  // namespace

std::span<const eng::StandInFamily> StandInTables::families() { return kFamilies; }

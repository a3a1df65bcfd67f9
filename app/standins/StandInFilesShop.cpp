// Stand-ins of the cash shop's own art: the backdrop and frame rows, the tiles' frame, price
// coins and masks, the popup's skill panel, the connecting plate, and the
// words on the three tab buttons.
#include "app/standins/StandInTables.h"

namespace {

using R = eng::StandInRole;

constexpr const char* kMenuButton = "ObbImg2/UISpn/uisp_04_mmenu.json";

constexpr eng::StandInFile kFiles[] = {
    {"UI/Cashshop/shop_bg-hd.png", 960, 540, R::Background},
    // The frame rows above and below the shelf are part of the backdrop.
    {"UI/Cashshop/fr_tile_shop.png", 256, 20, R::Background},
    {"UI/Market/connecting-hd.png", 320, 80, R::Panel, {"Connecting...", "연결 중...", "接続中..."}},
    {"UI/Market/maximg.png", 220, 180, R::Panel, {"SOLD OUT", "구매 불가", "購入不可"}},
    {"UI/Alarm/bg_ub_sk.png", 500, 60, R::Panel},
    // The frame under a tile's labels, from its top 84 s below the tile's centre.
    {"Item/cashtem_bg-ipadhd.png", 480, 360, R::Panel},
    {"Item/cashtem_bg-hd.png", 240, 180, R::Panel},
    {"UI/midline_txt.png", 100, 6, R::FramePiece},
    {"Effect/Particle/cost_gold-ipadhd.png", 48, 48, R::Icon, {"G", "G", "G"}},
    {"Effect/Particle/cost_gold-hd.png", 24, 24, R::Icon, {"G", "G", "G"}},
    {"Effect/Particle/cost_gem-ipadhd.png", 48, 48, R::Icon, {"♦", "♦", "♦"}},
    {"Effect/Particle/cost_gem-hd.png", 24, 24, R::Icon, {"♦", "♦", "♦"}},
};

constexpr eng::StandInWords kWords[] = {
    {kMenuButton, "menu_sh_01", {"Cash", "캐시", "キャッシュ"}},
    {kMenuButton, "menu_sh_02", {"Units", "유닛", "ユニット"}},
    {kMenuButton, "menu_sh_03", {"Premium", "프리미엄", "プレミアム"}},
};

}  // namespace

std::span<const eng::StandInFile> StandInTables::shopFiles() { return kFiles; }
std::span<const eng::StandInWords> StandInTables::shopWords() { return kWords; }

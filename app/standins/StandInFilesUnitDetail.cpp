// Stand-in rows of the status screen, the unit detail (stat and equipment tabs) and the unit book.
#include "app/standins/StandInTables.h"

namespace {

using R = eng::StandInRole;

const eng::StandInFile kFiles[] = {
    // the status screen's information panel: element, description and skill sit on it
    {"ObbImg/UI/status_unit_bg.png", 1000, 620, R::Panel},
    // the upgrade widget beside the shown card: its plus button on the left, the price on the right
    {"UI/LvUpUI/lvupui_bg-ipadhd.png", 420, 150, R::Panel},
    {"UI/LvUpUI/lvupui_bg-hd.png", 210, 75, R::Panel},
    {"UI/Button/bt_plus_n-ipadhd.png", 120, 120, R::Button, {"+", "+", "+"}},
    {"UI/Button/bt_plus_n-hd.png", 60, 60, R::Button, {"+", "+", "+"}},
    // the equipment tab: a slot's frame, the silhouettes of the empty slots (the sword's row is
    // the party game's), and the item list's box with five slots in a row and the page numbers
    {"Item/ItemImg/item_slot.png", 120, 120, R::FramePiece},
    {"Item/ItemImg/item_helm.png", 80, 80, R::Icon, {"Helm", "투구", "兜"}},
    {"Item/ItemImg/item_armor.png", 80, 80, R::Icon, {"Armor", "갑옷", "鎧"}},
    {"Item/ItemImg/item_shoes.png", 80, 80, R::Icon, {"Shoes", "신발", "靴"}},
    {"Item/ItemImg/item_shield.png", 80, 80, R::Icon, {"Shield", "방패", "盾"}},
    {"Item/ItemImg/item_glove.png", 80, 80, R::Icon, {"Glove", "장갑", "手袋"}},
    {"Item/ItemImg/item_ring.png", 80, 80, R::Icon, {"Ring", "반지", "指輪"}},
    {"Item/ItemImg/item_acc.png", 80, 80, R::Icon, {"Acc.", "장신구", "装飾"}},
    {"UI/Box/bg_item_eq_arr.png", 900, 380, R::Panel},
};

}  // namespace

std::span<const eng::StandInFile> StandInTables::unitDetailFiles() { return kFiles; }

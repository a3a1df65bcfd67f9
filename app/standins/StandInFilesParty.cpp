// Stand-ins of the party game's art and words: the items the players carry, the bonus drops, the hearts,
// medals and out mark of the player panels, the lift ring around a turn item and the home button.
#include "app/standins/StandInTables.h"

namespace {

using R = eng::StandInRole;

constexpr eng::StandInFile kFiles[] = {
    // the four players' items, on the field and as the panels' goal row (60 apart)
    {"Item/ItemImg/item_smeat.png", 56, 56, R::Icon, {"Meat", "고기", "肉"}},
    {"Item/ItemImg/item_bread.png", 56, 56, R::Icon, {"Bread", "빵", "パン"}},
    {"Item/ItemImg/item_gold.png", 56, 56, R::Icon, {"Gold", "골드", "ゴールド"}},
    {"Item/ItemImg/item_apple.png", 56, 56, R::Icon, {"Apple", "사과", "リンゴ"}},
    // bonus drops; the full heart is also a panel's life, drawn at half size
    {"Item/ItemImg/item_heart_f.png", 80, 80, R::Icon, {"Life", "생명", "ライフ"}},
    {"Item/ItemImg/item_heart_e.png", 80, 80, R::Icon, {"Lost", "잃음", "喪失"}},
    {"Item/ItemImg/item_sword.png", 80, 80, R::Icon, {"Sword", "검", "剣"}},
    // three stage wins; small on the panels, large in the end box
    {"Item/ItemImg/item_medal.png", 60, 60, R::Icon, {"Medal", "메달", "メダル"}},
    // a player out of lives
    {"UI/BattleUI/conquer_dead_fhd.png", 220, 90, R::Panel, {"OUT", "탈락", "脱落"}},
    // the ring grows to the 420 lift reach and fades
    {"UI/DogFood/liftarea.png", 256, 256, R::Effect},
};

// The home button at the end of the game is the round button with the "bt_next" face.
constexpr eng::StandInWords kWords[] = {
    {"ObbImg2/UISpn/uisp_13_btnplus.json", "bt_next", {"Home", "홈", "ホーム"}},
};

}  // namespace

std::span<const eng::StandInFile> StandInTables::partyFiles() { return kFiles; }
std::span<const eng::StandInWords> StandInTables::partyWords() { return kWords; }

/*
 * Holds the fixed tables behind the skeleton buttons and the rules that turn a kind number into
 * file names, a hit box, attachments, captions and a touch decision. The class table is indexed
 * directly by the kind, while caption rows carry their kind and are searched. Scale, language and
 * button state come in as arguments and no changing state is kept, so the same input gives the
 * same answer without a node or a screen.
 */
#include "app/SpineButtonKinds.h"

#include "app/AppUtils.h"
#include "app/Text3.h"
#include "engine/Log.h"

namespace {

// These are bare file stems; skeletonJson and skeletonAtlas add the folder and the ending. Several
// kinds share one skeleton and differ by the attachments set on it.
constexpr const char* kGoome = "uisp_12_goome";
constexpr const char* kLeft = "uisp_01_left";
constexpr const char* kSocial = "uisp_02_social";
constexpr const char* kBattle = "uisp_09_btn_bt";
constexpr const char* kMenu = "uisp_04_mmenu";
constexpr const char* kTextMenu = "uisp_08_txtmenu";
constexpr const char* kPartyButton = "uisp_14_spnbtn";
constexpr const char* kVersus = "uisp_01_btnvsbat";
constexpr const char* kOnOff = "uisp_11_onoff";
constexpr const char* kBattleSpeed = "uisp_10_btn_btspd";
constexpr const char* kPlus = "uisp_13_btnplus";

// clang-format off
//                                     skeleton      hit w  hit h  scale  re-arm  bg     stain  mirrored
constexpr SpineButtonKind kKinds[SpineButtonKinds::kKindCount] = {
    /*  0 */ {kGoome,        160, 160, 1.6f, 3.0f, true,  false, false},
    /*  1 */ {kGoome,        160, 160, 1.6f, 3.0f, true,  false, false},
    /*  2 */ {kLeft,         224, 280, 1.0f, 0.2f, true,  false, false},
    /*  3 */ {kLeft,         208, 136, 1.0f, 0.2f, true,  false, false},
    /*  4 */ {kLeft,         224, 280, 1.0f, 0.2f, true,  false, true},
    /*  5 */ {kLeft,         208, 136, 1.0f, 0.2f, true,  false, true},
    /*  6 */ {kSocial,        80,  80, 1.5f, 2.0f, true,  false, false},
    /*  7 */ {kSocial,        80,  80, 1.5f, 2.0f, true,  false, false},
    /*  8 */ {kBattle,       320, 200, 1.0f, 3.0f, true,  false, false},
    /*  9 */ {kGoome,        160, 160, 1.6f, 0.6f, true,  false, false},
    /* 10 */ {kGoome,        160, 160, 1.6f, 0.6f, true,  false, false},
    /* 11 */ {kMenu,         160, 160, 1.1f, 0.6f, true,  true,  false},
    /* 12 */ {kMenu,         160, 160, 1.1f, 0.6f, true,  true,  false},
    /* 13 */ {kMenu,         160, 160, 1.1f, 0.6f, true,  true,  false},
    /* 14 */ {kMenu,         160, 160, 1.1f, 0.6f, true,  true,  false},
    /* 15 */ {kGoome,        160, 160, 1.6f, 0.6f, true,  false, false},
    /* 16 */ {kGoome,        160, 160, 1.6f, 0.6f, true,  false, false},
    /* 17 */ {kGoome,        160, 160, 1.6f, 0.6f, true,  false, false},
    /* 18 */ {kMenu,         160, 160, 1.1f, 0.6f, true,  true,  false},
    /* 19 */ {kMenu,         160, 160, 1.1f, 0.6f, true,  true,  false},
    /* 20 */ {kMenu,         160, 160, 1.1f, 0.6f, true,  true,  false},
    /* 21 */ {kTextMenu,     348, 204, 1.0f, 0.5f, true,  false, false},
    /* 22 */ {kTextMenu,     348, 204, 1.0f, 0.5f, true,  false, false},
    /* 23 */ {kTextMenu,     348, 204, 1.2f, 0.5f, false, false, false},
    /* 24 */ {kTextMenu,     348, 204, 1.0f, 0.5f, true,  false, false},
    /* 25 */ {kTextMenu,     348, 204, 1.0f, 0.5f, true,  false, false},
    /* 26 */ {kMenu,         160, 160, 1.5f, 0.6f, true,  false, false},
    /* 27 */ {kMenu,         160, 160, 1.3f, 0.6f, true,  false, false},
    /* 28 */ {kMenu,         160, 160, 1.2f, 0.6f, true,  false, false},
    /* 29 */ {kPartyButton,  260, 130, 1.0f, 0.5f, true,  false, false},
    /* 30 */ {kPartyButton,  260, 130, 1.0f, 0.5f, true,  false, false},
    /* 31 */ {kPartyButton,  260, 130, 1.0f, 0.5f, true,  false, false},
    /* 32 */ {kPartyButton,  260, 130, 1.0f, 0.5f, true,  false, false},
    /* 33 */ {kPartyButton,  260, 130, 1.0f, 0.5f, true,  false, false},
    /* 34 */ {kPartyButton,  260, 130, 1.0f, 0.5f, true,  false, false},
    /* 35 */ {kTextMenu,     348, 204, 1.0f, 0.5f, true,  false, false},
    /* 36 */ {kVersus,       320, 200, 1.0f, 3.0f, true,  false, false},
    /* 37 */ {kOnOff,        190,  78, 1.0f, 0.5f, true,  false, false},
    /* 38 */ {kBattleSpeed,  132, 157, 1.0f, 0.5f, true,  false, false},
    /* 39 */ {kPlus,         152, 152, 0.6f, 0.5f, true,  false, false},
    /* 40 */ {kPlus,         152, 152, 1.0f, 0.5f, true,  false, false},
    /* 41 */ {kGoome,        160, 160, 1.6f, 0.6f, true,  false, false},
};
// clang-format on

struct CaptionRow {
    // A kind may own two rows, one for each caption: kind 30 has its player count as main and its
    // gem price as sub.
    SpnBtnType type;
    // True fills the main caption, false the sub caption, which is written in a smaller font.
    bool isMain;
    Text3 text;
    // Design units from the button's centre, negative downwards; multiplied by the screen scale
    // when read.
    float y;
    eng::Color3B colour;
};

constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kYellow{255, 255, 0};

// clang-format off
constexpr CaptionRow kCaptions[] = {
    {11, false, {"편성", "編成", "Formation"},         -90, {80, 229, 51}},
    {12, false, {"상태", "ステータス", "Status"},       -90, kWhite},
    {13, false, {"퓨전", "フュージョン", "Fusion"},     -90, {255, 170, 29}},
    {14, false, {"상점", "商店", "Shop"},              -90, kYellow},
    {29, true,  {"1인용", "1 PLAYER", "1 PLAYER"},     -26, kWhite},
    {30, true,  {"2인용", "2 PLAYERS", "2 PLAYERS"},   -6,  kWhite},
    {30, false, {"보석 -1", "Gem -1", "Gem -1"},       -50, kYellow},
    {31, true,  {"3인용", "3 PLAYERS", "3 PLAYERS"},   -6,  kWhite},
    {31, false, {"보석 -2", "Gem -2", "Gem -2"},       -50, kYellow},
    {32, true,  {"4인용", "4 PLAYERS", "4 PLAYERS"},   -6,  kWhite},
    {32, false, {"보석 -3", "Gem -3", "Gem -3"},       -50, kYellow},
    {33, true,  {"상점", "SHOP", "SHOP"},              -26, kYellow},
    {34, true,  {"옵션", "OPTION", "OPTION"},          -26, {0, 255, 255}},
};
// clang-format on

}  // namespace

SpineButtonKind SpineButtonKinds::kind(SpnBtnType type) {
    // Guards both ends, because the table access below is unchecked. The default row's null
    // skeleton is what later keeps the button from loading art and accepting touches.
    if (type < 0 || type >= kKindCount) {
        eng::log("SpineButton _ initClassData 에서 범위 에러 발생");
        return SpineButtonKind{};
    }
    // The row's place in the table is its kind. Inserting or removing a row in the middle would
    // shift the data of every kind after it; the numbers in the table's comments are not checked.
    return kKinds[type];
}

std::string SpineButtonKinds::skeletonJson(const SpineButtonKind& kind) {
    // A null stem must not reach the string addition, so it gives an empty path. Kind 21 gives
    // "ObbImg2/UISpn/uisp_08_txtmenu.json".
    return kind.skeleton ? std::string("ObbImg2/UISpn/") + kind.skeleton + ".json" : std::string();
}

std::string SpineButtonKinds::skeletonAtlas(const SpineButtonKind& kind) {
    // Built from the same stem as the json path, so the two files of a skeleton must share their
    // name.
    return kind.skeleton ? std::string("ObbImg2/UISpn/") + kind.skeleton + ".atlas" : std::string();
}

void SpineButtonKinds::hitBox(const SpineButtonKind& kind, float screenScale, int& width, int& height) {
    // Without a skeleton neither scale applies, so an unknown kind keeps its default 280 x 152 box
    // on every screen.
    const float base = kind.skeleton ? screenScale * kind.skeletonScale : 1.0f;
    // Kind 0 at screen scale 0.5 has base 0.5 x 1.6 = 0.8, so 160 becomes 128.
    width = AppUtils::clampToInt(static_cast<double>(static_cast<float>(kind.hitWidth) * base));
    height = AppUtils::clampToInt(static_cast<double>(static_cast<float>(kind.hitHeight) * base));
}

std::string SpineButtonKinds::languageAttachment(LangType lang) {
    if (lang == LangType::Korean) return "txt-02";
    if (lang == LangType::Japanese) return "txt-03";
    // English and any value other than the two above end here.
    return "txt-04";
}

// Gives the slots that set apart kinds sharing a skeleton. The language matters only to kind 23
// and the system flag only to kind 41.
std::vector<SlotAttachment> SpineButtonKinds::attachments(SpnBtnType type, LangType lang, bool systemVerLessThan7) {
    static const char* const kMenus[] = {"menu_01", "menu_02", "menu_03", "menu_04"};
    static const char* const kShopMenus[] = {"menu_sh_01", "menu_sh_02", "menu_sh_03"};
    switch (type) {
        case 0: return {{"img", "img_con"}};
        case 1: return {{"img", "img_mat"}};
        case 2: case 4: return {{"imgkind", "img_left_01"}};
        case 3: case 5: return {{"imgkind", "img_left_02"}};
        case 6: return {{"imgkind", "twit"}};
        case 7: return {{"imgkind", "fbook"}};
        case 9: return {{"img", "icl_save"}};
        case 10: return {{"img", "icl_load"}};
        // The kind minus 11 is the index, so 13 shows "menu_03". The case labels must stay within
        // the four entries.
        case 11: case 12: case 13: case 14: return {{"imgkind", kMenus[type - 11]}};
        case 15: case 16: return {{"imgkind", "menu_05"}, {"img", "img_lb"}};
        case 17: return {{"imgkind", "menu_06"}, {"img", "img_ach"}};
        // Here 18 is the base: kind 20 takes index 2, "menu_sh_03". The second slot changes the
        // background along with the picture.
        case 18: case 19: case 20: return {{"imgkind", kShopMenus[type - 18]}, {"bg_up", "bg_sh_01"}};
        case 21: return {{"txt", "txt-00"}};
        case 22: return {{"txt", "txt-01"}};
        case 23: return {{"txt", languageAttachment(lang)}};
        case 24: return {{"txt", "txt-06"}};
        case 25: return {{"txt", "txt-07"}};
        case 35: return {{"txt", "txt-05"}};
        // Reuses the first three pictures of kinds 11 to 14, so kind 27 shows "menu_02" just as
        // kind 12 does.
        case 26: case 27: case 28: return {{"imgkind", kMenus[type - 26]}};
        // Both slots get the same attachment, so the button keeps one look whichever of them is
        // shown.
        case 29: case 30: case 31: case 32: return {{"normal", "bt_base"}, {"active", "bt_base"}};
        case 36: return {{"txt1", "txt1_1"}, {"txt2", "txt2_1"}};
        case 39: return {{"normal", "bt_plus"}, {"active", "bt_plus"}};
        case 40: return {{"normal", "bt_next"}, {"active", "bt_next"}};
        case 41: return {{"img", systemVerLessThan7 ? "gcicon_v6" : "gcicon_v7"}};
        // Kinds 8, 33, 34, 37 and 38 have no case and keep the skeleton's own attachments; so do
        // numbers outside the table.
        default: return {};
    }
}

void SpineButtonKinds::captions(SpnBtnType type, LangType lang, float screenScale, ButtonCaption& main,
                                ButtonCaption& sub) {
    // Clears whatever the caller passed in, so a part without a row comes back as a single space,
    // which refreshDial takes as nothing to write.
    main = ButtonCaption{};
    sub = ButtonCaption{};
    sub.origin = {0, -90 * screenScale};
    // The loop runs on after a match because kinds 30 to 32 have two rows. Two rows for the same
    // part of one kind would leave the later one.
    for (const CaptionRow& row : kCaptions) {
        if (row.type != type) continue;
        ButtonCaption& caption = row.isMain ? main : sub;
        caption.text = row.text.in(lang);
        // For kind 30 at screen scale 0.5 the main caption lands at -3 and the sub caption at -25,
        // replacing the default of -45.
        caption.origin = {0, row.y * screenScale};
        caption.colour = row.colour;
    }
}

bool SpineButtonKinds::acceptsTouch(const ButtonTouchState& state, eng::Vec2 position, int hitWidth, int hitHeight,
                                    eng::Vec2 touch) {
    // The opacity must be exactly 255, so a skeleton that is even slightly faded counts as
    // inactive.
    if (!state.visible || !state.hasSkeleton || state.skeletonOpacity != 255) return false;
    // The touching flag lasts for the kind's re-arm delay: after a press, kind 0 refuses touches
    // for 3 seconds and kind 2 for 0.2.
    if (state.touching || state.locked || state.coolingDown) return false;
    // Reached only by a ready button. The width and height are those from hitBox, already scaled,
    // so they must not be scaled again.
    return AppUtils::isInsideBox(position, hitWidth, hitHeight, touch);
}

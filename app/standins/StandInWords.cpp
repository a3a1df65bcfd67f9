// Words that skeleton art carries: captions on button attachments, icon names, and switch
// states in their animations (English, Korean, Japanese).
#include "app/standins/StandInTables.h"

namespace {

constexpr const char* kTextMenu = "ObbImg2/UISpn/uisp_08_txtmenu.json";
constexpr const char* kRoundButton = "ObbImg2/UISpn/uisp_12_goome.json";
constexpr const char* kBattleButton = "ObbImg2/UISpn/uisp_01_btnvsbat.json";
constexpr const char* kSwitch = "ObbImg2/UISpn/uisp_11_onoff.json";
constexpr const char* kResultBanner = "ObbImg2/UISpn/uisp_07_victory.json";

constexpr eng::StandInWords kWords[] = {
    // the text buttons of the main menu, the options and game over
    {kTextMenu, "txt-00", {"New Game", "새 게임", "ニューゲーム"}},
    {kTextMenu, "txt-01", {"Load", "이어하기", "ロード"}},
    {kTextMenu, "txt-05", {"Main Menu", "메인 메뉴", "メインメニュー"}},
    {kTextMenu, "txt-07", {"Unit Book", "유닛 도감", "ユニット図鑑"}},
    // the language button names the language it shows, in that language, without a plate
    {kTextMenu, "wait_nobg", {}, false, {}, true},
    {kTextMenu, "run_nobg", {}, false, {}, true},
    {kTextMenu, "txt-02", {"한국어", "한국어", "한국어"}},
    {kTextMenu, "txt-03", {"日本語", "日本語", "日本語"}},
    {kTextMenu, "txt-04", {"English", "English", "English"}},
    // the battle button serves the infinite run and the duel alike: its words follow its role
    {kBattleButton, "txt1_1", {"Battle", "배틀", "バトル"}},
    {kBattleButton, "infinite", {"Infinite", "무한 전투", "無限バトル"}},
    {kBattleButton, "duel", {"Duel", "결투", "決闘"}},
    // round buttons: their icons
    {kRoundButton, "img_con", {"VS", "VS", "VS"}},
    {kRoundButton, "img_mat", {"Match", "매칭", "マッチ"}},
    {kRoundButton, "icl_save", {"Save", "저장", "セーブ"}},
    {kRoundButton, "icl_load", {"Load", "불러오기", "ロード"}},
    {kRoundButton, "img_lb", {"Records", "기록", "記録"}},
    {kRoundButton, "img_ach", {"Awards", "업적", "実績"}},
    {kRoundButton, "gcicon_v7", {"Games", "게임", "ゲーム"}},
    {kRoundButton, "gcicon_v6", {"Games", "게임", "ゲーム"}},
    // the banners over the field: the new region on the map, a battle's result, its start
    {kResultBanner, "newmap", {"New region", "새 지역", "新しい地域"}},
    {kResultBanner, "victory", {"VICTORY!", "승리!", "勝利!"}},
    {kResultBanner, "defeat", {"DEFEAT", "패배", "敗北"}},
    {kResultBanner, "draw", {"DRAW", "무승부", "引き分け"}},
    {kResultBanner, "mfail", {"MISSION FAILED", "미션 실패", "ミッション失敗"}},
    {"ObbImg2/UISpn/uisp_06_battle.json", "wait", {"BATTLE START!", "전투 시작!", "バトル開始!"}},
    // switches: the state in word and colour
    {kSwitch, "on", {"ON", "켜짐", "オン"}, true, {52, 150, 78}},
    {kSwitch, "off", {"OFF", "꺼짐", "オフ"}, true, {92, 96, 108}},
};

}  // namespace

std::span<const eng::StandInWords> StandInTables::shellWords() { return kWords; }

// Stand-ins of the art files the screens name, one row a file: nominal size, role, and the
// words of art that carries words (English, Korean, Japanese). A popup's window covers its
// text and buttons; a box's frame pieces are small beside the box; a button is the size its
// touch area expects.
#include "app/standins/StandInTables.h"

namespace {

using R = eng::StandInRole;

constexpr eng::StandInCaption kYes{"Yes", "예", "はい"};
constexpr eng::StandInCaption kNo{"No", "아니요", "いいえ"};
constexpr eng::StandInCaption kExit{"Exit", "나가기", "終了"};
constexpr eng::StandInCaption kLoading{"Now loading...", "로딩 중...", "読み込み中..."};
constexpr eng::StandInCaption kMaker{"Brimvale", "Brimvale", "Brimvale"};
constexpr eng::StandInCaption kLogo{"Varnholt2", "Varnholt2", "Varnholt2"};
constexpr eng::StandInCaption kGold{"Gold", "골드", "ゴールド"};
constexpr eng::StandInCaption kGems{"Gems", "보석", "宝石"};

constexpr eng::StandInFile kFiles[] = {
    // logo splash
    {"UI/BI/BI_fhd.png", 800, 300, R::Panel, kMaker},
    {"UI/BI/BI_hd.png", 400, 150, R::Panel, kMaker},
    // loading pictures, drawn at the screen scale
    {"ObbImg/UI/loading/nowloading_00.png", 480, 120, R::Panel, kLoading},
    {"ObbImg/UI/loading/nowloading_01.png", 480, 120, R::Panel, kLoading},
    {"ObbImg/UI/loading/nowloading_02.png", 480, 120, R::Panel, kLoading},
    // title backdrop: the picture fills the screen, the logo hangs from 0.9 of its height
    {"Title/title.jpg", 1920, 1080, R::Background},
    {"Title/ci_e.png", 900, 260, R::Panel, kLogo},
    {"Title/ci_k.png", 900, 260, R::Panel, kLogo},
    // the title's touch prompt, centred at 0.28 of the height
    {"ObbImg2/UISpn/uisp_00_pak.json", 600, 110, R::Button, {"Touch to start", "화면을 터치하세요", "画面をタッチしてください"}},
    // skeleton buttons: the button sizes its stand-in to its touch area
    {"ObbImg2/UISpn/uisp_01_left.json", 224, 280, R::Button},
    {"ObbImg2/UISpn/uisp_01_btnvsbat.json", 320, 200, R::Button},
    {"ObbImg2/UISpn/uisp_02_social.json", 80, 80, R::Icon},
    {"ObbImg2/UISpn/uisp_04_mmenu.json", 160, 160, R::Icon},
    {"ObbImg2/UISpn/uisp_08_txtmenu.json", 348, 204, R::Button},
    {"ObbImg2/UISpn/uisp_09_btn_bt.json", 320, 200, R::Button, {"Start", "시작", "スタート"}},
    {"ObbImg2/UISpn/uisp_10_btn_btspd.json", 132, 157, R::Button},
    {"ObbImg2/UISpn/uisp_11_onoff.json", 190, 78, R::Button},
    {"ObbImg2/UISpn/uisp_12_goome.json", 160, 160, R::Icon},
    {"ObbImg2/UISpn/uisp_13_btnplus.json", 152, 152, R::Icon, {"+", "+", "+"}},
    {"ObbImg2/UISpn/uisp_14_spnbtn.json", 260, 130, R::Button},
    // parts of buttons
    {"UI/Button/cmdbtn_cover.png", 160, 160, R::Effect},
    {"UI/Stage/lockimg.png", 80, 80, R::Icon, {"Locked", "잠김", "ロック"}},
    // the common popup and the main menu's notice window: the window (twice the screen
    // scale) covers the 920 x 360 question, the title 220 above the centre and the buttons
    // 160 below it
    {"UI/Alarm/alarmBG-hd.png", 600, 320, R::Panel},
    {"UI/Alarm/alti_notice-ipadhd.png", 420, 90, R::Panel, {"NOTICE", "알림", "お知らせ"}},
    {"UI/Button/bt_yes_n-ipadhd.png", 300, 110, R::Button, kYes},
    {"UI/Button/bt_yes_a-ipadhd.png", 300, 110, R::Button, kYes},
    {"UI/Button/bt_yes_n-hd.png", 150, 55, R::Button, kYes},
    {"UI/Button/bt_yes_a-hd.png", 150, 55, R::Button, kYes},
    {"UI/Button/bt_no_n-ipadhd.png", 300, 110, R::Button, kNo},
    {"UI/Button/bt_no_a-ipadhd.png", 300, 110, R::Button, kNo},
    {"UI/Button/bt_no_n-hd.png", 150, 55, R::Button, kNo},
    {"UI/Button/bt_no_a-hd.png", 150, 55, R::Button, kNo},
    // the exit button of the options overlay and the cheat warning
    {"UI/Button/bt_exit_n-ipadhd.png", 120, 120, R::Button, kExit},
    {"UI/Button/bt_exit_a-ipadhd.png", 120, 120, R::Button, kExit},
    {"UI/Button/bt_exit_n-hd.png", 60, 60, R::Button, kExit},
    {"UI/Button/bt_exit_a-hd.png", 60, 60, R::Button, kExit},
    {"UI/Button/btn_cloud.png", 180, 90, R::Button, {"Cloud", "클라우드", "クラウド"}},
    // the currency counter
    {"Item/ItemImg/item_gem.png", 96, 96, R::Icon, kGems},
    {"UI/bat_gg_bg-ipadhd.png", 520, 150, R::Panel},
    // the new-heroes notice: the window holds the exit button 669 right and 414 up of its
    // centre and the go button 438 down
    {"ObbImg/UI/stageConfirm/fhd/stconf_bgwin.png", 1460, 980, R::Panel},
    {"ObbImg/UI/stageConfirm/hd/stconf_bgwin.png", 730, 490, R::Panel},
    {"ObbImg/UI/stageConfirm/fhd/stconf_btn_exit_n.png", 120, 120, R::Button, kExit},
    {"ObbImg/UI/stageConfirm/fhd/stconf_btn_exit_a.png", 120, 120, R::Button, kExit},
    {"ObbImg/UI/stageConfirm/hd/stconf_btn_exit_n.png", 60, 60, R::Button, kExit},
    {"ObbImg/UI/stageConfirm/hd/stconf_btn_exit_a.png", 60, 60, R::Button, kExit},
    {"ObbImg/UI/stageConfirm/fhd/stconf_btn_go_n.png", 300, 110, R::Button, {"Go", "출발", "出発"}},
    {"ObbImg/UI/stageConfirm/fhd/stconf_btn_go_a.png", 300, 110, R::Button, {"Go", "출발", "出発"}},
    {"ObbImg/UI/stageConfirm/hd/stconf_btn_go_n.png", 150, 55, R::Button, {"Go", "출발", "出発"}},
    {"ObbImg/UI/stageConfirm/hd/stconf_btn_go_a.png", 150, 55, R::Button, {"Go", "출발", "出発"}},
    // text-window frames: speech balloons carry dark text, the others light text
    {"ObbImg/UI/win_unit_talk_nor.png", 400, 120, R::Panel, {}, true},
    {"ObbImg/UI/ui_talkbg.png", 1920, 260, R::Panel},
    {"ObbImg/UI/bg_vsdata.png", 400, 70, R::Panel},
    {"UI/tuto_face.png", 200, 200, R::Icon, {"Guide", "안내", "ガイド"}},
    // character maps: ten digit cells each
    {"UI/ImgFont/damageFont-ipadhd.png", 640, 80, R::Plain},
    {"UI/ImgFont/damageFont_b-ipadhd.png", 640, 80, R::Plain},
    {"UI/ImgFont/damageFont-hd.png", 320, 40, R::Plain},
    {"UI/ImgFont/damageFont_b-hd.png", 320, 40, R::Plain},
    // hit effects: sparks, streaks and the critical banner
    {"Effect/dameff_03.png", 256, 256, R::Effect},
    {"Effect/dameff_nor-ipadhd.png", 256, 256, R::Effect},
    {"Effect/dameff_nor-hd.png", 128, 128, R::Effect},
    {"Effect/critical_02.png", 128, 256, R::Effect},
    {"Effect/critical-ipadhd.png", 128, 256, R::Effect},
    {"Effect/critical-hd.png", 64, 128, R::Effect},
    {"Effect/criticalmsg-ipadhd.png", 420, 120, R::Effect, {"CRITICAL!", "크리티컬!", "クリティカル!"}},
    {"Effect/criticalmsg-hd.png", 210, 60, R::Effect, {"CRITICAL!", "크리티컬!", "クリティカル!"}},
    // rewards, frames of the cash sheet: gold piles, then gem piles
    {"c_cash_00.png", 160, 160, R::Icon, kGold},
    {"c_cash_01.png", 160, 160, R::Icon, kGold},
    {"c_cash_02.png", 160, 160, R::Icon, kGold},
    {"c_cash_03.png", 160, 160, R::Icon, kGold},
    {"c_cash_04.png", 160, 160, R::Icon, kGold},
    {"c_cash_05.png", 160, 160, R::Icon, kGems},
    {"c_cash_06.png", 160, 160, R::Icon, kGems},
    {"c_cash_07.png", 160, 160, R::Icon, kGems},
    {"c_cash_08.png", 160, 160, R::Icon, kGems},
    {"c_cash_09.png", 160, 160, R::Icon, kGems},
};

}  // namespace

std::span<const eng::StandInFile> StandInTables::files() { return kFiles; }

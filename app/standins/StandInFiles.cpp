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
constexpr eng::StandInCaption kPause{"Pause", "정지", "ポーズ"};
constexpr eng::StandInCaption kNext{"Next", "다음", "次へ"};
constexpr eng::StandInCaption kHere{"Here", "여기", "ここ"};
constexpr eng::StandInCaption kRemoveUnit{"Remove", "철거", "撤去"};
// A reward pile is drawn low on a tall canvas. The shop's tile places the canvas's centre 420
// above its own and the reward popup anchors it at 0.14 of its height: on the canvas the pile
// lies inside the tile, above the plate with its name, and in the popup as far above the anchor
// as a pile that filled its frame would.
constexpr float kPile = 160;
constexpr float kPileCanvasHeight = 1000;
constexpr eng::StandInCanvas kPileCanvas{480, kPileCanvasHeight, 0, -(0.5f - 0.14f) * (kPileCanvasHeight - kPile)};
constexpr eng::StandInCaption kGameOver{"GAME OVER", "게임 오버", "ゲームオーバー"};
// The infinite run's record window names its rows just left of their times: the best time above
// the last run's, right of the "New" badge. On the battle-ready screen the first-stage hint lies
// over the lower row from about a third of the window's width on, so the names stand right of that,
// wholly under the hint, where its edge runs through neither of them.
constexpr eng::StandInLabel kInfiniteRecordLabels[] = {
    {{"Best", "최고", "最高"}, 0.29f, 0.58f, 0.43f, 0.78f},
    {{"Last", "최근", "前回"}, 0.29f, 0.13f, 0.43f, 0.33f},
};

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
    // skeleton buttons: the button sizes its stand-in to its touch area, or one with a caption
    // under its centre to a smaller picture
    {"ObbImg2/UISpn/uisp_01_left.json", 224, 280, R::Button},
    {"ObbImg2/UISpn/uisp_01_btnvsbat.json", 320, 200, R::Button},
    {"ObbImg2/UISpn/uisp_02_social.json", 80, 80, R::Icon},
    // the menu tabs' discs stand above the captions the tabs write 90 below their centres
    {"ObbImg2/UISpn/uisp_04_mmenu.json", 100, 100, R::Icon},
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
    // the stage popup and the new-heroes notice: the window holds the exit button 669 right and 414 up of its
    // centre and the go button 438 down; the enemy list (its caption 108 below the centre, the
    // icons 296 below it, their names under them) lies on a dark band from 380 to 40 below
    {"ObbImg/UI/stageConfirm/fhd/stconf_bgwin.png", 1460, 980, R::Panel, {}, true, 0.112f, 0.46f},
    {"ObbImg/UI/stageConfirm/hd/stconf_bgwin.png", 730, 490, R::Panel, {}, true, 0.112f, 0.46f},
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
    {"UI/ImgFont/num_nor_yel-ipadhd.png", 280, 36, R::Plain},
    {"UI/ImgFont/num_nor_wh-ipadhd.png", 280, 36, R::Plain},
    {"UI/ImgFont/num_nor_wh-hd.png", 140, 18, R::Plain},
    {"UI/ImgFont/num_nor_gr-ipadhd.png", 280, 36, R::Plain},
    {"UI/ImgFont/num_nor_gr-hd.png", 140, 18, R::Plain},
    // hit effects: sparks, streaks and the critical banner
    {"Effect/dameff_03.png", 256, 256, R::Effect},
    {"Effect/dameff_nor-ipadhd.png", 256, 256, R::Effect},
    {"Effect/dameff_nor-hd.png", 128, 128, R::Effect},
    {"Effect/critical_02.png", 128, 256, R::Effect},
    {"Effect/critical-ipadhd.png", 128, 256, R::Effect},
    {"Effect/critical-hd.png", 64, 128, R::Effect},
    {"Effect/criticalmsg-ipadhd.png", 420, 120, R::Effect, {"CRITICAL!", "크리티컬!", "クリティカル!"}},
    {"Effect/criticalmsg-hd.png", 210, 60, R::Effect, {"CRITICAL!", "크리티컬!", "クリティカル!"}},
    // the region map: a half-size backdrop drawn at twice the screen scale, the corner gears
    // as scenery, the stage cards' stars and the new-region banner (the map skeletons
    // themselves come from the region-map family)
    {"ObbImg/Map/stage_bg.jpg", 960, 540, R::Background},
    // the chapter title's plate: the middle piece is stretched under the title, the caps are
    // narrow ends of it
    {"UI/Dialog/maptitle_m.png", 200, 100, R::Panel},
    {"UI/Dialog/maptitle_r.png", 16, 100, R::FramePiece},
    {"ObbImg2/Map/gear.json", 400, 400, R::Background},
    {"UI/Stage/progstar-f.png", 32, 32, R::Icon, {"★", "★", "★"}},
    {"UI/Stage/progstar-e.png", 32, 32, R::Icon, {"☆", "☆", "☆"}},
    {"ObbImg2/UISpn/uisp_07_victory.json", 1200, 300, R::Panel},
    // the stage popup's enemy icons: elements, fixed-unit signs
    {"ObbImg/UI/elemental/ele_nor.png", 48, 48, R::Icon, {"None", "무속성", "無属性"}},
    {"ObbImg/UI/elemental/ele_und.png", 48, 48, R::Icon, {"Undead", "언데드", "アンデッド"}},
    {"ObbImg/UI/elemental/ele_phy.png", 48, 48, R::Icon, {"Muscular", "육체파", "筋肉の"}},
    {"ObbImg/UI/elemental/ele_mag.png", 48, 48, R::Icon, {"Magical", "마법계", "魔法系"}},
    {"ObbImg/UI/elemental/ele_hol.png", 48, 48, R::Icon, {"Holy", "신성계", "神聖系"}},
    // whether the unit stays on its tile or walks
    {"ObbImg/SumIcon/Fhd/sign_fixyes.png", 40, 40, R::Icon, {"Stays", "고정", "固定"}},
    {"ObbImg/SumIcon/Fhd/sign_fixno.png", 40, 40, R::Icon, {"Walks", "이동", "移動"}},
    // the summon icon's parts over its portrait: the cost plate lies under the cost digits,
    // the cooldown shade and the selection glow are translucent covers of the whole icon
    {"ObbImg/SumIcon/Fhd/si_costwin.png", 64, 48, R::Panel},
    {"ObbImg/SumIcon/Fhd/si_Inact.png", 160, 160, R::Effect},
    {"ObbImg/SumIcon/Fhd/si_select.png", 160, 160, R::Effect},
    {"UI/BattleReadyUI/readyfusion.png", 64, 64, R::Icon},
    // the prologue's next marker (also the battle-ready screen's drag marker) and skip picture,
    // whose word is the label under it
    {"ObbImg2/UISpn/uisp_05_iconmove.json", 160, 160, R::Icon},
    {"UI/Button/bt_skip.png", 84, 84, R::Button, {"»", "»", "»"}},
    // the battle-ready screen: the formation column and the page panel carry the icons
    {"UI/BattleReadyUI/trashcan.png", 120, 128, R::Icon},
    {"UI/BattleReadyUI/bt_equipbg-ipadhd.png", 264, 1140, R::Panel},
    {"UI/BattleReadyUI/bt_equipbg-hd.png", 132, 570, R::Panel},
    {"UI/BattleReadyUI/bt_curpagebg-ipadhd.png", 1100, 750, R::Panel},
    {"UI/BattleReadyUI/bt_curpagebg-hd.png", 550, 375, R::Panel},
    {"UI/BattleReadyUI/movesignal-ipadhd.png", 100, 100, R::Icon},
    {"UI/BattleReadyUI/movesignal-hd.png", 50, 50, R::Icon},
    {"ObbImg/UI/infbgwin.png", 900, 260, R::Panel, {}, false, 0, 0, kInfiniteRecordLabels},
    {"ObbImg/UI/infnew.png", 120, 60, R::Icon, {"New", "신기록", "新記録"}},
    {"ObbImg/UI/ui_drag.png", 120, 120, R::Icon, {"Drag", "드래그", "ドラッグ"}},
    // the card widget: the card and the window its unit stands in
    {"Card/card_bg.png", 520, 840, R::Panel},
    {"Card/card_win_bg.png", 480, 400, R::Panel},
    // rewards, frames of the cash sheet: gold piles, then gem piles, each low on a tall canvas
    {"c_cash_00.png", kPile, kPile, R::Icon, kGold, false, 0, 0, {}, kPileCanvas},
    {"c_cash_01.png", kPile, kPile, R::Icon, kGold, false, 0, 0, {}, kPileCanvas},
    {"c_cash_02.png", kPile, kPile, R::Icon, kGold, false, 0, 0, {}, kPileCanvas},
    {"c_cash_03.png", kPile, kPile, R::Icon, kGold, false, 0, 0, {}, kPileCanvas},
    {"c_cash_04.png", kPile, kPile, R::Icon, kGold, false, 0, 0, {}, kPileCanvas},
    {"c_cash_05.png", kPile, kPile, R::Icon, kGems, false, 0, 0, {}, kPileCanvas},
    {"c_cash_06.png", kPile, kPile, R::Icon, kGems, false, 0, 0, {}, kPileCanvas},
    {"c_cash_07.png", kPile, kPile, R::Icon, kGems, false, 0, 0, {}, kPileCanvas},
    {"c_cash_08.png", kPile, kPile, R::Icon, kGems, false, 0, 0, {}, kPileCanvas},
    {"c_cash_09.png", kPile, kPile, R::Icon, kGems, false, 0, 0, {}, kPileCanvas},
    // the lane battle's top controls: pause (top right), the exit button shown while paused,
    // the paused picture and the ready banner, both drawn at twice the screen scale
    {"UI/Button/bt_pause_n-ipadhd.png", 120, 120, R::Button, kPause},
    {"UI/Button/bt_pause_a-ipadhd.png", 120, 120, R::Button, kPause},
    {"UI/Button/bt_pause_n-hd.png", 60, 60, R::Button, kPause},
    {"UI/Button/bt_pause_a-hd.png", 60, 60, R::Button, kPause},
    {"UI/Button/bt_gaexit_n-ipadhd.png", 300, 110, R::Button, kExit},
    {"UI/Button/bt_gaexit_a-ipadhd.png", 300, 110, R::Button, kExit},
    {"UI/Button/bt_gaexit_n-hd.png", 150, 55, R::Button, kExit},
    {"UI/Button/bt_gaexit_a-hd.png", 150, 55, R::Button, kExit},
    {"UI/BattleUI/paused.png", 300, 90, R::Panel, {"PAUSED", "일시 정지", "一時停止"}},
    {"UI/BattleUI/msg_ready.png", 400, 110, R::Panel, {"READY", "준비", "レディ"}},
    {"ObbImg2/UISpn/uisp_06_battle.json", 900, 220, R::Panel},
    // the battle HUD: the timer's plate holds both digit pairs (minutes right-aligned on 28,
    // seconds from 40 to 96, twice-scaled halves of 110 x 40); the BP panel holds its number
    // right of its centre; the mission indicator's state disc stands right of its plate
    {"UI/BattleUI/stagesec_bg.png", 110, 40, R::Panel},
    {"UI/BattleUI/solar_ui_bg.png", 110, 44, R::Panel},
    {"UI/missionUI/mission_bg.png", 80, 36, R::Panel, {"Mission", "미션", "ミッション"}},
    {"UI/missionUI/mission_ok.png", 28, 28, R::Icon, {"OK", "OK", "OK"}},
    {"UI/missionUI/mission_bad.png", 28, 28, R::Icon, {"Fail", "실패", "失敗"}},
    // the radar: a plate, the bar (one point wide, stretched to its length) under a
    // see-through cover, and the head that marks the foremost enemy
    {"Battle/radar/radar_bg.png", 200, 32, R::Panel},
    {"Battle/radar/radar_bar.png", 1, 12, R::FramePiece},
    {"Battle/radar/radar_cover.png", 200, 32, R::Effect, {"Enemy front", "적 전선", "敵の前線"}},
    {"Battle/radar/radar_head-fhd.png", 48, 48, R::Icon, {"Enemy", "적", "敵"}},
    // the cursors over the column-0 tiles where walking units enter, and the picket tool
    {"UI/BattleUI/plantingcursor-ipadhd.png", 80, 80, R::Icon, kHere},
    {"UI/BattleUI/plantingcursor-hd.png", 40, 40, R::Icon, kHere},
    {"UI/BattleUI/picket_menu-ipadhd.png", 150, 150, R::Icon, kRemoveUnit},
    {"UI/BattleUI/picket_menu-hd.png", 75, 75, R::Icon, kRemoveUnit},
    {"UI/BattleUI/picket_active-ipadhd.png", 150, 150, R::Icon, kRemoveUnit},
    {"UI/BattleUI/picket_active-hd.png", 75, 75, R::Icon, kRemoveUnit},
    // units' HP bars: the frame, the trail of lost HP and the fills, one point wide and
    // stretched to the bar's length
    {"UI/BattleUI/monhp_base.png", 44, 8, R::Panel},
    {"UI/BattleUI/des_bar_tile.png", 1, 4, R::Effect},
    {"UI/BattleUI/herohp_bar_tile.png", 1, 4, R::FramePiece},
    {"UI/BattleUI/monhp_bar_tile.png", 1, 4, R::FramePiece},
    {"UI/BattleUI/exp_bar_tile.png", 1, 4, R::FramePiece},
    // shadows: a unit's (at about the unit's scale) and a dropped item's (at three times the scale)
    {"ObbImg/Character/m_shadow_pure.png", 100, 30, R::Shadow},
    {"ObbImg/Character/s_shadow_pure.png", 32, 10, R::Shadow},
    // the tiles whose kind matters to the player: a farm, and the volcano that erupts now and
    // then (ordinary ground says nothing)
    {"ObbImg/Tile/tile_farm.png", 50, 56, R::Ground, {"Farm", "농장", "畑"}},
    {"ObbImg/Tile/tile_flare.png", 50, 56, R::Ground, {"Volcano", "화산", "火山"}},
    // the fence on a fence tile and the hold line's signs, both within a tile
    {"ObbImg/BG/Spn/bgspn_01_fence.json", 90, 100, R::FramePiece, {"Fence", "울타리", "柵"}},
    {"UI/tile_fence.png", 40, 50, R::Effect, {"Line", "방어선", "防衛線"}},
    // the mission window's title and its button, which is also the result's next button
    {"UI/Alarm/alti_mission-ipadhd.png", 420, 90, R::Panel, {"MISSION", "미션", "ミッション"}},
    {"UI/Alarm/alti_mission-hd.png", 210, 45, R::Panel, {"MISSION", "미션", "ミッション"}},
    {"UI/Button/bt_clnext_n-ipadhd.png", 300, 110, R::Button, kNext},
    {"UI/Button/bt_clnext_a-ipadhd.png", 300, 110, R::Button, kNext},
    {"UI/Button/bt_clnext_n-hd.png", 150, 55, R::Button, kNext},
    {"UI/Button/bt_clnext_a-hd.png", 150, 55, R::Button, kNext},
    // the final-wave warning, drawn at twice the screen scale
    {"UI/BattleUI/ui_warning.png", 480, 110, R::Panel, {"WARNING!\nFinal wave", "경고!\n최종 웨이브", "警告!\n最終ウェーブ"}},
    // the game-over titles (the infinite run's names its mode)
    {"UI/GameOver/gameover_msg.png", 900, 200, R::Panel, kGameOver},
    {"ObbImg/UI/infbat.png", 900, 200, R::Panel, {"GAME OVER\nInfinite Battle", "게임 오버\n무한 전투", "ゲームオーバー\n無限バトル"}},
};

}  // namespace

std::span<const eng::StandInFile> StandInTables::shellFiles() { return kFiles; }

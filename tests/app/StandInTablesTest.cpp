#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/SpineButton.h"
#include "app/standins/StandInTables.h"
#include "engine/StandInPaint.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/engine/MediaFixture.h"

namespace {

using eng::Size;
using eng::StandIns;

bool complete(const eng::StandInCaption& caption) { return caption[0] && caption[1] && caption[2]; }

TEST(StandInTablesTest, RowsAreUniqueSizedAndWordedInEveryLanguage) {
    std::set<std::string> files;
    for (const eng::StandInFile& row : StandInTables::files()) {
        SCOPED_TRACE(row.file);
        EXPECT_TRUE(files.insert(row.file).second);
        EXPECT_GT(row.width, 0);
        EXPECT_GT(row.height, 0);
        if (row.caption[0]) {
            EXPECT_TRUE(complete(row.caption));
        }
    }
    std::set<std::string> keys;
    for (const eng::StandInWords& row : StandInTables::words()) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(keys.insert(std::string(row.skeleton) + " " + row.key).second);
        EXPECT_TRUE(row.bare || complete(row.caption));
    }
    for (const eng::StandInFamily& row : StandInTables::families()) EXPECT_GT(row.width * row.height, 0) << row.pattern;
}

// What the screens' layouts expect of the art's sizes.
class StandInLayoutTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        StandInTables::install();
    }
    void TearDown() override {
        StandIns::uninstall();
        MediaFixture::TearDown();
    }
};

TEST_F(StandInLayoutTest, WindowsCoverTheirTextAndFramePiecesStaySmall) {
    // The popup window, drawn at twice the scale, holds the 920 x 360 question, the title 220
    // above the centre and the buttons 160 below it.
    const Size window = StandIns::sizeFor("UI/Alarm/alarmBG-hd.png") * 2;
    const Size title = StandIns::sizeFor("UI/Alarm/alti_notice-ipadhd.png");
    const Size yes = StandIns::sizeFor("UI/Button/bt_yes_n-ipadhd.png");
    EXPECT_GE(window.width, 920);
    EXPECT_GE(window.height / 2, 220 + title.height / 2);
    EXPECT_GE(window.height / 2, 160 + yes.height / 2);
    EXPECT_LE(yes.width, 400 - 20);  // yes and no, 400 apart, do not touch
    // The record box is 500 x 200 and the gem box 500 x 100; their corners are small beside them.
    for (const char* piece : {"UI/Box/00/boxP_LU.png", "UI/Box/00/boxP_RD.png", "UI/Box/00/boxP_U.png"}) {
        EXPECT_LE(StandIns::sizeFor(piece).width, 500 / 20) << piece;
        EXPECT_LE(StandIns::sizeFor(piece).height, 100 / 5) << piece;
        EXPECT_EQ(StandIns::lookFor(piece).role, eng::StandInRole::FramePiece);
    }
    // The title picture fills the screen.
    EXPECT_EQ(StandIns::sizeFor("Title/title.jpg"), Size(1920, 1080));
}

// The lane battle's HUD places its digits and parts on its plates by fixed offsets (on a
// 1920-wide screen, where the screen scale is 1); the plates must hold them.
TEST_F(StandInLayoutTest, BattleHudPlatesHoldWhatIsPlacedOnThem) {
    const float digit = StandIns::sizeFor("UI/ImgFont/num_nor_wh-ipadhd.png").width / 10;  // a cell
    // The timer's plate, centred at twice the scale: minutes end at 28, seconds run 40 to 96.
    const Size timer = StandIns::sizeFor("UI/BattleUI/stagesec_bg.png") * 2;
    EXPECT_GE(timer.width / 2, 40 + 2 * digit);
    EXPECT_GE(timer.width / 2, 28);
    EXPECT_GE(timer.height / 2, 36 - 20);
    // The BP panel, centred at twice the scale, holds four digits centred 52 right of its centre.
    const Size bp = StandIns::sizeFor("UI/BattleUI/solar_ui_bg.png") * 2;
    EXPECT_GE(bp.width / 2, 52 + 2 * digit);
    // The radar's plate, from its corner at twice the scale, holds the full bar (368 long,
    // ending 384 from the corner, 16 up) and the cover is the plate's size.
    const Size radar = StandIns::sizeFor("Battle/radar/radar_bg.png") * 2;
    EXPECT_GE(radar.width, 384);
    EXPECT_GE(radar.height, 16 + 2 * StandIns::sizeFor("Battle/radar/radar_bar.png").height);
    EXPECT_EQ(StandIns::sizeFor("Battle/radar/radar_bar.png").width, 1);  // stretched to its length in points
    EXPECT_EQ(StandIns::sizeFor("Battle/radar/radar_cover.png"), StandIns::sizeFor("Battle/radar/radar_bg.png"));
    EXPECT_EQ(StandIns::lookFor("Battle/radar/radar_cover.png").role, eng::StandInRole::Effect);  // the bar shows through
    // A background's front layer covers the whole screen: it shows nothing, neither a fill over
    // the field (the desktop would blend every pixel of it) nor its file name.
    const eng::StandInPaint front =
        eng::StandInPaint::of(StandIns::lookFor("ObbImg/BG/bg_forest_01_fr.png"), eng::Color4B::WHITE, "bg_forest_01_fr");
    EXPECT_EQ(front.fill.a, 0);
    EXPECT_EQ(front.border.a, 0);
    EXPECT_EQ(front.caption, "");
    // The mission indicator's state disc, 96 right of the plate's centre, stands off its words.
    EXPECT_LE(StandIns::sizeFor("UI/missionUI/mission_bg.png").width, 96);
    // The summon-icon column's backdrop holds seven icons, 152 apart from 380 above the middle.
    const Size column = StandIns::sizeFor("UI/BattleReadyUI/bt_equipbg-ipadhd.png");
    EXPECT_GE(column.width, 120 + 116);
    EXPECT_GE(column.height / 2, 380 + 152);
    // The mission window holds its title 220 above the centre, its text box of 800 x 400 48
    // above it and its button, at 0.8 of its size, 128 below.
    const Size window = StandIns::sizeFor("UI/Alarm/alarmBG-hd.png") * 2;
    EXPECT_GE(window.width, 800);
    EXPECT_GE(window.height / 2, 220 + StandIns::sizeFor("UI/Alarm/alti_mission-ipadhd.png").height / 2);
    EXPECT_GE(window.height / 2, 48 + 200);
    EXPECT_GE(window.height / 2, 128 + 0.8f * StandIns::sizeFor("UI/Button/bt_clnext_n-ipadhd.png").height / 2);
    // A unit's HP frame, at twice the scale, holds the fill: 4 in, 80 long.
    EXPECT_GE(StandIns::sizeFor("UI/BattleUI/monhp_base.png").width * 2, 4 + 80 + 4);
    for (const char* fill : {"UI/BattleUI/herohp_bar_tile.png", "UI/BattleUI/monhp_bar_tile.png",
                             "UI/BattleUI/exp_bar_tile.png", "UI/BattleUI/des_bar_tile.png"}) {
        EXPECT_EQ(StandIns::sizeFor(fill).width, 1) << fill;
    }
}

// Every skeleton button's stand-in is its touch area, so a player taps what they see; only the
// menu tabs draw a smaller disc inside it, above the captions they write under their centres, and
// the stat tab's level-up buttons (39), below the price lines over them. The party game's Home
// button (40), the same art as the level-up buttons, fills its area.
TEST_F(StandInLayoutTest, ButtonStandInsAreTheirTouchAreasOrASmallerDiscInIt) {
    const std::set<int> smallerDiscs = {11, 12, 13, 14, 39};
    for (int kind = 0; kind <= 41; ++kind) {
        SpineButton* button = SpineButton::create(static_cast<SpnBtnType>(kind), LangType::English);
        ASSERT_NE(button, nullptr);
        const eng::SkeletonNode* skeleton = button->getSkeleton();
        if (!skeleton) continue;
        SCOPED_TRACE(kind);
        const eng::Rect drawn = skeleton->getNodeToParentTransform().apply(skeleton->getStandInRect());
        if (smallerDiscs.count(kind)) {
            EXPECT_LT(drawn.size.width, button->getHitWidth() - 10);
            EXPECT_NEAR(drawn.size.width, drawn.size.height, 1.0f);
        } else {
            EXPECT_NEAR(drawn.size.width, button->getHitWidth(), 1.0f);
            EXPECT_NEAR(drawn.size.height, button->getHitHeight(), 1.0f);
        }
        EXPECT_NEAR(drawn.getMidX(), 0, 0.5f);  // centred on the button, as its touch area is
        EXPECT_NEAR(drawn.getMidY(), 0, 0.5f);
    }
}

// A stand-in says what a thing is where the player must tell things apart, and stays quiet
// where a file name would be all it could say.
TEST_F(StandInLayoutTest, StandInsNameWhatThePlayerMustTellApart) {
    const struct {
        const char* file;
        const char* words;  // empty: no words, and no file name either
    } pictures[] = {
        {"ObbImg/Tile/tile_n1_03.png", ""},
        {"ObbImg/Tile/tile_n4_01.png", ""},
        {"ObbImg/Tile/tile_farm.png", "Farm"},
        {"ObbImg/Tile/tile_flare.png", "Volcano"},
        {"UI/Stage/progstar-f.png", "★"},
        {"UI/Stage/progstar-e.png", "☆"},
        {"UI/Button/bt_skip.png", "»"},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.file);
        const eng::StandInLook look = StandIns::lookFor(p.file);
        EXPECT_EQ(eng::StandInPaint::of(look, eng::Color4B::WHITE, "file name").caption, p.words);
    }
    // Infinite and Duel share the battle button's art; their roles carry their words.
    constexpr const char* kBattle = "ObbImg2/UISpn/uisp_01_btnvsbat.json";
    ASSERT_NE(StandIns::wordsFor(kBattle, "infinite"), nullptr);
    ASSERT_NE(StandIns::wordsFor(kBattle, "duel"), nullptr);
    EXPECT_STREQ(StandIns::wordsFor(kBattle, "infinite")->caption[0], "Infinite");
    EXPECT_STREQ(StandIns::wordsFor(kBattle, "duel")->caption[0], "Duel");
    // Every region map's stand-in has the ten stage slots.
    for (int region = 0; region < 10; ++region) {
        const std::string map = "ObbImg2/Map/spn_reg_0" + std::to_string(region) + ".json";
        EXPECT_EQ(StandIns::slotsFor(map).size(), 10u) << map;
    }
}

}  // namespace

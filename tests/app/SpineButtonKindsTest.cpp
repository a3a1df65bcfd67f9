/*
 * Checks the button table and the rules built on it as plain calls, without a scene. A kind number
 * gives a row, and that row feeds the file names, the animation names and the hit box. The hit box
 * and a touch state then decide whether a touch counts. Attachments and captions are looked up
 * from the kind and language directly. The cooldown stands apart: start arms it, tick moves it on
 * and reports the end, and the cover getters turn its progress into opacity and scale.
 */
#include <gtest/gtest.h>

#include "app/ButtonCooldown.h"
#include "app/SpineButtonKinds.h"
#include "engine/LogCapture.h"

namespace {

TEST(SpineButtonKinds, RowsOfTheTable) {
    struct Case {
        SpnBtnType type;
        const char* skeleton;
        int w;
        int h;
        float scale;
        // Seconds after a press before the button takes another.
        float rearm;
    };
    const Case cases[] = {
        {0, "uisp_12_goome", 160, 160, 1.6f, 3},     {4, "uisp_01_left", 224, 280, 1, 0.2f},
        {5, "uisp_01_left", 208, 136, 1, 0.2f},      {7, "uisp_02_social", 80, 80, 1.5f, 2},
        {8, "uisp_09_btn_bt", 320, 200, 1, 3},       {14, "uisp_04_mmenu", 160, 160, 1.1f, 0.6f},
        {17, "uisp_12_goome", 160, 160, 1.6f, 0.6f}, {23, "uisp_08_txtmenu", 348, 204, 1.2f, 0.5f},
        {26, "uisp_04_mmenu", 160, 160, 1.5f, 0.6f}, {27, "uisp_04_mmenu", 160, 160, 1.3f, 0.6f},
        {28, "uisp_04_mmenu", 160, 160, 1.2f, 0.6f}, {34, "uisp_14_spnbtn", 260, 130, 1, 0.5f},
        {35, "uisp_08_txtmenu", 348, 204, 1, 0.5f},  {36, "uisp_01_btnvsbat", 320, 200, 1, 3},
        {37, "uisp_11_onoff", 190, 78, 1, 0.5f},     {38, "uisp_10_btn_btspd", 132, 157, 1, 0.5f},
        {39, "uisp_13_btnplus", 152, 152, 0.6f, 0.5f}, {41, "uisp_12_goome", 160, 160, 1.6f, 0.6f},
    };
    for (const Case& c : cases) {
        const SpineButtonKind k = SpineButtonKinds::kind(c.type);
        // EXPECT lets the loop go on after a mismatch, so the kind is streamed to tell which row
        // failed.
        EXPECT_STREQ(k.skeleton, c.skeleton) << c.type;
        EXPECT_EQ(k.hitWidth, c.w) << c.type;
        EXPECT_EQ(k.hitHeight, c.h) << c.type;
        EXPECT_FLOAT_EQ(k.skeletonScale, c.scale) << c.type;
        EXPECT_FLOAT_EQ(k.rearmDelay, c.rearm) << c.type;
    }
    // The flags are checked for kinds without a row above too, so a flag set on the wrong kind
    // shows up.
    for (SpnBtnType t = 0; t < SpineButtonKinds::kKindCount; ++t) {
        const SpineButtonKind k = SpineButtonKinds::kind(t);
        // Kind 23 is the one without a background, which is why its run animation is run_nobg
        // further down.
        EXPECT_EQ(k.background, t != 23) << t;
        EXPECT_EQ(k.stain, (t >= 11 && t <= 14) || (t >= 18 && t <= 20)) << t;
        EXPECT_EQ(k.mirrored, t == 4 || t == 5) << t;
    }
    // Both paths are built from the same skeleton name, so the json and atlas files must share a
    // base name and folder.
    EXPECT_EQ(SpineButtonKinds::skeletonJson(SpineButtonKinds::kind(37)), "ObbImg2/UISpn/uisp_11_onoff.json");
    EXPECT_EQ(SpineButtonKinds::skeletonAtlas(SpineButtonKinds::kind(37)), "ObbImg2/UISpn/uisp_11_onoff.atlas");
    EXPECT_STREQ(SpineButtonKinds::runAnimation(SpineButtonKinds::kind(23)), "run_nobg");
    EXPECT_STREQ(SpineButtonKinds::waitAnimation(SpineButtonKinds::kind(22)), "wait");
}

// A number past either end of the table gives a fallback row with a null skeleton, so callers must
// test the skeleton before using its name.
TEST(SpineButtonKinds, OutOfRangeKindHasNoSkeleton) {
    // The capture has to exist before the first lookup, or the range message is lost.
    eng::LogCapture log;
    const SpineButtonKind k = SpineButtonKinds::kind(42);
    EXPECT_EQ(k.skeleton, nullptr);
    EXPECT_EQ(k.hitWidth, 280);
    EXPECT_EQ(k.hitHeight, 152);
    EXPECT_FLOAT_EQ(k.rearmDelay, 1.5f);
    EXPECT_EQ(SpineButtonKinds::kind(-1).skeleton, nullptr);
    EXPECT_TRUE(log.contains("SpineButton _ initClassData 에서 범위 에러 발생"));
    int w = 0;
    int h = 0;
    SpineButtonKinds::hitBox(k, 0.5f, w, h);
    EXPECT_EQ(w, 280);  // not scaled without a skeleton
    // The touch is at the centre and the rest of the state is at its ready defaults, so the
    // missing skeleton is the sole reason to refuse.
    EXPECT_FALSE(SpineButtonKinds::acceptsTouch({.hasSkeleton = false}, {0, 0}, w, h, {0, 0}));
}

TEST(SpineButtonKinds, HitBoxScales) {
    int w = 0;
    int h = 0;
    // The table size is multiplied by the screen scale and by the kind's own skeleton scale: 160 x
    // 0.5 x 1.1 = 88.
    SpineButtonKinds::hitBox(SpineButtonKinds::kind(11), 0.5f, w, h);
    EXPECT_EQ(w, 88);
    EXPECT_EQ(h, 88);
    SpineButtonKinds::hitBox(SpineButtonKinds::kind(39), 1.0f, w, h);
    EXPECT_EQ(w, 91);  // 152 x 0.6, whole points
}

// Every kind answers a touch on its hit box at a phone size, edges included.
TEST(SpineButtonKinds, EveryKindIsPressedInsideItsBox) {
    const float s = 1280.0f / 1920.0f;
    const eng::Vec2 pos{640, 360};
    for (SpnBtnType t = 0; t < SpineButtonKinds::kKindCount; ++t) {
        int w = 0;
        int h = 0;
        SpineButtonKinds::hitBox(SpineButtonKinds::kind(t), s, w, h);
        // A box of 0 or 1 would halve to 0 and turn the edge checks below into centre checks, so
        // the test stops here.
        ASSERT_GT(w, 1) << t;
        ASSERT_GT(h, 1) << t;
        // A default state is a ready button: visible, opaque and not blocked.
        const ButtonTouchState ready;
        EXPECT_TRUE(SpineButtonKinds::acceptsTouch(ready, pos, w, h, pos)) << t;
        // The halves are whole numbers. A width of 91 puts this touch 45 from the centre and the
        // next one 46, on either side of the true edge at 45.5.
        EXPECT_TRUE(SpineButtonKinds::acceptsTouch(ready, pos, w, h, {pos.x + w / 2, pos.y - h / 2})) << t;
        EXPECT_FALSE(SpineButtonKinds::acceptsTouch(ready, pos, w, h, {pos.x + w / 2 + 1.0f, pos.y})) << t;
    }
}

TEST(SpineButtonKinds, OnlyAReadyButtonAcceptsTouches) {
    const eng::Vec2 pos{100, 100};
    // Each entry changes one field of a ready state, so each refusal has one cause. The 254 shows
    // that the skeleton must be fully opaque, not just nearly so.
    const ButtonTouchState refused[] = {
        {.visible = false}, {.skeletonOpacity = 100}, {.skeletonOpacity = 254},
        {.touching = true}, {.locked = true},         {.coolingDown = true},
    };
    for (const ButtonTouchState& state : refused) EXPECT_FALSE(SpineButtonKinds::acceptsTouch(state, pos, 50, 50, pos));
}

TEST(SpineButtonKinds, Attachments) {
    using V = std::vector<SlotAttachment>;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. Comparing vectors also fixes the order of the pairs.
    EXPECT_EQ(SpineButtonKinds::attachments(0, LangType::English, false), (V{{"img", "img_con"}}));
    EXPECT_EQ(SpineButtonKinds::attachments(13, LangType::English, false), (V{{"imgkind", "menu_03"}}));
    EXPECT_EQ(SpineButtonKinds::attachments(16, LangType::English, false), (V{{"imgkind", "menu_05"}, {"img", "img_lb"}}));
    EXPECT_EQ(SpineButtonKinds::attachments(20, LangType::English, false),
              (V{{"imgkind", "menu_sh_03"}, {"bg_up", "bg_sh_01"}}));
    EXPECT_EQ(SpineButtonKinds::attachments(35, LangType::English, false), (V{{"txt", "txt-05"}}));
    EXPECT_EQ(SpineButtonKinds::attachments(28, LangType::English, false), (V{{"imgkind", "menu_03"}}));
    // Kind 23 shows its text by language, so the same slot gets another attachment when the
    // language changes.
    EXPECT_EQ(SpineButtonKinds::attachments(23, LangType::Japanese, false), (V{{"txt", "txt-03"}}));
    EXPECT_EQ(SpineButtonKinds::attachments(23, static_cast<LangType>(5), false), (V{{"txt", "txt-04"}}));
    // The last argument matters for kind 41, where it chooses between the two icon versions.
    EXPECT_EQ(SpineButtonKinds::attachments(41, LangType::English, true), (V{{"img", "gcicon_v6"}}));
    EXPECT_EQ(SpineButtonKinds::attachments(41, LangType::English, false), (V{{"img", "gcicon_v7"}}));
    // Kinds with nothing to swap give an empty list, and so does 42, which is outside the table.
    for (SpnBtnType t : {8, 33, 34, 37, 38, 42}) EXPECT_TRUE(SpineButtonKinds::attachments(t, LangType::Korean, false).empty());
}

TEST(SpineButtonKinds, CaptionsByLanguage) {
    // The same two captions are passed to each call below, so a text left over from the call
    // before would show as a mismatch.
    ButtonCaption main;
    ButtonCaption sub;
    SpineButtonKinds::captions(11, LangType::Japanese, 0.5f, main, sub);
    EXPECT_EQ(main.text, " ");
    EXPECT_EQ(sub.text, "編成");
    // The offset follows the scale argument: -45 at half scale, against -90 for kind 15 at full
    // scale.
    EXPECT_EQ(sub.origin, (eng::Vec2{0, -45}));
    EXPECT_EQ(sub.colour, (eng::Color3B{80, 229, 51}));

    SpineButtonKinds::captions(30, LangType::Japanese, 1, main, sub);
    // Japanese was asked for, but this caption keeps its English words.
    EXPECT_EQ(main.text, "2 PLAYERS");
    EXPECT_EQ(main.origin, (eng::Vec2{0, -6}));
    EXPECT_EQ(sub.text, "Gem -1");
    EXPECT_EQ(sub.origin, (eng::Vec2{0, -50}));

    SpineButtonKinds::captions(34, LangType::Korean, 1, main, sub);
    EXPECT_EQ(main.text, "옵션");
    EXPECT_EQ(main.colour, (eng::Color3B{0, 255, 255}));
    EXPECT_EQ(sub.text, " ");

    SpineButtonKinds::captions(15, LangType::English, 1, main, sub);
    // A blank caption is one space, not an empty string, and its origin is still filled in.
    EXPECT_EQ(main.text, " ");
    EXPECT_EQ(sub.text, " ");
    EXPECT_EQ(sub.origin, (eng::Vec2{0, -90}));
}

TEST(ButtonCooldown, RunsAndEnds) {
    ButtonCooldown cooldown;
    EXPECT_TRUE(cooldown.start(2, 2));
    EXPECT_EQ(cooldown.fadingCoverOpacity(), 250);
    EXPECT_FLOAT_EQ(cooldown.growingCoverScale(0.5f), 0);
    EXPECT_FALSE(cooldown.tick(1));
    // The opacity falls from 250 to 125 over the cooldown. Halfway it is 125 + 62.5, cut to 187.
    EXPECT_EQ(cooldown.fadingCoverOpacity(), 187);
    // The scale runs from 0 towards minus the base scale, so half of the time gives -0.25 for a
    // base of 0.5.
    EXPECT_FLOAT_EQ(cooldown.growingCoverScale(0.5f), -0.25f);
    EXPECT_FALSE(cooldown.tick(0.99f));
    EXPECT_NEAR(cooldown.fadingCoverOpacity(), 126, 1);
    // The ticks of 1, 0.99 and 0.01 add up to the length of 2. The tick that gets there returns
    // true, and later ones return false, so a caller acts on the end a single time.
    EXPECT_TRUE(cooldown.tick(0.01f));
    EXPECT_FALSE(cooldown.isRunning());
    EXPECT_FLOAT_EQ(cooldown.growingCoverScale(0.5f), 0.5f);  // back to the base scale
    EXPECT_FALSE(cooldown.tick(1));                           // ends once
}

TEST(ButtonCooldown, ZeroOrNegativeLengthEndsAtOnce) {
    ButtonCooldown cooldown;
    // A zero in either argument is enough to end the cooldown, even when the other is positive.
    const float lengths[][2] = {{0, 0}, {-1, -1}, {1, 0}, {0, 3}};
    for (const auto& l : lengths) {
        EXPECT_FALSE(cooldown.start(l[0], l[1]));
        EXPECT_FALSE(cooldown.isRunning());
        // 125 is the value the fade ends on, so a zero length gives the finished look and not a
        // broken ratio.
        EXPECT_EQ(cooldown.fadingCoverOpacity(), 125);
    }
}

}  // namespace

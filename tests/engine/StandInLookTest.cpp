#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ColorContrast.h"
#include "engine/Sprite.h"
#include "engine/StandInPaint.h"
#include "engine/StandIns.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/engine/MediaFixture.h"

using namespace eng;

namespace {

// A row holds path, width, height, role, captions by language, then whether the paper is light and
// where a dark band starts and ends as fractions of the height. "sign", "board" and "plate" share
// one size and role and differ in paper and band, so the colour tests can tell those two apart.
constexpr StandInFile kFiles[] = {
    {"UI/ok.png", 300, 100, StandInRole::Button, {"OK", "확인", nullptr}},
    {"Spn/button.json", 200, 80, StandInRole::Button},
    {"Spn/switch.json", 190, 78, StandInRole::Button},
    {"Spn/unit.json", 100, 200, StandInRole::UnitBody},
    {"UI/window.png", 400, 200, StandInRole::Panel, {}, true, 0.25f, 0.5f},
    {"Spn/sign.json", 300, 120, StandInRole::Panel, {}, true, 0.2f, 0.4f},
    {"Spn/board.json", 300, 120, StandInRole::Panel, {}, false, 0.2f, 0.4f},
    {"Spn/plate.json", 300, 120, StandInRole::Panel},
};
// The path's start picks the family, and the order of rows counts because the first match wins.
constexpr StandInFamily kFamilies[] = {{"UI/", 200, 100, StandInRole::Panel}, {"bg/", 960, 720, StandInRole::Background}};
// The second field is matched against an attachment ("txt-00"), an animation ("on") or a role
// ("duel"). After the texts come a flag and the plate colour that goes with it, and a last flag
// that drops the plate, as "wait_nobg" does without bringing words of its own.
constexpr StandInWords kWords[] = {
    {"Spn/button.json", "txt-00", {"New Game", "새 게임", "ニューゲーム"}},
    {"Spn/switch.json", "on", {"ON", "켜짐", "オン"}, true, {50, 150, 80}},
    {"Spn/switch.json", "off", {"OFF", "꺼짐", "オフ"}, true, {90, 90, 100}},
    {"Spn/button.json", "wait_nobg", {}, false, {}, true},
    {"Spn/button.json", "duel", {"Duel", "결투", "決闘"}},
};
// Positions are given at scale 1; the load-time scale is applied when a slot is asked for its
// place.
constexpr StandInSlotPlace kMapSlots[] = {{"no_00", -300, -100}, {"no_01", 200, 150}};
constexpr StandInSkeletonSlots kSlots[] = {{"Spn/map.json", kMapSlots}};

// The look-up with small tables of its own, captions in a chosen language.
class StandInLookTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        StandIns::install(kFiles, kFamilies, kWords, kSlots);
        // The source reads the field at each call, so a test switches language by assigning to it,
        // with no need to install the tables again. It captures this and is valid only while the
        // fixture lives.
        StandIns::setLanguageSource([this] { return language; });
    }
    void TearDown() override {
        // Undoes SetUp in reverse order. One test has already uninstalled the tables by the time
        // it gets here, so uninstall must bear being called twice.
        StandIns::uninstall();
        MediaFixture::TearDown();
    }
    // The skeleton (put on stage the first time) as the next frame draws it.
    HeadlessRenderer::DrawRecord drawnSkeleton(SkeletonNode* s) {
        if (!s->getParent()) scene->addChild(s);
        frames(1);
        const auto drawn = backend.renderer().lastFrameOf("skeletonStandIn");
        // The last record of the frame is taken, so the skeleton asked about must be the last one
        // drawn. With nothing drawn, an empty record makes the caller's expectations fail, where
        // back() on an empty list would be undefined.
        return drawn.empty() ? HeadlessRenderer::DrawRecord{} : drawn.back();
    }
    int language = 0;
};

TEST_F(StandInLookTest, FilesThenFamiliesThenTheDefault) {
    struct Case {
        const char* file;
        Size size;
        StandInRole role;
    };
    // Each row takes another way through the look-up. "UI/other-hd.png" finds the "UI/" family and
    // its 200 by 100 is halved to 100 by 50; "Sound/x.mp3" matches neither table and gets the
    // default size and the plain role.
    const Case cases[] = {
        {"UI/ok.png", {300, 100}, StandInRole::Button},      // its own row, before the family
        {"UI/other.png", {200, 100}, StandInRole::Panel},    // the first family that matches
        {"UI/other-hd.png", {100, 50}, StandInRole::Panel},  // half-size art
        {"bg/forest.jpg", {960, 720}, StandInRole::Background},
        {"Sound/x.mp3", StandIns::kDefaultSize, StandInRole::Plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(StandIns::lookFor(c.file).size, c.size);
        EXPECT_EQ(StandIns::lookFor(c.file).role, c.role);
    }
    const StandInLook ok = StandIns::lookFor("UI/ok.png");
    EXPECT_EQ(StandIns::text(ok.caption), "OK");
    language = 1;
    EXPECT_EQ(StandIns::text(ok.caption), "확인");
    language = 2;  // a missing text falls back to the first
    EXPECT_EQ(StandIns::text(ok.caption), "OK");
    // Language 7 lies beyond the three texts of a row and falls back to the first, just as the
    // null text of language 2 does.
    language = 7;
    EXPECT_EQ(StandIns::text(ok.caption), "OK");
    EXPECT_EQ(StandIns::text(StandIns::lookFor("UI/other.png").caption), "");
    StandIns::uninstall();
    // Without the tables the same path, which had a row of its own, drops to the default size.
    EXPECT_EQ(StandIns::lookFor("UI/ok.png").size, StandIns::kDefaultSize);
}

// Whatever the role or tint, a stand-in's caption stands out from its own fill.
TEST_F(StandInLookTest, CaptionsContrastWithTheirFillAndFillsKeepTheTint) {
    for (StandInRole role : {StandInRole::Plain, StandInRole::Background, StandInRole::Panel, StandInRole::FramePiece,
                             StandInRole::Button, StandInRole::Icon, StandInRole::UnitBody, StandInRole::Effect,
                             StandInRole::Overlay, StandInRole::Shadow}) {
        for (const Color4B tint : {Color4B::WHITE, Color4B{255, 10, 10, 255}, Color4B{248, 228, 137, 180}}) {
            SCOPED_TRACE(static_cast<int>(role));
            const StandInPaint paint = StandInPaint::of(StandInLook{{100, 50}, role, nullptr, false}, tint, "name");
            // A fill may be see-through, so it is first blended over a dark backdrop; contrast is
            // measured against the colour that would really be seen.
            const Color4B shown = ColorContrast::blend(paint.fill, Color4B{20, 24, 32, 255});
            // Either the caption itself or its outline may supply the contrast, so the better of
            // the two ratios has to reach 4.5.
            EXPECT_GE(std::max(ColorContrast::ratio(paint.captionColor, shown),
                               ColorContrast::ratio(paint.captionColor, ColorContrast::blend(paint.captionOutline, shown))),
                      4.5f);
            // Tint opacity carries through: at alpha 180 the caption has exactly 180, while the
            // fill may be fainter but not more solid.
            EXPECT_LE(paint.fill.a, tint.a);
            EXPECT_EQ(paint.captionColor.a, tint.a);
        }
    }
    // No words of its own: a button shows its file name, a panel, frame piece or shadow nothing.
    EXPECT_EQ(StandInPaint::of(StandIns::lookFor("Spn/button.json"), Color4B::WHITE, "bt").caption, "bt");
    EXPECT_EQ(StandInPaint::of(StandIns::lookFor("UI/other.png"), Color4B::WHITE, "other").caption, "");
    EXPECT_EQ(StandInPaint::of(StandInLook{{100, 30}, StandInRole::Shadow, nullptr, false}, Color4B::WHITE, "m_shadow_pure").caption, "");
}

// Colours are kept by role, paper, band and tint: asked right after any other look or tint, a
// look gets the same colours, and white paper shows the tint itself.
TEST_F(StandInLookTest, KeptColoursAreTheSameWhateverWasAskedBefore) {
    struct Case {
        StandInRole role;
        bool light;
        bool banded;
        Color4B tint;
    };
    const Color4B blink{255, 90, 90, 255};
    // Neighbouring rows differ in few parts of the key, so leaving a part out would hand one row
    // another's colours. The second and third differ only in alpha, 255 against 120, and the
    // second and fourth only in paper.
    const Case cases[] = {
        {StandInRole::UnitBody, false, false, Color4B::WHITE}, {StandInRole::UnitBody, false, false, blink},
        {StandInRole::UnitBody, false, false, {255, 90, 90, 120}}, {StandInRole::UnitBody, true, false, blink},
        {StandInRole::UnitBody, true, true, blink},   {StandInRole::Panel, true, true, blink},
        {StandInRole::Panel, false, true, blink},     {StandInRole::Effect, false, false, blink},
        {StandInRole::Shadow, false, false, blink},   {StandInRole::Shadow, false, false, {90, 255, 90, 255}},
    };
    auto lookOf = [](const Case& c) {
        StandInLook look{{100, 50}, c.role, nullptr, c.light};
        // A look without band limits must give a fully clear band, which the alpha check below
        // relies on.
        if (c.banded) {
            look.bandFrom = 0.2f;
            look.bandTo = 0.4f;
        }
        return look;
    };
    auto colours = [](const StandInPaint& p) {
        return std::vector<Color4B>{p.fill, p.border, p.band, p.captionColor, p.captionOutline};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "role " << static_cast<int>(c.role) << ", light " << c.light
                                          << ", banded " << c.banded << ", alpha " << int{c.tint.a});
        StandInPaint paint;
        paint.colour(lookOf(c), c.tint);
        const std::vector<Color4B> first = colours(paint);
        if (c.light) EXPECT_EQ(paint.fill, c.tint);
        EXPECT_EQ(paint.band.a > 0, c.banded);
        // Runs through all ordered pairs, 10 times 10, including a case after itself. The same
        // paint object is reused, so a colour left over from the look before would show up as
        // well.
        for (const Case& before : cases) {
            paint.colour(lookOf(before), before.tint);
            paint.colour(lookOf(c), c.tint);
            EXPECT_EQ(colours(paint), first);
        }
    }
}

// Skeletons' colours are kept by look, state word, side and tint, shared by every skeleton: a
// figure or shape asked right after any other gets the colours worked out afresh for it.
TEST_F(StandInLookTest, KeptSkeletonColoursAreTheSameWhateverWasAskedBefore) {
    struct Case {
        const char* file;
        const char* animation;
        Color3B side;
        Color3B tint;
        uint8_t opacity;
        bool opacityModifiesColor;
    };
    const Color3B blue(90, 160, 255), red(255, 90, 90), white = Color3B::WHITE;
    // The rows vary one input at a time where they can: the first and fifth differ only in side,
    // the second and third only in whether opacity darkens the colour, which matters at opacity
    // 120 and not at 255. The "on" and "off" rows differ only in the state word.
    const Case cases[] = {
        {"Spn/unit.json", "walk", blue, white, 255, true},      {"Spn/unit.json", "walk", blue, white, 120, true},
        {"Spn/unit.json", "walk", blue, white, 120, false},     {"Spn/unit.json", "walk", blue, red, 255, true},
        {"Spn/unit.json", "walk", red, white, 255, true},       {"Spn/switch.json", "on", white, white, 255, true},
        {"Spn/switch.json", "off", white, white, 255, true},    {"Spn/switch.json", "on", white, white, 120, true},
        {"Spn/button.json", "wait", white, white, 255, true},   {"Spn/button.json", "wait_nobg", white, white, 255, true},
        {"Spn/button.json", "wait", white, red, 255, true},     {"Spn/sign.json", "wait", white, white, 255, true},
        {"Spn/sign.json", "wait", white, red, 90, true},       {"Spn/board.json", "wait", white, red, 90, true},
        {"Spn/plate.json", "wait", white, red, 90, true},      {"Spn/unit.json", "walk", white, white, 255, true},
    };
    auto ask = [](const Case& c) {
        SkeletonNode* s = SkeletonNode::create(c.file, "x.atlas");
        s->setStandInIdentity("Knight", c.side, true);
        s->setAnimation(0, c.animation, true);
        s->setColor(c.tint);
        s->setOpacity(c.opacity);
        s->setOpacityModifiesColor(c.opacityModifiesColor);
        // Asking for the paint here is what puts these colours into the shared store; without it
        // the case before would leave nothing behind to be mixed up.
        s->standInPaint();
        return s;
    };
    auto colours = [](const SkeletonStandInPaint& p) {
        std::vector<Color4B> shown{p.shape.fill, p.shape.border, p.shape.band, p.shape.captionColor, p.shape.captionOutline};
        // Body and outline colours are compared for figures only, as a plain shape has neither to
        // show.
        if (p.figure) shown.insert(shown.end(), {p.body, p.outline});
        return shown;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.file << " " << c.animation << ", tint " << int{c.tint.g} << ", side "
                                          << int{c.side.r} << ", opacity " << int{c.opacity}
                                          << (c.opacityModifiesColor ? "" : " not darkening"));
        for (const Case& before : cases) {
            ask(before);
            const SkeletonNode* s = ask(c);
            // The node's normal paint may come from the kept colours, while the fresh one is
            // worked out for this state, so any difference means that a kept colour was matched to
            // the wrong key.
            EXPECT_EQ(colours(s->standInPaint()), colours(s->freshStandInPaint()));
        }
    }
}

TEST_F(StandInLookTest, SkeletonButtonsShowTheWordsOfTheirArtCentredOnTheNode) {
    SkeletonNode* button = SkeletonNode::create("Spn/button.json", "Spn/button.atlas");
    button->setAttachment("txt", "txt-00");
    button->setAnimation(0, "wait", true);
    language = 1;
    HeadlessRenderer::DrawRecord drawn = drawnSkeleton(button);
    EXPECT_FALSE(drawn.figure);
    EXPECT_EQ(drawn.text, "새 게임");
    // A button is centred on its node: 200 by 80 starts at -100, -40.
    EXPECT_EQ(drawn.rect, Rect(-100, -40, 200, 80));
    EXPECT_GE(drawn.color.a, 200);
    button->setAnimation(0, "wait_nobg", true);  // the words without their plate
    drawn = drawnSkeleton(button);
    // "wait_nobg" has a row but no texts, so the words still come from the attachment, and only
    // the plate's alpha goes to 0.
    EXPECT_EQ(drawn.text, "새 게임");
    EXPECT_EQ(drawn.color.a, 0);
}

TEST_F(StandInLookTest, SwitchesShowTheirStateInWordAndColourAtOnce) {
    SkeletonNode* toggle = SkeletonNode::create("Spn/switch.json", "Spn/switch.atlas");
    toggle->setAnimation(0, "off", true);
    const HeadlessRenderer::DrawRecord off = drawnSkeleton(toggle);
    EXPECT_EQ(off.text, "OFF");
    // "run" has no row in the words table, so the queued "on" already decides the word and colour
    // while "run" is still playing.
    toggle->setAnimation(0, "run", false);  // the move that leads into the on pose
    toggle->addAnimation(0, "on", true);
    const HeadlessRenderer::DrawRecord on = drawnSkeleton(toggle);
    EXPECT_EQ(on.text, "ON");
    // The alpha is taken from the record itself, so only red, green and blue are held to the
    // table's colour.
    EXPECT_EQ(on.color, (Color4B{50, 150, 80, on.color.a}));
    EXPECT_NE(on.color, off.color);
}

TEST_F(StandInLookTest, UnitsShowNameSideFacingAndMotion) {
    SkeletonNode* unit = SkeletonNode::create("Spn/unit.json", "Spn/unit.atlas");
    unit->setStandInIdentity("Knight", Color3B(90, 160, 255), false);
    unit->setAnimation(0, "walk", true);
    HeadlessRenderer::DrawRecord drawn = drawnSkeleton(unit);
    EXPECT_TRUE(drawn.figure);
    EXPECT_EQ(drawn.name, "Knight");
    EXPECT_EQ(drawn.motion, "walk");
    unit->setStandInMotionShown(false);  // a portrait: its pose says nothing
    // This draws another frame, but the record in drawn is a copy from the first one, so the
    // colour and rectangle checks below still speak of that frame.
    EXPECT_EQ(drawnSkeleton(unit).motion, "");
    unit->setStandInMotionShown(true);
    EXPECT_EQ(drawn.color, (Color4B{90, 160, 255, 255}));
    // A unit is centred across but not upwards: 100 by 200 starts at -50, 0, with its feet at the
    // origin.
    EXPECT_EQ(drawn.rect, Rect(-50, 0, 100, 200));  // standing on the node's origin
    EXPECT_TRUE(unit->standInPaint().facingLeft);   // art facing left, unmirrored
    unit->setFlipX(true);
    EXPECT_FALSE(unit->standInPaint().facingLeft);
}

// One art in several roles: the role's words replace those of the art's attachments.
TEST_F(StandInLookTest, ASkeletonsRoleGivesItsStandInTheRolesWords) {
    SkeletonNode* button = SkeletonNode::create("Spn/button.json", "Spn/button.atlas");
    button->setAttachment("txt", "txt-00");
    EXPECT_EQ(drawnSkeleton(button).text, "New Game");
    button->setStandInRole("duel");
    EXPECT_EQ(drawnSkeleton(button).text, "Duel");
    // No row matches "infinite", and the text goes back to the attachment's words; the words of
    // "duel" do not linger.
    button->setStandInRole("infinite");  // a role without words keeps the art's own
    EXPECT_EQ(drawnSkeleton(button).text, "New Game");
}

// A stand-in has the slots its table gives, placed at the load-time scale and mirrored with it.
TEST_F(StandInLookTest, SkeletonStandInsHaveTheSlotsOfTheirTable) {
    SkeletonNode* map = SkeletonNode::create("Spn/map.json", "Spn/map.atlas", 0.5f);
    EXPECT_EQ(map->getSlotNames(), (std::vector<std::string>{"no_00", "no_01"}));
    EXPECT_TRUE(map->hasSlot("no_01"));
    EXPECT_FALSE(map->hasSlot("no_02"));
    // The table's -300, -100 at scale 0.5 gives -150, -50. After the flip below, 200, 150 becomes
    // 100, 75 and then -100, 75: only x changes sign.
    EXPECT_EQ(map->getSlotBonePosition("no_00"), Vec2(-150, -50));
    EXPECT_EQ(map->getSlotBonePosition("no_02"), Vec2::ZERO);
    map->setFlipX(true);
    EXPECT_EQ(map->getSlotBonePosition("no_01"), Vec2(-100, 75));
    SkeletonNode* other = SkeletonNode::create("Spn/button.json", "Spn/button.atlas");
    EXPECT_TRUE(other->getSlotNames().empty());
}

// A picture's stand-in names what it shows when the game says so, and a light window keeps a
// dark band where the art has one.
TEST_F(StandInLookTest, PicturesNameWhatTheyShowAndWindowsKeepTheirBand) {
    // This path is in none of the tables, so the caption is the bare file name, without folder and
    // extension, until a name is set.
    Sprite* portrait = Sprite::create("ObbImg/SumIcon/si_farmer.png");
    scene->addChild(portrait);
    frames(1);
    EXPECT_EQ(backend.renderer().lastFrameOf("standIn").back().text, "si_farmer");
    portrait->setStandInName("Farmer");
    frames(1);
    EXPECT_EQ(backend.renderer().lastFrameOf("standIn").back().text, "Farmer");

    Sprite* window = Sprite::create("UI/window.png");
    window->setPosition(500, 500);
    scene->addChild(window);
    frames(1);
    const auto drawn = backend.renderer().lastFrameOf("standIn");
    // The window is the last node added and draws its paper first, then the band on top. The band
    // is therefore the last record and the paper the one before it, which needs at least two
    // records.
    ASSERT_GE(drawn.size(), 2u);
    const HeadlessRenderer::DrawRecord& band = drawn.back();
    // The band runs from 0.25 to 0.5 of the 200 high window: it starts at 50 and is 50 high, over
    // the full width of 400.
    EXPECT_EQ(band.rect, Rect(0, 50, 400, 50));
    EXPECT_LT(ColorContrast::luminance(band.color), 0.1f);
    EXPECT_GT(ColorContrast::luminance(drawn[drawn.size() - 2].color), 0.6f);  // the light window under it
}

// A kept paint must match the paint of a node made afresh in the same state, whatever changed
// since it was kept: the node's or its parent's colour and opacity, attachments, the animation
// playing or queued, facing, identity and the language.
struct PaintStep {
    const char* what;
    // Takes everything it may change as arguments, so that one step can be applied to the kept
    // node and later replayed on a fresh one.
    std::function<void(Node& parent, SkeletonNode& s, int& language)> change;
};

void expectSamePaint(const HeadlessRenderer::DrawRecord& kept, const HeadlessRenderer::DrawRecord& fresh) {
    EXPECT_EQ(kept.text, fresh.text);
    EXPECT_EQ(kept.color, fresh.color);
    EXPECT_EQ(kept.captionColor, fresh.captionColor);
    EXPECT_EQ(kept.outlineColor, fresh.outlineColor);
    EXPECT_EQ(kept.figure, fresh.figure);
    EXPECT_EQ(kept.name, fresh.name);
    EXPECT_EQ(kept.motion, fresh.motion);
}

TEST_F(StandInLookTest, KeptSkeletonPaintFollowsEveryChangeItDependsOn) {
    // The steps add up, so their order matters. "on" comes after the language change and shows the
    // switch's word in the new language, and hiding the attachment comes after it had given the
    // button its words.
    const std::vector<PaintStep> steps = {
        {"attachment", [](Node&, SkeletonNode& s, int&) { s.setAttachment("txt", "txt-00"); }},
        {"bare animation", [](Node&, SkeletonNode& s, int&) { s.setAnimation(0, "wait_nobg", true); }},
        {"plated animation", [](Node&, SkeletonNode& s, int&) { s.setAnimation(0, "wait", true); }},
        {"colour", [](Node&, SkeletonNode& s, int&) { s.setColor(Color3B(255, 90, 40)); }},
        {"opacity", [](Node&, SkeletonNode& s, int&) { s.setOpacity(120); }},
        {"opacity keeps colour", [](Node&, SkeletonNode& s, int&) { s.setOpacityModifiesColor(false); }},
        {"parent's colour", [](Node& p, SkeletonNode&, int&) { p.setColor(Color3B(40, 200, 255)); }},
        {"parent's opacity", [](Node& p, SkeletonNode&, int&) { p.setOpacity(200); }},
        {"language", [](Node&, SkeletonNode&, int& language) { language = 2; }},
        {"state animation", [](Node&, SkeletonNode& s, int&) { s.setAnimation(0, "on", true); }},
        {"attachment hidden", [](Node&, SkeletonNode& s, int&) { s.setAttachment("txt", ""); }},
        {"facing", [](Node&, SkeletonNode& s, int&) { s.setFlipX(true); }},
        {"identity", [](Node&, SkeletonNode& s, int&) { s.setStandInIdentity("Knight", Color3B(90, 160, 255), false); }},
    };
    for (const char* file : {"Spn/switch.json", "Spn/button.json", "Spn/unit.json"}) {
        SCOPED_TRACE(file);
        // The language step of the file before left this at 2, and each file must start from the
        // same state.
        language = 0;
        Node* keptParent = Node::create();
        // Without cascading, the parent's colour and opacity would not reach the skeleton and
        // those two steps would test nothing.
        keptParent->setCascadeColorEnabled(true);
        keptParent->setCascadeOpacityEnabled(true);
        scene->addChild(keptParent);
        SkeletonNode* kept = SkeletonNode::create(file, "x.atlas");
        keptParent->addChild(kept);
        // Draws once before the first step, so there is already a kept paint that the step can
        // make out of date.
        frames(1);
        for (std::size_t n = 0; n < steps.size(); ++n) {
            SCOPED_TRACE(steps[n].what);
            steps[n].change(*keptParent, *kept, language);
            // A node made now and brought to the same state, drawn in the same frame.
            Node* freshParent = Node::create();
            freshParent->setCascadeColorEnabled(true);
            freshParent->setCascadeOpacityEnabled(true);
            SkeletonNode* fresh = SkeletonNode::create(file, "x.atlas");
            freshParent->addChild(fresh);
            int sameLanguage = language;
            // The kept node has been through all the steps so far, so the fresh one replays them
            // from the first to the current one. The language goes to a copy, as the field that
            // the look-up reads already has its value for this step.
            for (std::size_t i = 0; i <= n; ++i) steps[i].change(*freshParent, *fresh, sameLanguage);
            scene->addChild(freshParent);
            frames(1);
            const auto drawn = backend.renderer().lastFrameOf("skeletonStandIn");
            // Both skeletons must be in this frame: the kept one joined the scene first and is
            // record 0, the fresh one is record 1.
            ASSERT_EQ(drawn.size(), 2u);
            expectSamePaint(drawn[0], drawn[1]);
            // Taken off again, or the next step would find three skeletons in the frame.
            freshParent->removeFromParent();
        }
        keptParent->removeFromParent();
    }
}

// A queued animation that takes over when the one before ends changes the words and motion.
TEST_F(StandInLookTest, KeptSkeletonPaintFollowsTheQueueTakingOver) {
    SkeletonNode* toggle = SkeletonNode::create("Spn/switch.json", "Spn/switch.atlas");
    toggle->setAnimation(0, "off", true);
    EXPECT_EQ(drawnSkeleton(toggle).text, "OFF");
    toggle->setAnimation(0, "stop", false);  // carries no words: the queued "on" speaks for it
    toggle->addAnimation(0, "on", true);
    EXPECT_EQ(drawnSkeleton(toggle).text, "ON");
    frames(90);  // "stop" ends after its nominal second
    // The text was "ON" before and after the change of animation; the track's name shows that "on"
    // is now playing itself and no longer speaking from the queue.
    EXPECT_EQ(toggle->getAnimationName(0), "on");
    EXPECT_EQ(drawnSkeleton(toggle).text, "ON");
    toggle->setAnimation(0, "off", true);
    EXPECT_EQ(drawnSkeleton(toggle).text, "OFF");
}

TEST_F(StandInLookTest, KeptPictureStandInPaintFollowsTintPictureAndLanguage) {
    Sprite* kept = Sprite::create("UI/ok.png");
    scene->addChild(kept);
    // Every call runs a new frame, so a change made just before it is already in the record it
    // returns.
    const auto drawnOf = [this] {
        frames(1);
        return backend.renderer().lastFrameOf("standIn").back();
    };
    EXPECT_EQ(drawnOf().text, "OK");
    const Color4B plain = drawnOf().color;
    kept->setColor(Color3B(255, 0, 0));
    EXPECT_NE(drawnOf().color, plain);
    kept->setColor(Color3B::WHITE);
    kept->setOpacity(100);
    // The fill has an alpha of its own that the node's opacity scales, while the caption simply
    // takes the opacity, 100.
    EXPECT_EQ(drawnOf().color.a, multiplyChannel(plain.a, 100));
    EXPECT_EQ(drawnOf().captionColor.a, 100);
    language = 1;
    EXPECT_EQ(drawnOf().text, "확인");
    // The new picture has no row of its own, so size, role and words now come from the "UI/"
    // family, and the caption is empty in whatever language.
    kept->setTexture("UI/other.png");  // a panel: no words of its own
    EXPECT_EQ(drawnOf().text, "");
    EXPECT_EQ(drawnOf().role, StandInRole::Panel);
}

}  // namespace

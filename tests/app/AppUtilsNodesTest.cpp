/*
 * Builds boxes, labels, dialog windows and text sprites through AppUtils on top of the media
 * fixture, then reads the finished nodes back to check place, draw order, colour and text. The box
 * tests go from the returned sprite to its first child, the root, and split the root's children by
 * whether they carry a texture. Where a picture's size enters the expected numbers, the test
 * writes that picture before the node is built. The counting tests pass the same shown value into
 * call after call, so every expected text rests on the step before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppUtils.h"
#include "app/DialogWindow.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "tests/engine/MediaFixture.h"

namespace {

class AppUtilsNodesTest : public MediaFixture {};

// The pictures of a framed box by file, and its two fills.
struct BoxParts {
    eng::Sprite* root = nullptr;
    // Children that carry a texture: four corners and four edges in a full box.
    std::vector<eng::Sprite*> pictures;
    // Children without a texture, in the root's child order. The tests index this list directly,
    // body first and header second, so a change in that order would make them compare the wrong
    // fill.
    std::vector<eng::Sprite*> fills;
};

// Expects the layout that getBoxSpr builds: the box's first child is the root, and the frame
// pictures and fills are the root's direct children. The casts are unchecked, so calling this on a
// node built differently is not valid.
BoxParts partsOf(eng::Sprite* box) {
    BoxParts parts;
    parts.root = static_cast<eng::Sprite*>(box->getChildren().at(0));
    for (eng::Node* child : parts.root->getChildren()) {
        auto* sprite = static_cast<eng::Sprite*>(child);
        (sprite->getTexture() ? parts.pictures : parts.fills).push_back(sprite);
    }
    return parts;
}

TEST_F(AppUtilsNodesTest, BoxHasEightFramePartsAndTwoFills) {
    // The sizes are chosen for the scale checks below: an edge picture is stretched from its own
    // 10 pixels to the full side of the box. The test gives sizes to just these three pictures,
    // while the other five are checked by count, name or place.
    writePng("UI/Box/00/boxP_LU.png", 20, 20);
    writePng("UI/Box/00/boxP_U.png", 10, 20);
    writePng("UI/Box/00/boxP_L.png", 20, 10);
    eng::Sprite* box = AppUtils::getBoxSpr(BoxBlue, {1, 1}, {400, 300}, 50, 200);
    const BoxParts parts = partsOf(box);
    ASSERT_EQ(parts.pictures.size(), 8u);
    ASSERT_EQ(parts.fills.size(), 2u);
    // Anchor (1, 1): the root sits one box width to the left, so the top-right corner is at the node.
    EXPECT_EQ(parts.root->getPosition(), (eng::Vec2{-400, 0}));
    // Checks the same rule in world space: the root's point 400 to the right, its top-right
    // corner, falls exactly on the box's own origin.
    EXPECT_EQ(parts.root->convertToWorldSpace({400, 0}) - box->convertToWorldSpace({0, 0}), (eng::Vec2{0, 0}));

    // Finds a picture by its texture name, so the checks do not depend on the order in which the
    // frame parts were added. It gives null for an unknown name, hence the ASSERT_NE before the
    // first use.
    const auto picture = [&parts](const std::string& name) -> eng::Sprite* {
        for (eng::Sprite* p : parts.pictures) {
            if (p->getTexture()->getName() == "UI/Box/00/" + name) return p;
        }
        return nullptr;
    };
    ASSERT_NE(picture("boxP_RD.png"), nullptr);
    // y runs downwards as negative numbers from the root's top-left corner, so (400, -300) is the
    // bottom-right corner of the box. Anchor (1, 0) puts the picture's own bottom-right corner
    // there, which keeps it inside the frame.
    EXPECT_EQ(picture("boxP_RD.png")->getPosition(), (eng::Vec2{400, -300}));
    EXPECT_EQ(picture("boxP_RD.png")->getAnchorPoint(), (eng::Vec2{1, 0}));
    EXPECT_EQ(picture("boxP_LU.png")->getLocalZOrder(), 2);
    EXPECT_FLOAT_EQ(picture("boxP_U.png")->getScaleX(), 40);   // 400 / 10
    EXPECT_FLOAT_EQ(picture("boxP_L.png")->getScaleY(), 30);   // 300 / 10
    // Corners at z 2 cover the ends of the edges at z 1, and both lie above the body at z -1.
    EXPECT_EQ(picture("boxP_U.png")->getLocalZOrder(), 1);

    // c = 10: the header band below the corner, the body below the header.
    eng::Sprite* header = parts.fills[1];
    eng::Sprite* body = parts.fills[0];  // z -1 draws first
    EXPECT_EQ(header->getPosition(), (eng::Vec2{10, -10}));
    // Width is 400 less 10 on both sides, so 380. The height is the 50 passed in as header height.
    EXPECT_EQ(header->getContentSize(), (eng::Size{380, 50}));
    EXPECT_EQ(header->getColor(), (eng::Color3B{35, 70, 105}));
    EXPECT_EQ(header->getOpacity(), 200);
    EXPECT_EQ(body->getPosition(), (eng::Vec2{10, -60}));
    // The body takes what the header leaves: 300 - 2 x 10 - 50 = 230. It starts at -10 - 50 = -60,
    // so the two fills touch without overlapping.
    EXPECT_EQ(body->getContentSize(), (eng::Size{380, 230}));
    EXPECT_EQ(body->getColor(), (eng::Color3B{24, 45, 66}));
    EXPECT_EQ(body->getLocalZOrder(), -1);
    // Cascading has to be on for the box to fade and tint as one, since what is seen are its
    // grandchildren and not the box sprite itself.
    EXPECT_TRUE(box->isCascadeOpacityEnabled());
    EXPECT_TRUE(parts.root->isCascadeColorEnabled());
}

TEST_F(AppUtilsNodesTest, UnknownBoxKindLogsAndUsesTheDarkStyle) {
    // 7 matches no box style. The call must still return a complete box, here with a header height
    // of 0, and log the bad value once.
    eng::Sprite* box = AppUtils::getBoxSpr(static_cast<BoxKind>(7), {0, 1}, {100, 100}, 0, 255);
    EXPECT_EQ(logLines("AppUtils::getBoxSpr - 범위에러 발생 : 7"), 1u);
    EXPECT_EQ(partsOf(box).fills[0]->getColor(), (eng::Color3B{22, 26, 30}));
}

TEST_F(AppUtilsNodesTest, NumberAndTextLabels) {
    eng::LabelAtlas* atlas = AppUtils::getLbATL(-120, 2, {1, 0}, 300);
    EXPECT_EQ(atlas->getString(), "-120");
    EXPECT_EQ(atlas->getColor(), (eng::Color3B{247, 62, 62}));
    // Opacity is kept in one byte, so 300 wraps to 44 rather than stopping at 255.
    EXPECT_EQ(atlas->getOpacity(), 300 & 0xFF);
    EXPECT_EQ(atlas->getAnchorPoint(), (eng::Vec2{1, 0}));
    // Four characters, the minus sign included, at 28 x 36 each.
    EXPECT_EQ(atlas->getContentSize(), (eng::Size{4 * 28, 36}));
    EXPECT_FLOAT_EQ(atlas->getScale(), 1);

    eng::LabelBMFont* number = AppUtils::getLbBMF(42, 99, {0.5f, 0.5f}, 128);
    EXPECT_EQ(number->getString(), "42");
    EXPECT_EQ(number->getFntFile(), "Font/bf_fhd.fnt");
    EXPECT_EQ(number->getColor(), (eng::Color3B{246, 244, 222}));  // out of range: colour 0
    // The overload for text takes the string as it is, so words work as well as numbers.
    EXPECT_EQ(AppUtils::getLbBMF("Victory", 3, {0, 0}, 255)->getString(), "Victory");
}

TEST_F(AppUtilsNodesTest, SpriteFromStringHoldsAnOutlinedLabel) {
    eng::Sprite* sprite = AppUtils::getSprFromStr("Sale", {300, 60}, eng::TextHAlignment::Center,
                                                  eng::TextVAlignment::Center, "Arial", 36, {1, 2, 3},
                                                  {40, 40, 40, 255}, 4);
    // The returned sprite is a plain holder. Text, colour and outline belong to its one child, so
    // code that wants to change the text has to go through that child.
    ASSERT_EQ(sprite->getChildrenCount(), 1u);
    auto* label = dynamic_cast<eng::Label*>(sprite->getChildren().at(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLocalZOrder(), 1);
    EXPECT_EQ(label->getContentSize(), (eng::Size{300, 60}));
    EXPECT_EQ(label->getColor(), (eng::Color3B{1, 2, 3}));
    EXPECT_FLOAT_EQ(label->getOutlineWidth(), 4);
    EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::Center);
    auto* plain = static_cast<eng::Label*>(
        AppUtils::getSprFromStr("x", {}, eng::TextHAlignment::Left, eng::TextVAlignment::Top, "Arial", 36, {}, {}, 0)
            ->getChildren()
            .at(0));
    // An outline width of 0 leaves the label without an outline, whatever outline colour is
    // passed.
    EXPECT_FLOAT_EQ(plain->getOutlineWidth(), 0);
}

TEST_F(AppUtilsNodesTest, DialogBuilders) {
    DialogWindow* made = AppUtils::makeDialog("[y]Gold", {10, 20}, AlignRight, 4);
    // makeDialog leaves the window without a parent, so the caller has to add it to a node.
    // addDialog below does that step itself.
    EXPECT_EQ(made->getParent(), nullptr);
    EXPECT_EQ(made->getPreset(), 4);
    EXPECT_EQ(made->getAlignment(), AlignRight);
    EXPECT_EQ(made->getTextColor(), (eng::Color3B{70, 147, 233}));
    // The tag [y] is taken out of the text and colours what follows: four glyphs remain for
    // "Gold". The window's own text colour stays that of the preset, as the check before this one
    // shows.
    EXPECT_EQ(made->getGlyphs().size(), 4u);
    EXPECT_EQ(made->getGlyphs().at(0)->getColor(), (eng::Color3B{255, 213, 18}));

    AppUtils::addDialog(scene, "Added", {0, 0}, AlignLeft, 0);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* added = dynamic_cast<DialogWindow*>(scene->getChildren().at(0));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getLocalZOrder(), 1710);
    EXPECT_EQ(added->getText(), "Added");
    // The added window shows its whole text at once, with no frame run in between.
    EXPECT_TRUE(added->isAllShown());
}

TEST_F(AppUtilsNodesTest, CountingStepsOfALabel) {
    eng::LabelAtlas* label = AppUtils::getLbATL(0, 0, {0, 0}, 255);
    struct Case {
        int from;
        int to;
        std::vector<std::string> texts;
    };
    // A gap of 5 closes by 1 a step. A gap of 50 closes by an eighth, rounded down: 50 / 8 = 6, 44
    // / 8 = 5, 39 / 8 = 4, giving 6, 11, 15. The large gaps close by a quarter: 500 - 125 = 375,
    // 375 - 93 = 282, 282 - 70 = 212.
    const Case cases[] = {
        {0, 5, {"1", "2", "3", "4", "5"}},
        {0, 50, {"6", "11", "15"}},
        {500, 0, {"375", "282", "212"}},
        {1000, 2000, {"1250", "1437", "1577", "1682"}},
    };
    for (const Case& c : cases) {
        int shown = c.from;
        for (const std::string& text : c.texts) {
            // Writes the new value back through the pointer and sets the label's text, so shown
            // carries the progress from one call to the next.
            AppUtils::refreshLbAmt(label, &shown, &c.to);
            EXPECT_EQ(label->getString(), text) << c.from << " to " << c.to;
        }
    }
    // Nothing happens when the target is reached or a pointer is missing.
    int shown = 7;
    const int target = 7;
    label->setString("x");
    AppUtils::refreshLbAmt(label, &shown, &target);
    AppUtils::refreshLbAmt(label, nullptr, &target);
    EXPECT_EQ(label->getString(), "x");
}

TEST_F(AppUtilsNodesTest, CountingStepsOfATextWindow) {
    DialogWindow* w = DialogWindow::create();
    w->setEnv(4);
    int shown = 0;
    const int target = 300;
    // With false the value moves one step, 300 / 4 = 75. With true, as in the next call, it jumps
    // straight to the target. A single space as prefix or suffix stands for none.
    AppUtils::refreshLbAmt(false, w, &shown, &target, " ", "G");
    EXPECT_EQ(shown, 75);
    EXPECT_EQ(w->getText(), "75G");
    AppUtils::refreshLbAmt(true, w, &shown, &target, "+", " ");
    EXPECT_EQ(shown, 300);
    EXPECT_EQ(w->getText(), "+300");
    AppUtils::refreshLbAmt(true, nullptr, &shown, &target, "+", " ");
}

// The node form reads the box from the sprite: its position and content size, not its
// anchor or scale; a null node is never touched.
TEST_F(AppUtilsNodesTest, TouchBoxOfASpriteIgnoresAnchorAndScale) {
    writePng("UI/Button/probe.png", 51, 31);
    eng::Sprite* sprite = eng::Sprite::create("UI/Button/probe.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(100, 200);
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(3);
    // Half of 51 is 25 and half of 31 is 15 in whole numbers, so the box runs from x 75 to 125 and
    // y 185 to 215, edges included. These two points are its opposite corners.
    EXPECT_TRUE(AppUtils::isTouchInside(sprite, {125, 215}));
    EXPECT_TRUE(AppUtils::isTouchInside(sprite, {75, 185}));
    EXPECT_FALSE(AppUtils::isTouchInside(sprite, {126, 200}));
    EXPECT_FALSE(AppUtils::isTouchInside(sprite, {150, 250}));  // inside the scaled picture only
    EXPECT_FALSE(AppUtils::isTouchInside(static_cast<eng::Node*>(nullptr), {100, 200}));
}

}  // namespace

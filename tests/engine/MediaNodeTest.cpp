/*
 * Checks shapes, clipping, parallax and image menu items by building small scenes, running frames
 * and reading the renderer's records or the nodes' own state. Pressing and releasing are each
 * followed by a frame, which is when the menu gets to react. The last two tests need no scene:
 * they read a property list from text and query the registry of requested animations directly.
 */
#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/ParallaxNode.h"
#include "engine/PlistReader.h"
#include "engine/Sprite.h"
#include "engine/StandIns.h"

using namespace eng;

namespace {

class MediaNodeTest : public MediaFixture {};

TEST_F(MediaNodeTest, DrawNodeDrawsItsRectanglesAndLinesInItsOpacity) {
    DrawNode* d = DrawNode::create();
    // The corners come in reverse order on purpose; the record must still be a box from (0, 0) of
    // size 10 x 20.
    d->drawSolidRect(Vec2(10, 20), Vec2(0, 0), Color4F(1, 0, 0, 1));
    d->drawSegment(Vec2(0, 0), Vec2(50, 0), 2, Color4F(0, 1, 0, 0.5f));
    d->setOpacity(128);
    scene->addChild(d);
    frames(1);
    const auto rects = backend.renderer().lastFrameOf("fillRect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].rect, Rect(0, 0, 10, 20));
    EXPECT_EQ(rects[0].color, Color4B(255, 0, 0, 128));
    const auto lines = backend.renderer().lastFrameOf("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].to, Vec2(50, 0));
    EXPECT_EQ(lines[0].lineWidth, 4);
    // The colour's own alpha of 0.5 becomes 128, and the node's opacity then scales it: 128 * 128
    // / 255 = 64 in whole numbers.
    EXPECT_EQ(lines[0].color.a, 128 * 128 / 255);
    // The segment's 2 is a radius, so it reaches from -2 to 52 across and from -2 up; the
    // rectangle sets the top at 20. Together that is 54 x 22.
    EXPECT_EQ(d->getShapesBounds(), Rect(-2, -2, 54, 22));  // the line is 4 thick
    d->clear();
    frames(1);
    EXPECT_TRUE(backend.renderer().lastFrameOf("fillRect").empty());
}

TEST_F(MediaNodeTest, ClippingNodeClipsItsChildrenToTheStencilAndDrawsNoStencil) {
    DrawNode* stencil = DrawNode::create();
    stencil->drawSolidRect(Vec2(0, 0), Vec2(600, 400), Color4F::WHITE);
    stencil->setPosition(50, 60);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setPosition(100, 0);
    Sprite* inside = Sprite::create();
    inside->setTextureRect(Rect(0, 0, 10, 10));
    clip->addChild(inside);
    scene->addChild(clip);
    frames(1);
    const auto& drawn = backend.renderer().lastFrame();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].kind, "clipPush");
    // The stencil's own position moves the clip box, while the clipping node's position arrives
    // through the world transform. The push and pop must enclose the children's quads, and the
    // stencil adds no record of its own.
    EXPECT_EQ(drawn[0].rect, Rect(50, 60, 600, 400));
    EXPECT_EQ(drawn[0].world.tx, 100);
    EXPECT_EQ(drawn[1].kind, "quad");
    EXPECT_EQ(drawn[2].kind, "clipPop");
    EXPECT_EQ(ClippingNode::create()->clipRect(), Rect::ZERO);
}

TEST_F(MediaNodeTest, ParallaxChildrenMoveByTheirRatio) {
    ParallaxNode* p = ParallaxNode::create();
    Sprite* back = Sprite::create();
    Sprite* loose = Sprite::create();
    loose->setPosition(5, 5);
    p->addChild(back, 0, Vec2(0.2f, 0), Vec2(960, 540));
    p->addChild(loose, 1);
    EXPECT_EQ(back->getPosition(), Vec2(960, 540));
    p->setPosition(100, -24);
    // The child's position is its offset plus the parent's move times the ratio, less the move
    // itself: 960 + 100 x 0.2 - 100 = 880. Subtracting the move cancels what the child inherits
    // from its parent.
    EXPECT_FLOAT_EQ(back->getPositionX(), 960 - 80);  // on screen it moved by 100 x 0.2
    EXPECT_FLOAT_EQ(back->getPositionY(), 540 + 24);  // ratio 0: stays put on screen
    // Added without a ratio, this child is left alone and simply travels with its parent.
    EXPECT_EQ(loose->getPosition(), Vec2(5, 5));
    p->removeChild(back);
    p->setPosition(0, 0);
    EXPECT_EQ(p->getChildrenCount(), 1u);
}

TEST_F(MediaNodeTest, ParallaxChildrenRemovedTogetherNoLongerFollow) {
    ParallaxNode* p = ParallaxNode::create();
    scene->addChild(p);
    Sprite* near = Sprite::create();
    Sprite* far = Sprite::create();
    p->addChild(near, 0, Vec2(0.5f, 0), Vec2(0, 0));
    p->addChild(far, 1, Vec2(0.2f, 0), Vec2(0, 0));
    const std::vector<Node*> both{near, far};
    p->removeChildren(both);
    // Draining frees the sprites, so if the parallax node still kept an entry for either, the next
    // move would write to a destroyed node.
    AutoreleasePool::instance().drain();  // the removed sprites are gone now
    p->setPosition(100, 0);
    EXPECT_EQ(p->getChildrenCount(), 0u);
}

TEST_F(MediaNodeTest, ImageMenuItemOfMissingPicturesHasASizeAndTakesTaps) {
    int taps = 0;
    MenuItemImage* item = MenuItemImage::create("UI/Button/bt_yes_n-hd.png", "UI/Button/bt_yes_a-hd.png",
                                                [&taps](Ref*) { ++taps; });
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), StandIns::sizeFor("UI/Button/bt_yes_n-hd.png"));
    Menu* menu = Menu::create(item, nullptr);
    // With the menu at the origin, the item's position is also the point to touch.
    menu->setPosition(0, 0);
    item->setPosition(300, 200);
    scene->addChild(menu);
    frames(1);
    backend.touchDown(Vec2(300, 200));
    frames(1);
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    backend.touchUp(Vec2(300, 200));
    frames(1);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    // The request is recorded although the file does not exist.
    EXPECT_TRUE(ResourceRegistry::getInstance().wasRequested("UI/Button/bt_yes_a-hd.png"));
}

TEST_F(MediaNodeTest, PlistReaderReadsValuesAndRefusesMalformedLists) {
    PlistValue v;
    std::string error;
    ASSERT_TRUE(PlistReader::parse(
        "<?xml version=\"1.0\"?><!-- sheet --><plist version=\"1.0\"><dict>"
        "<key>name</key><string>a &amp; b &lt;c&gt;</string><key>n</key><integer>-12</integer>"
        "<key>r</key><real>0.5</real><key>yes</key><true/><key>list</key><array><string>x</string><dict/></array>"
        "<key>s</key><string>{{1,2},{3,4}}</string></dict></plist>",
        v, error))
        << error;
    EXPECT_EQ(v.stringAt("name"), "a & b <c>");
    EXPECT_EQ(v.numberAt("n"), -12);
    EXPECT_EQ(v.numberAt("r"), 0.5);
    EXPECT_TRUE(v.boolAt("yes"));
    ASSERT_NE(v.find("list"), nullptr);
    // The empty dict counts as an item beside the string.
    EXPECT_EQ(v.find("list")->items.size(), 2u);
    EXPECT_EQ(rectFromString(v.stringAt("s")), Rect(1, 2, 3, 4));
    EXPECT_EQ(v.numberAt("missing", 7), 7);

    // The refused lists are a key without a value, a string closed by the wrong tag, an unknown
    // element, empty text and 200 arrays opened one inside another and never closed.
    std::string deep;
    for (int i = 0; i < 200; ++i) deep += "<array>";
    for (const std::string& bad : {std::string("<plist><dict><key>a</key></dict></plist>"),
                                   std::string("<plist><dict><key>a</key><string>x</dict></plist>"),
                                   std::string("<plist><banana/></plist>"), std::string(""),
                                   "<plist>" + deep}) {
        EXPECT_FALSE(PlistReader::parse(bad, v, error)) << bad.substr(0, 60);
    }
}

TEST_F(MediaNodeTest, RegistryRecordsAnimationsPerSkeleton) {
    ResourceRegistry& r = ResourceRegistry::getInstance();
    r.requestAnimation("ObbImg2/UISpn/btn_start", "idle");
    r.requestAnimation("ObbImg2/UISpn/btn_start", "idle");
    r.requestAnimation("ObbImg2/Unit/u01", "attack");
    // Without a skeleton the name alone decides; with one, both have to match.
    EXPECT_TRUE(r.wasAnimationRequested("idle"));
    EXPECT_TRUE(r.wasAnimationRequested("attack", "ObbImg2/Unit/u01"));
    EXPECT_FALSE(r.wasAnimationRequested("attack", "ObbImg2/UISpn/btn_start"));
    // Repeating a request raises the count of its entry instead of adding another, so three
    // requests leave two entries.
    ASSERT_EQ(r.animations().size(), 2u);
    EXPECT_EQ(r.animations()[0].count, 2u);
    r.reset();
    EXPECT_TRUE(r.animations().empty());
}

}  // namespace

#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "engine/ImageHeader.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/StandIns.h"
#include "engine/Texture2D.h"

using namespace eng;

namespace {

class TextureTest : public MediaFixture {};

// Holds one trimmed frame and one rotated frame. item_gem.png keeps 40 x 30 pixels of a 50 x 40
// picture, shifted by (3, -2); item_medal.png is untrimmed at 20 x 60 but stored turned. The
// texture name item.png has no folder and is looked for beside the sheet, as Item/item.png.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>item_gem.png</key>
    <dict>
      <key>frame</key><string>{{2,4},{40,30}}</string>
      <key>offset</key><string>{3,-2}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{50,40}</string>
    </dict>
    <key>item_medal.png</key>
    <dict>
      <key>frame</key><string>{{50,0},{20,60}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{20,60}</string>
    </dict>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>item.png</string>
  </dict>
</dict>
</plist>)";

TEST_F(TextureTest, ImageHeadersGiveThePixelSize) {
    writePng("a.png", 37, 21);
    writeJpeg("b.jpg", 640, 480);
    writeJpeg("c.jpg", 300, 200, 0xC2);  // progressive
    writeFile("bad.png", "not a picture");
    // These eight bytes are the PNG signature alone. The file passes for a PNG but ends before the
    // header chunk that carries the width and height.
    writeFile("short.png", std::string("\x89PNG\r\n\x1a\n", 8));
    // A well-formed header with a zero side is refused as well, so a caller that gets true can
    // count on a width that isn't zero.
    writeJpeg("zero.jpg", 0, 10);
    struct Case {
        const char* file;
        bool ok;
        Size size;
    } cases[] = {{"a.png", true, {37, 21}},   {"b.jpg", true, {640, 480}}, {"c.jpg", true, {300, 200}},
                 {"bad.png", false, {}},      {"short.png", false, {}},   {"zero.jpg", false, {}},
                 {"missing.png", false, {}}};
    for (const Case& c : cases) {
        // Starts at a size no case expects, so a reader that returns true without filling it in is
        // caught.
        Size size(-1, -1);
        EXPECT_EQ(readImageSize((root / c.file).string(), size), c.ok) << c.file;
        if (c.ok) {
            EXPECT_EQ(size, c.size) << c.file;
        }
    }
}

TEST_F(TextureTest, CacheLoadsAPictureOnceInTheDefaultFormat) {
    writePng("UI/Button/bt_yes_n-hd.png", 120, 50);
    // The default format counts at the moment of loading. It is put back before the first
    // assertion, because a failing ASSERT leaves the test and would carry RGBA4444 into later
    // ones; the texture must still report RGBA4444 afterwards.
    director()->setDefaultPixelFormat(PixelFormat::RGBA4444);
    Texture2D* t = TextureCache::getInstance().addImage("UI/Button/bt_yes_n-hd.png");
    director()->setDefaultPixelFormat(PixelFormat::RGBA8888);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->isStandIn());
    EXPECT_EQ(t->getPixelsWide(), 120);
    EXPECT_EQ(t->getPixelsHigh(), 50);
    EXPECT_EQ(t->getPixelFormat(), PixelFormat::RGBA4444);
    // getPath gives the resolved file under root, while the cache key and the registry entry stay
    // the relative name that was asked for.
    EXPECT_EQ(t->getPath(), (root / "UI/Button/bt_yes_n-hd.png").string());
    // The same name gives the same object, not an equal copy.
    EXPECT_EQ(TextureCache::getInstance().addImage("UI/Button/bt_yes_n-hd.png"), t);
    EXPECT_TRUE(ResourceRegistry::getInstance().wasRequested("UI/Button/bt_yes_n-hd.png"));
}

TEST_F(TextureTest, MissingOrDamagedPicturesAreStandInsLoggedOnce) {
    writeFile("Card/card_bg.png", "garbage");
    TextureCache& cache = TextureCache::getInstance();
    Texture2D* missing = cache.addImage("ObbImg/BG/bg_forest_01_bk.jpg");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isStandIn());
    EXPECT_EQ(missing->getContentSizeInPixels(), StandIns::sizeFor("ObbImg/BG/bg_forest_01_bk.jpg"));
    // Asks for the missing picture a second time, through a sprite, so that the count below shows
    // the repeat adds no log line.
    Sprite::create("ObbImg/BG/bg_forest_01_bk.jpg");
    EXPECT_EQ(logLines("bg_forest_01_bk.jpg"), 1u);

    Texture2D* damaged = cache.addImage("Card/card_bg.png");
    ASSERT_NE(damaged, nullptr);
    EXPECT_TRUE(damaged->isStandIn());
    EXPECT_EQ(damaged->getPixelsWide(), StandIns::sizeFor("Card/card_bg.png").width);
    EXPECT_EQ(cache.addImage(""), nullptr);
    // The damaged file isn't listed, since it exists and merely fails to decode; the empty name
    // isn't listed either.
    EXPECT_EQ(ResourceRegistry::getInstance().missingFiles(), std::vector<std::string>{"ObbImg/BG/bg_forest_01_bk.jpg"});
}

TEST_F(TextureTest, UnusedTexturesAreDropped) {
    TextureCache& cache = TextureCache::getInstance();
    Sprite* kept = Sprite::create("Item/ItemImg/item_gem.png");
    scene->addChild(kept);
    cache.addImage("Item/ItemImg/item_slot.png");
    frames(1);  // the fresh textures leave the autorelease pool
    // The sprite in the scene still holds item_gem.png. Nothing but the cache holds item_slot.png
    // by now, so that one goes.
    cache.removeUnusedTextures();
    EXPECT_NE(cache.getTextureForKey("Item/ItemImg/item_gem.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("Item/ItemImg/item_slot.png"), nullptr);
}

TEST_F(TextureTest, SpriteFromAFileTakesThePictureSizeAndDrawsAQuad) {
    writePng("UI/tuto_face.png", 64, 32);
    Sprite* s = Sprite::create("UI/tuto_face.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(64, 32));
    EXPECT_EQ(s->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(s->getTexture()->getPixelsWide(), 64);
    // Colour, opacity, flip and blend are set before the sprite is drawn and must all arrive in
    // the one quad: colour (10, 20, 30) and opacity 128 join into the single value (10, 20, 30,
    // 128).
    s->setColor(Color3B(10, 20, 30));
    s->setOpacity(128);
    s->setFlippedX(true);
    s->setBlendFunc(BlendFunc::ADDITIVE);
    scene->addChild(s);
    frames(1);
    const auto quads = backend.renderer().lastFrameOf("quad");
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].text, "UI/tuto_face.png");
    // The source is the part of the picture in pixels and the rect is where it lies in the
    // sprite's own space. For an untrimmed file both cover the full 64 x 32.
    EXPECT_EQ(quads[0].source, Rect(0, 0, 64, 32));
    EXPECT_EQ(quads[0].rect, Rect(0, 0, 64, 32));
    EXPECT_EQ(quads[0].color, Color4B(10, 20, 30, 128));
    EXPECT_TRUE(quads[0].flipX);
    EXPECT_FALSE(quads[0].flipY);
    EXPECT_EQ(quads[0].blend, BlendFunc::ADDITIVE);
}

TEST_F(TextureTest, MissingPictureSpriteIsACaptionedStandIn) {
    Sprite* s = Sprite::create("ObbImg/UI/loading/nowloading_01.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), StandIns::sizeFor("ObbImg/UI/loading/nowloading_01.png"));
    scene->addChild(s);
    frames(1);
    const auto boxes = backend.renderer().lastFrameOf("standIn");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "nowloading_01");
    EXPECT_EQ(Sprite::create(""), nullptr);
}

TEST_F(TextureTest, EmptySpriteIsAHolderUntilItGetsATextureRect) {
    Sprite* holder = Sprite::create();
    Sprite* overlay = Sprite::create();
    // Setting a rect gives a sprite without a texture something to draw. The holder has neither,
    // so it adds no quad and the frame ends with one quad for two sprites.
    overlay->setTextureRect(Rect(0, 0, 1920, 1080));
    overlay->setColor(Color3B::BLACK);
    overlay->setOpacity(20);
    scene->addChild(holder);
    scene->addChild(overlay);
    frames(1);
    EXPECT_EQ(holder->getContentSize(), Size::ZERO);
    EXPECT_EQ(holder->getTexture(), nullptr);
    const auto quads = backend.renderer().lastFrameOf("quad");
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].text, "");  // no texture: a solid rectangle
    EXPECT_EQ(quads[0].rect, Rect(0, 0, 1920, 1080));
    EXPECT_EQ(quads[0].color, Color4B(0, 0, 0, 20));
}

TEST_F(TextureTest, SetTextureAndSetSpriteFrameChangeWhatIsShown) {
    writePng("a.png", 10, 20);
    writePng("b.png", 30, 40);
    Sprite* s = Sprite::create("a.png");
    // Changing the texture by name also takes over the new picture's size, from 10 x 20 to 30 x
    // 40.
    s->setTexture("b.png");
    EXPECT_EQ(s->getContentSize(), Size(30, 40));
    EXPECT_EQ(s->getTexture()->getName(), "b.png");
    SpriteFrame* frame = SpriteFrame::create(TextureCache::getInstance().addImage("a.png"), Rect(0, 0, 5, 5), false,
                                             Vec2::ZERO, Size(5, 5));
    // A frame brings its own texture and size along, so the sprite goes back to a.png without
    // another setTexture call.
    s->setSpriteFrame(frame);
    EXPECT_TRUE(s->isFrameDisplayed(frame));
    EXPECT_EQ(s->getContentSize(), Size(5, 5));
    EXPECT_EQ(s->getTexture()->getName(), "a.png");
}

TEST_F(TextureTest, SheetFramesKeepTheirRegionTrimAndRotation) {
    writeFile("Item/item.plist", kSheet);
    writePng("Item/item.png", 128, 64);
    // This local name hides the fixture's frames() method, which is why the test steps a frame
    // with this->frames(1).
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("Item/item.plist"));
    EXPECT_EQ(frames.size(), 2u);
    ASSERT_TRUE(frames.hasSpriteFrame("item_gem.png"));

    Sprite* gem = Sprite::createWithSpriteFrameName("item_gem.png");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->getContentSize(), Size(50, 40));  // the untrimmed size
    EXPECT_EQ(gem->getTexture()->getName(), "Item/item.png");
    // The medal is checked for its rotation flag and kept out of the scene, so the quad count
    // below stays at one.
    Sprite* medal = Sprite::createWithSpriteFrameName("item_medal.png");
    EXPECT_TRUE(medal->isTextureRectRotated());
    scene->addChild(gem);
    this->frames(1);
    const auto quads = backend.renderer().lastFrameOf("quad");
    ASSERT_EQ(quads.size(), 1u);
    // Source is the region as the sheet gives it. The rect's corner works out as (50 - 40) / 2 + 3
    // = 8 across and (40 - 30) / 2 - 2 = 3 up.
    EXPECT_EQ(quads[0].source, Rect(2, 4, 40, 30));
    EXPECT_EQ(quads[0].rect, Rect(8, 3, 40, 30));  // centred in 50 x 40, moved by the offset (3, -2)
}

TEST_F(TextureTest, MissingSheetOrFrameGivesStandIns) {
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    EXPECT_FALSE(frames.addSpriteFramesWithFile("Item/cashtem-ipadhd.plist"));
    // The sheet failed to load, yet a frame name still gives a usable sprite, sized by StandIns
    // from the name.
    Sprite* s = Sprite::createWithSpriteFrameName("item_heart_f.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), StandIns::sizeFor("item_heart_f.png"));
    // A second request for the same frame must not add a second log line.
    Sprite::createWithSpriteFrameName("item_heart_f.png");
    EXPECT_EQ(logLines("item_heart_f.png"), 1u);
    EXPECT_EQ(logLines("cashtem-ipadhd.plist"), 1u);
    scene->addChild(s);
    this->frames(1);
    ASSERT_EQ(backend.renderer().lastFrameOf("standIn").size(), 1u);
    EXPECT_EQ(backend.renderer().lastFrameOf("standIn")[0].text, "item_heart_f.png");

    // A sheet whose picture is missing still gives its frames, drawn as stand-ins.
    writeFile("Item/item.plist", kSheet);
    ASSERT_TRUE(frames.addSpriteFramesWithFile("Item/item.plist"));
    EXPECT_TRUE(frames.getSpriteFrameByName("item_gem.png")->getTexture()->isStandIn());
    // The size comes from sourceSize in the sheet, so a layout built on it doesn't shift when the
    // picture is absent.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("item_gem.png")->getContentSize(), Size(50, 40));
}

// A stand-in frame drawn low on a tall canvas, as a trimmed frame: the sprite has the canvas's
// size and anchors on it, and the stand-in is painted where the picture lies (mirrored when the
// sprite is); a sheet's trimmed frame without its picture is painted over its trimmed part too.
TEST_F(TextureTest, AStandInOnACanvasIsPaintedWhereItsPictureLies) {
    // The last braces give a canvas of 100 x 200 and an offset of (10, -60) from its centre for a
    // picture of 40 x 20.
    static constexpr StandInFile kFiles[] = {
        {"pile.png", 40, 20, StandInRole::Icon, {}, false, 0, 0, {}, {100, 200, 10, -60}},
    };
    StandIns::install(kFiles, {}, {});
    Sprite* pile = Sprite::createWithSpriteFrameName("pile.png");
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->getContentSize(), Size(100, 200));
    pile->setPosition(500, 500);  // the canvas's centre
    scene->addChild(pile);
    Sprite* mirrored = Sprite::createWithSpriteFrameName("pile.png");
    mirrored->setFlippedX(true);
    mirrored->setPosition(500, 500);
    scene->addChild(mirrored);
    writeFile("Item/item.plist", kSheet);
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("Item/item.plist"));
    Sprite* gem = Sprite::createWithSpriteFrameName("item_gem.png");
    gem->setAnchorPoint(Vec2::ZERO);
    scene->addChild(gem);
    this->frames(1);
    const auto painted = backend.renderer().lastFrameOf("standIn");
    // Taken out before the size check, which would leave the test early on failure and keep the
    // table installed for the tests that follow.
    StandIns::uninstall();
    ASSERT_EQ(painted.size(), 3u);
    // The canvas is centred on (500, 500), so its corner is (450, 400). Inside it the picture
    // starts at (100 - 40) / 2 + 10 = 40 and (200 - 20) / 2 - 60 = 30, giving (490, 430).
    EXPECT_EQ(painted[0].world.apply(painted[0].rect), Rect(490, 430, 40, 20));
    // Mirroring turns the left gap of 40 into 100 - 40 - 40 = 20, hence 450 + 20 = 470. The height
    // is untouched.
    EXPECT_EQ(painted[1].world.apply(painted[1].rect), Rect(470, 430, 40, 20));
    // With its anchor at zero and no position set, the gem's own space matches the scene's, so the
    // trimmed corner (8, 3) shows up unchanged.
    EXPECT_EQ(painted[2].world.apply(painted[2].rect), Rect(8, 3, 40, 30));
}

TEST_F(TextureTest, UnusedFramesAreRemoved) {
    writeFile("Item/item.plist", kSheet);
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("Item/item.plist");
    Sprite* gem = Sprite::createWithSpriteFrameName("item_gem.png");
    scene->addChild(gem);
    this->frames(1);
    // The sprite in the scene still uses the gem's frame, which protects it. No sprite was made
    // from the medal's frame, so it is dropped even though both came from one sheet.
    frames.removeUnusedSpriteFrames();
    EXPECT_TRUE(frames.hasSpriteFrame("item_gem.png"));
    EXPECT_FALSE(frames.hasSpriteFrame("item_medal.png"));
}

}  // namespace

#include "engine/Sprite.h"

#include "engine/Ref.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithSpriteFrameName(frameName); });
}

Sprite::Sprite() = default;

Sprite::~Sprite() = default;

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    return texture && initWithTexture(texture);
}

// The order matters: the first step shows the whole picture and sets the region to its full size,
// so the narrower region has to come after it.
bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    if (!initWithFile(file)) return false;
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) {
        log("Sprite::initWithTexture: no texture");
        return false;
    }
    // init() is virtual, so a subclass's override runs here, before the picture is set.
    if (!init()) return false;
    setTexture(texture);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite::initWithSpriteFrame: no frame");
        return false;
    }
    if (!init()) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(frameName));
}

void Sprite::setTexture(const std::string& file) {
    // When no texture comes back the sprite keeps the picture it has.
    if (Texture2D* texture = TextureCache::getInstance().addImage(file)) setTexture(texture);
}

void Sprite::setTexture(Texture2D* texture) {
    paintRevision_ = 0;
    frame_ = nullptr;
    texture_ = texture;
    rotated_ = false;
    if (texture) {
        setTextureRect(Rect(Vec2::ZERO, texture->getContentSizeInPixels()));
    } else {
        // Without a rectangle draw() returns at once, so the sprite stays invisible until a
        // region, texture or frame is set.
        hasRect_ = false;
        rect_ = Rect::ZERO;
        drawRect_ = Rect::ZERO;
        setContentSize(Size::ZERO);
    }
}

// The region is taken as upright and untrimmed: Rect(10, 20, 30, 40) fills the content from its
// corner as (0, 0, 30, 40). The texture is left alone, so an empty sprite gains a rectangle to
// draw without one.
void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    hasRect_ = true;
    rotated_ = false;
    drawRect_ = Rect(Vec2::ZERO, rect.size);
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Null changes nothing here, whereas setTexture() empties the sprite on null.
    if (!frame) return;
    const RefPtr<SpriteFrame> held = frame;  // the frame may be the only holder of its texture's last reference
    paintRevision_ = 0;
    texture_ = frame->getTexture();
    frame_ = frame;
    rect_ = frame->getRect();
    rotated_ = frame->isRotated();
    hasRect_ = true;
    drawRect_ = frame->trimmedRectInOriginal();
    // The content takes the untrimmed size, so frames trimmed differently from pictures of one
    // size keep the same anchor and layout.
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(frameName));
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Compares texture and region, not frame pointers, so a different frame object for the same
    // region also counts as shown.
    return frame && frame->getTexture() == texture_ && frame->getRect() == rect_;
}

void Sprite::repaintStandIn(const Color4B& tint) {
    // The caption is rebuilt only when the revision moved; a new tint alone needs just the
    // colouring below. The texture must not be null, which draw() checks first.
    if (paintRevision_ != StandIns::revision()) {
        const std::string& caption = !standInName_.empty()                          ? standInName_
                                     : frame_ && !frame_->getName().empty() ? frame_->getName()
                                                                            : texture_->shortName();
        paint_.describe(texture_->standInLook(), caption);
        paintRevision_ = StandIns::revision();
    }
    paint_.colour(texture_->standInLook(), tint);
    paintTint_ = tint;
}

Rect Sprite::standInArea() const {
    if (!frame_ || frame_->getOriginalSize() == frame_->getRect().size) return Rect(Vec2::ZERO, getContentSize());
    Rect area = drawRect_;
    // Flipping swaps the trimmed margins: in a content 100 wide, a picture from x 10 to 70 moves
    // to x 30, leaving 10 free on the right.
    if (flipX_) area.origin.x = getContentSize().width - drawRect_.getMaxX();
    if (flipY_) area.origin.y = getContentSize().height - drawRect_.getMaxY();
    return area;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world) {
    if (!hasRect_) return;  // an empty holder
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    if (texture_ && texture_->isStandIn()) {
        if (paintRevision_ != StandIns::revision() || !(paintTint_ == color)) repaintStandIn(color);
        renderer.drawStandIn(world, standInArea(), paint_);
        return;
    }
    // A null texture also gets here once a rectangle is set, and goes to the renderer as a quad
    // with colour but no picture.
    TexturedQuad quad;
    quad.texture = texture_;
    quad.source = rect_;
    quad.sourceRotated = rotated_;
    quad.dest = drawRect_;
    if (flipX_) quad.dest.origin.x = getContentSize().width - drawRect_.getMaxX();
    if (flipY_) quad.dest.origin.y = getContentSize().height - drawRect_.getMaxY();
    quad.color = color;
    quad.blend = blend_;
    quad.flipX = flipX_;
    quad.flipY = flipY_;
    renderer.drawQuad(world, quad);
}

}  // namespace eng

/*
 * Describes one region of a texture and works out where it sits in the untrimmed picture. Both
 * create() forms go through init(), which refuses a frame without a texture or a positive size.
 */
#include "engine/SpriteFrame.h"

#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture2D* texture) {
    if (!texture) return nullptr;
    const Size& size = texture->getContentSizeInPixels();
    return create(texture, Rect(Vec2::ZERO, size), false, Vec2::ZERO, size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    return createAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame::~SpriteFrame() = default;

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    if (!texture || rect.size.width <= 0 || rect.size.height <= 0) {
        log("SpriteFrame: needs a texture and a region of some size");
        return false;
    }
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    // An original size missing either side falls back to the region's own, as if nothing was
    // trimmed.
    originalSize_ = originalSize.width > 0 && originalSize.height > 0 ? originalSize : rect.size;
    return true;
}

// The region is centred, then shifted: 60x40 in an original of 100x80 with offset (5, -10) lies at
// x 20 + 5 = 25, y 20 - 10 = 10.
Rect SpriteFrame::trimmedRectInOriginal() const {
    const Size& trimmed = rect_.size;
    return Rect((originalSize_.width - trimmed.width) * 0.5f + offset_.x,
                (originalSize_.height - trimmed.height) * 0.5f + offset_.y, trimmed.width, trimmed.height);
}

}  // namespace eng

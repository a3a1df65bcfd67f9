#pragma once

#include <string>

#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/RefPtr.h"

namespace eng {

class Texture2D;

// A named region of a texture (a picture packed in a sheet): where it lies in the texture
// (pixels, origin top-left), whether it is stored turned, and the size and offset of the
// untrimmed picture it stands for.
class SpriteFrame final : public Ref {
public:
    // The whole texture.
    static SpriteFrame* create(Texture2D* texture);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    SpriteFrame() = default;
    ~SpriteFrame() override;
    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

    Texture2D* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    // Centre of the trimmed region relative to the centre of the original picture (y up).
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    // Where the trimmed region sits inside the original picture, y up.
    Rect trimmedRectInOriginal() const;
    // The name the SpriteFrameCache knows it by (empty for a frame made elsewhere).
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

}  // namespace eng

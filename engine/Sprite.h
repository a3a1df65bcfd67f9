#pragma once

#include <string>

#include "engine/BlendFunc.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/StandInPaint.h"

namespace eng {

class SpriteFrame;
class Texture2D;

// A picture on screen: a texture or a region of one (a sheet's frame), tinted by the node's
// colour and opacity, optionally flipped, in a blend function. An empty sprite has no
// texture and draws nothing (a holder); given a texture rectangle it draws a solid rectangle
// of its colour. A picture whose file is missing is a stand-in of a nominal size, so
// create(file) returns null only for an empty name. Anchor at the centre by default.
//   Sprite* fade = Sprite::create();
//   fade->setTextureRect(Rect(0, 0, width, height));   // a solid black overlay
//   fade->setColor(Color3B::BLACK);
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    // A region of the picture, in its pixels (origin top-left).
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    Sprite();
    ~Sprite() override;
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& frameName);

    // --- what it shows ------------------------------------------------------------------------
    // The whole picture; the content size follows it.
    void setTexture(const std::string& file);
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    // The region of the texture shown (pixels, origin top-left); the content size becomes its size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    // The frame shown, or null for a sprite made from a file or a texture.
    SpriteFrame* getSpriteFrame() const { return frame_; }
    // Whether the sprite shows that frame's region of that frame's texture.
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    // --- look ----------------------------------------------------------------------------------
    void setFlippedX(bool flipped) { flipX_ = flipped; }
    void setFlippedY(bool flipped) { flipY_ = flipped; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // What a stand-in of a picture without words says it shows (a portrait's unit), in place
    // of its file name; the art itself ignores it.
    void setStandInName(const std::string& name) {
        standInName_ = name;
        paintRevision_ = 0;  // the kept paint shows the old name
    }
    const std::string& getStandInName() const { return standInName_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    // The stand-in's paint is kept until the tint, the picture or the stand-in tables change;
    // this paints it again for the tint, with its words too when the picture or tables changed.
    void repaintStandIn(const Color4B& tint);
    // Where a stand-in is painted: the whole content, or the picture's part of a trimmed frame.
    Rect standInArea() const;

    RefPtr<Texture2D> texture_;
    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    bool rotated_ = false;
    bool hasRect_ = false;  // a texture rectangle was set (an empty sprite then draws a solid rect)
    Rect drawRect_;         // where the region lies in the content, y up (trimmed frames sit inside)
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blend_;
    std::string standInName_;
    StandInPaint paint_;
    Color4B paintTint_;
    uint64_t paintRevision_ = 0;  // 0: none kept
};

}  // namespace eng

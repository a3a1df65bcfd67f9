#pragma once

#include <SDL.h>

#include <span>
#include <string>
#include <vector>

#include "desktop/DrawHelpers.h"
#include "desktop/PendingFills.h"
#include "desktop/SdlFonts.h"
#include "desktop/SdlTextCache.h"
#include "desktop/SdlTextureCache.h"
#include "engine/Renderer.h"

// The engine's renderer on SDL2: every primitive becomes triangles through
// SDL_RenderGeometry, so any affine transform (rotation, scale, mirror, skew) works.
// World space (y up, the visible size) maps straight onto the renderer's output (y down),
// scaled to fit and letterboxed, so nothing is drawn at one size and scaled again. Pictures
// come from the texture cache, text from the system font; missing pictures, fonts and
// skeletons are drawn as readable stand-ins. On SDL's software renderer fills are laid and
// blended here, straight into the surface it draws on, with the same pixels as SDL's: opaque
// ones held back until something else is drawn over them, and not written again where the
// window still shows them from the last frame (PendingFills, CanvasTiles).
class SdlRenderer final : public eng::Renderer {
public:
    // `canvas`: the surface a software renderer was made on (SDL_CreateSoftwareRenderer); a
    // software renderer of a window draws on the window's surface, found by itself.
    SdlRenderer(SDL_Renderer* renderer, std::string fontPath, SDL_Surface* canvas = nullptr);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame(const eng::Size& visibleSize) override;
    void endFrame() override;
    void fillRect(const eng::AffineTransform& world, const eng::Rect& rect, const eng::Color4B& color) override;
    void drawQuad(const eng::AffineTransform& world, const eng::TexturedQuad& quad) override;
    void drawLine(const eng::AffineTransform& world, const eng::Vec2& from, const eng::Vec2& to, float width,
                  const eng::Color4B& color) override;
    void drawText(const eng::AffineTransform& world, const eng::TextRun& run) override;
    void drawStandIn(const eng::AffineTransform& world, const eng::Rect& rect, const eng::StandInPaint& paint) override;
    void drawSkeletonStandIn(const eng::AffineTransform& world, const eng::Rect& rect,
                             const eng::SkeletonStandInPaint& paint) override;
    void pushClip(const eng::AffineTransform& world, const eng::Rect& rect) override;
    void popClip() override;

    // Lays what the frame holds back and draws SDL's queue, for a look at the canvas before the
    // frame ends (endFrame does it too).
    void flush();

    SdlFonts& fonts() { return fonts_; }
    std::size_t cachedTexts() const { return texts_.size(); }

private:
    struct Clip {
        SDL_Rect rect;
        bool empty;
    };
    // Node space to target pixels.
    eng::AffineTransform toPixels(const eng::AffineTransform& world) const;
    // How many target pixels one node-space unit spans (the transform's mean scale).
    static float pixelScale(const eng::AffineTransform& pixels);
    bool clippedAway() const { return !clips_.empty() && clips_.back().empty; }
    void applyClip();
    // The surface this frame's translucent fills are blended into, or null (SDL blends them).
    SDL_Surface* findCanvas() const;
    // The current clip on the canvas, in its pixels: the viewport, cut by the innermost clip.
    SDL_Rect canvasClip() const;
    // Clears the output to black before the frame's first drawing, unless that drawing is an
    // opaque fill of `cover` (viewport pixels) that hides the whole output anyway. (Without a
    // canvas: on one the clear is a held fill like any other.)
    void clearBeforeDrawing(const SDL_Rect* cover = nullptr);
    // Where a viewport-pixel rect lands on the canvas, cut to the current clip.
    SDL_Rect onCanvas(const SDL_Rect& rect, bool stretched) const;
    // Lays the held fills under what is about to be drawn inside `box` (viewport pixels), or
    // inside the whole pixels around `extent` (viewport pixels), with one to spare for SDL's
    // edges.
    void uncover(const SDL_Rect& box);
    void uncover(const draw::Extent& extent);
    // A convex polygon (node space) as a triangle fan.
    void fillPolygon(const eng::AffineTransform& pixels, std::span<const eng::Vec2> points, const eng::Color4B& color);
    // The whole-pixel box of a node-space rect; false when the transform turns or skews it.
    static bool pixelBox(const eng::AffineTransform& pixels, const eng::Rect& rect, SDL_Rect& box);
    // pixelBox, only when the rect's corners lie on whole pixels.
    static bool wholePixelBox(const eng::AffineTransform& pixels, const eng::Rect& rect, SDL_Rect& box);
    // A rectangle with corners of `radius` (node units; 0: square), filled or as a border of
    // `widthPixels`: rows of plain rectangles while it stays upright, else polygons.
    void fillRoundedRect(const eng::AffineTransform& pixels, const eng::Rect& rect, float radius, const eng::Color4B& color);
    void strokeRoundedRect(const eng::AffineTransform& pixels, const eng::Rect& rect, float radius, float widthPixels,
                           const eng::Color4B& color);
    // Fills the collected spans in one call and empties them.
    void fillSpans(const eng::Color4B& color);
    // fillSpans on the canvas, through the held fills: spans worth holding are held, or laid
    // over held fills; smaller ones drawn at once.
    void fillSpansOnCanvas(const eng::Color4B& color);
    // `uv` gives the texture corner of each destination corner, bottom-left first, anticlockwise.
    void drawTexture(const eng::AffineTransform& pixels, SDL_Texture* texture, const eng::Rect& dest,
                     const SDL_FPoint (&uv)[4], const eng::Color4B& color, SDL_BlendMode blend);
    // The quick copy for a quad that stays an upright rectangle on screen (scaled or mirrored);
    // false when it is turned or skewed, or its picture is turned in the texture.
    bool copyRectangle(const eng::AffineTransform& pixels, SDL_Texture* texture, const eng::Rect& dest,
                         const SDL_FPoint (&uv)[4], const eng::Color4B& color);
    // A line between two target-pixel points.
    void pixelLine(const eng::Vec2& a, const eng::Vec2& b, float widthPixels, const eng::Color4B& color);
    void drawTextBoxes(const eng::AffineTransform& pixels, const eng::TextRun& run);

    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    SdlFonts fonts_;
    SdlTextCache texts_;
    SDL_Surface* givenCanvas_;
    SDL_Surface* canvas_ = nullptr;
    SDL_Rect viewport_{0, 0, 0, 0};
    SDL_Point output_{0, 0};
    bool clearPending_ = false;
    std::vector<Clip> clips_;
    eng::AffineTransform worldToPixels_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Rect> spans_;
    std::vector<SDL_Rect> placedSpans_;
    std::vector<SDL_Rect> smallSpans_;
    PendingFills pending_;
};

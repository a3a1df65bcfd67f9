// The desktop renderer's stand-ins for missing pictures and skeletons, drawn as the engine
// painted them.
#include <algorithm>
#include <cmath>

#include "desktop/DrawHelpers.h"
#include "desktop/SdlRenderer.h"
#include "engine/StandInLabels.h"
#include "engine/TextMetrics.h"
#include "engine/Utf8.h"

namespace {

using eng::Color4B;
using eng::Rect;
using eng::Vec2;

// Lines and the widest line's length in characters.
void measure(const std::string& text, std::size_t& lines, std::size_t& widest) {
    // Text without a newline is still one line, so the count starts at one. For "ab\ncde" the
    // results are 2 lines and a widest of 3; a trailing newline adds an empty last line.
    lines = 1;
    widest = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        widest = std::max(widest, eng::utf8Length(std::string_view(text).substr(start, end == std::string::npos ? end : end - start)));
        if (end == std::string::npos) break;
        ++lines;
        start = end + 1;
    }
    // The caption size is divided by this width, so a text made only of newlines must not leave it
    // at zero.
    widest = std::max<std::size_t>(widest, 1);
}

// Centres the text in `box`; callers that need another alignment change the returned run. The
// outline is 6% of the size but at least 1 node unit, so size 40 gives 2.4 and size 10 gives 1. A
// transparent outline colour gives width 0, which makes drawText skip the outline.
eng::TextRun captionRun(const std::string& text, float size, const Color4B& color, const Color4B& outline, const Rect& box) {
    eng::TextRun run;
    run.text = text;
    run.fontSize = size;
    run.color = color;
    run.outlineColor = outline;
    run.outlineWidth = outline.a > 0 ? std::max(1.0f, size * 0.06f) : 0.0f;
    run.box = box;
    run.hAlign = eng::TextHAlignment::Center;
    run.vAlign = eng::TextVAlignment::Center;
    return run;
}

}  // namespace

// Paints back to front: fill, band, border, labels, caption. The shape helpers take the pixel
// transform, while drawText takes `world` because it applies toPixels itself.
void SdlRenderer::drawStandIn(const eng::AffineTransform& world, const Rect& rect, const eng::StandInPaint& paint) {
    if (clippedAway() || rect.size.width <= 0 || rect.size.height <= 0) return;
    const eng::AffineTransform pixels = toPixels(world);
    Rect shape = rect;
    // A quarter of the shorter side, up to 12 node units: a 100 x 20 rect gets a radius of 5.
    float radius = std::min({12.0f, rect.size.width / 4, rect.size.height / 4});
    if (paint.shape == eng::StandInShape::Box) radius = 0;
    if (paint.shape == eng::StandInShape::Disc) {
        const float side = std::min(rect.size.width, rect.size.height);
        // The disc is a rounded square, centred in the rect, whose radius is half its side. A 100
        // x 60 rect gives a 60 x 60 square starting 20 units in from the left, with radius 30.
        shape = Rect(rect.getMidX() - side / 2, rect.getMidY() - side / 2, side, side);
        radius = side / 2;
    }
    fillRoundedRect(pixels, shape, radius, paint.fill);
    if (paint.band.a > 0) {
        // `bandFrom` and `bandTo` are shares of the height counted from the bottom, since y points
        // up: 0.25 to 0.5 of an 80 unit shape starts 20 up and is 20 high.
        const Rect band(shape.getMinX(), shape.getMinY() + shape.size.height * paint.bandFrom, shape.size.width,
                        shape.size.height * (paint.bandTo - paint.bandFrom));
        fillRoundedRect(pixels, band, 0, paint.band);
    }
    // The border width is in target pixels, so it stays equally thick at any scale. It comes after
    // the band, which would otherwise cover its sides.
    if (paint.borderPixels > 0) strokeRoundedRect(pixels, shape, radius, paint.borderPixels, paint.border);
    // Labels depend on the caption's colour but not on its text, so they must be drawn before the
    // return for an empty caption.
    if (paint.captionColor.a > 0) {
        for (const eng::StandInPaint::Label& label : paint.labels) drawText(world, eng::standInLabelRun(paint, label, shape));
    }
    if (paint.caption.empty() || paint.captionColor.a == 0) return;
    std::size_t lines = 1, widest = 1;
    measure(paint.caption, lines, widest);
    const float advance = eng::FixedTextMetrics::kAdvance, lineHeight = eng::FixedTextMetrics::kLineHeight;
    if (paint.place == eng::CaptionPlace::Corner) {
        // Small, at the bottom left, never more than a fifth of the height.
        const float size = std::clamp(std::min(rect.size.height * 0.2f, 14.0f / pixelScale(pixels)), 4.0f, 14.0f);
        // Placed by `rect`, not `shape`, so a disc's caption goes to the corner of the full rect.
        // The width stays at least 1 because drawText turns wrapping off for a box without width.
        eng::TextRun run = captionRun(paint.caption, size, paint.captionColor, paint.captionOutline,
                                      Rect(rect.getMinX() + size * 0.4f, rect.getMinY() + size * 0.2f,
                                           std::max(1.0f, rect.size.width - size * 0.8f), size * lineHeight * lines));
        run.hAlign = eng::TextHAlignment::Left;
        run.vAlign = eng::TextVAlignment::Bottom;
        drawText(world, run);
        return;
    }
    // As large as fits the shape (a disc's text stays inside its square), up to 40, or 72 for
    // the words of a panel (a logo, a title plate).
    const float inner = paint.shape == eng::StandInShape::Disc ? 0.72f : 0.88f;
    const float largest = paint.role == eng::StandInRole::Panel ? 72.0f : 40.0f;
    // The first ratio is the size at which all lines fit the height, the second the size at which
    // the widest line fits the width. The smaller one satisfies both, until the floor of 6 takes
    // over.
    const float size = std::clamp(std::min(shape.size.height * inner / (lineHeight * lines),
                                           shape.size.width * inner / (advance * widest)),
                                  6.0f, largest);
    drawText(world, captionRun(paint.caption, size, paint.captionColor, paint.captionOutline, shape));
}

void SdlRenderer::drawSkeletonStandIn(const eng::AffineTransform& world, const Rect& rect,
                                      const eng::SkeletonStandInPaint& paint) {
    if (!paint.figure) {
        drawStandIn(world, rect, paint.shape);
        return;
    }
    // A transparent body hides the whole figure, name and motion included.
    if (paint.body.a == 0 || clippedAway() || rect.size.width <= 0 || rect.size.height <= 0) return;
    const eng::AffineTransform pixels = toPixels(world);
    const float x = rect.getMidX(), y = rect.getMinY(), w = rect.size.width, h = rect.size.height;
    // pixelLine takes its width in pixels, so the stroke is scaled here, while the minimum of 2
    // applies in node units beforehand. A 100 x 200 rect at scale 2 gives 5 units, or 10 pixels,
    // and an edge of 3.5.
    const float stroke = std::max(2.0f, std::min(w, h) * 0.05f) * pixelScale(pixels);
    const float edge = std::max(2.0f, stroke * 0.35f);  // the outline around every stroke
    const float head = std::min(w, h) * 0.12f;
    // Heights are shares measured up from the rect's bottom: with h = 200 the hip is at 80, the
    // shoulder at 124 and the neck at 140.
    const Vec2 neck{x, y + h * 0.70f}, hip{x, y + h * 0.40f}, shoulder{x, y + h * 0.62f};
    const Vec2 headCentre{x, y + h * 0.82f};
    const float facing = paint.facingLeft ? -1.0f : 1.0f;
    const std::pair<Vec2, Vec2> limbs[] = {{neck, hip},
                                          {shoulder, {x - w * 0.28f, y + h * 0.46f}},
                                          {shoulder, {x + w * 0.28f, y + h * 0.46f}},
                                          {hip, {x - w * 0.20f, y + h * 0.14f}},
                                          {hip, {x + w * 0.20f, y + h * 0.14f}}};
    // Outline first, then the body over it; a nose on the head points the way it faces.
    for (int pass = 0; pass < 2; ++pass) {
        const Color4B& c = pass == 0 ? paint.outline : paint.body;
        // The head and nose are in node space, so the pixel edge is converted back for them. Limbs
        // are widened in pixels by twice the edge, once for each side.
        const float grow = pass == 0 ? edge / pixelScale(pixels) : 0.0f;
        for (const auto& [a, b] : limbs) pixelLine(pixels.apply(a), pixels.apply(b), stroke + (pass == 0 ? 2 * edge : 0), c);
        const float r = head + grow;
        fillRoundedRect(pixels, Rect(headCentre.x - r, headCentre.y - r, 2 * r, 2 * r), r, c);
        // The base lies inside the head at 0.7 of its radius and the tip outside at 1.6, so the
        // nose joins the head without a gap. `facing` mirrors it about the head's centre.
        const Vec2 nose[3] = {{headCentre.x + facing * (head * 0.7f), headCentre.y + head * 0.45f + grow},
                              {headCentre.x + facing * (head * 1.6f + grow), headCentre.y},
                              {headCentre.x + facing * (head * 0.7f), headCentre.y - head * 0.45f - grow}};
        fillPolygon(pixels, nose, c);
    }
    // Both texts take the body's alpha, so they fade together with the figure.
    const Color4B light{250, 250, 250, paint.body.a}, dark{0, 0, 0, paint.body.a};
    if (!paint.name.empty()) {
        // The box is twice the rect's width and reaches from 0.96 to 1.10 of its height, so a long
        // name has room and sits partly above the rect.
        drawText(world, captionRun(paint.name, std::clamp(h * 0.10f, 10.0f, 30.0f), light, dark,
                                   Rect(x - w, y + h * 0.96f, 2 * w, h * 0.14f)));
    }
    if (!paint.motion.empty()) {
        drawText(world, captionRun(paint.motion, std::clamp(h * 0.07f, 8.0f, 22.0f), light, dark,
                                   Rect(x - w / 2, y, w, h * 0.12f)));
    }
}

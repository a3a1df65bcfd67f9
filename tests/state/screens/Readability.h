#pragma once

// The readability check of a frame seen through its stand-ins: no label or character-map text
// may be hidden by an opaque picture drawn after it, lie under a button or a worded plate drawn
// after it (translucent or not), run into another text, be crossed by a frame's border line, or
// be drawn in a colour too close to what lies under it; and no button or tab may lie across a
// picture or plate, or under one.
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ColorContrast.h"
#include "engine/TextMetrics.h"
#include "engine/Utf8.h"
#include "engine/headless/HeadlessRenderer.h"

namespace readability {


using eng::Color4B;
using eng::ColorContrast;
using eng::Rect;
using Record = eng::HeadlessRenderer::DrawRecord;

constexpr float kLeastContrast = 3.0f;  // large text on its ground
constexpr uint8_t kOpaque = 200;        // a fill at least this opaque hides what lies under it

inline bool overlaps(const Rect& a, const Rect& b, float& shared) {
    const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    shared = w > 0 && h > 0 ? w * h : 0.0f;
    return shared > 0;
}

// Whether a line holds only digits and the marks numbers are written with: its letters stand on
// the baseline and are far shorter than the line's box, unlike words, whose capitals, accents
// and descenders fill most of it.
inline bool isNumberLine(std::string_view line) {
    return line.find_first_not_of("0123456789 .:+-%") == std::string_view::npos &&
           line.find_first_of("0123456789") != std::string_view::npos;
}

// Where the digits of a line of them lie in its 1.2-size-high box, in font sizes above its
// bottom, as the desktop's font draws them.
constexpr float kDigitsBottom = 0.18f;
constexpr float kDigitsTop = 0.93f;

// Where the text's letters lie on screen, by the measure the layout used (the fixed one unless a
// test installs another), aligned in the run's box: the lines' boxes, except that a first or
// last line of digits ends at its digits.
inline Rect inkOf(const Record& r) {
    std::size_t lines = 1, start = 0;
    float w = 0;
    std::string first, last;
    while (true) {
        const std::size_t end = r.text.find('\n', start);
        last = r.text.substr(start, end == std::string::npos ? end : end - start);
        if (lines == 1) first = last;
        w = std::max(w, eng::TextMetrics::current().lineWidth(last, r.fontName, r.fontSize));
        if (end == std::string::npos) break;
        ++lines;
        start = end + 1;
    }
    const float h = lines * r.fontSize * eng::FixedTextMetrics::kLineHeight;
    const Rect& box = r.rect;
    const float iw = box.size.width > 0 ? std::min(w, box.size.width) : w;
    const float ih = box.size.height > 0 ? std::min(h, box.size.height) : h;
    float x = box.getMinX(), y = box.getMaxY() - ih;
    if (r.hAlign == eng::TextHAlignment::Center) x += (box.size.width - iw) / 2;
    if (r.hAlign == eng::TextHAlignment::Right) x += box.size.width - iw;
    if (r.vAlign == eng::TextVAlignment::Center) y = box.getMinY() + (box.size.height - ih) / 2;
    if (r.vAlign == eng::TextVAlignment::Bottom) y = box.getMinY();
    float top = y + ih, bottom = y;
    if (isNumberLine(first)) top -= (eng::FixedTextMetrics::kLineHeight - kDigitsTop) * r.fontSize;
    // A block taller than its box is cut at the box's bottom, not at its last line.
    if (isNumberLine(last) && ih == h) bottom += kDigitsBottom * r.fontSize;
    return r.world.apply(Rect(x, bottom, iw, std::max(0.0f, top - bottom)));
}

// A plain colour: a colour layer, or a sprite without a picture.
inline bool isColourLayer(const Record& r) { return r.kind == "fillRect" || (r.kind == "quad" && r.text.empty()); }

// A stand-in's painted shape, or colour layer, that a reader sees as a surface.
inline bool isSurface(const Record& r) {
    return isColourLayer(r) || r.kind == "standIn" || (r.kind == "skeletonStandIn" && !r.figure);
}

// A dim laid over the text later: the text is behind an overlay on purpose.
inline bool dimmedLater(const std::vector<Record>& frame, std::size_t text, const Rect& ink) {
    for (std::size_t j = text + 1; j < frame.size(); ++j) {
        const Record& r = frame[j];
        float shared = 0;
        if (isColourLayer(r) && r.color.a >= 120 && overlaps(ink, r.world.apply(r.rect), shared) &&
            shared >= 0.99f * ink.size.width * ink.size.height) {
            return true;
        }
    }
    return false;
}

// Windows and backdrops are meant to cover what lies behind them.
inline bool mayCover(const Record& r) {
    return r.role == eng::StandInRole::Panel || r.role == eng::StandInRole::Background;
}

// The colour under a point: every surface drawn before `upTo` that holds it, laid over black.
inline Color4B groundAt(const std::vector<Record>& frame, std::size_t upTo, eng::Vec2 at) {
    Color4B ground{0, 0, 0, 255};
    for (std::size_t i = 0; i < upTo; ++i) {
        const Record& r = frame[i];
        if (isSurface(r) && r.world.apply(r.rect).containsPoint(at)) ground = ColorContrast::blend(r.color, ground);
    }
    return ground;
}

// A button, a tab or a plate with words of its own, drawn over a text, hides it however translucent.
inline bool isButtonOrPlate(const Record& r) {
    if (r.kind != "standIn" && r.kind != "skeletonStandIn") return false;
    if (r.figure || r.color.a < 20) return false;
    const bool skeletonDisc = r.kind == "skeletonStandIn" && r.role == eng::StandInRole::Icon;  // a tab, a "+"
    return r.role == eng::StandInRole::Button || (r.role == eng::StandInRole::Panel && !r.text.empty()) ||
           (skeletonDisc && !r.text.empty());
}

// Whether a disc's rim runs through the letters' box: part of the box lies inside the disc (the
// largest circle in the stand-in's rect, as it is painted) and part outside.
inline bool rimCrosses(const Rect& box, float x0, float x1, float y0, float y1) {
    const float r = std::min(box.size.width, box.size.height) / 2;
    const float cx = box.getMidX(), cy = box.getMidY();
    const float nearX = std::clamp(cx, x0, x1) - cx, nearY = std::clamp(cy, y0, y1) - cy;
    const float farX = std::max(cx - x0, x1 - cx), farY = std::max(cy - y0, y1 - cy);
    return nearX * nearX + nearY * nearY < r * r && farX * farX + farY * farY > r * r;
}

// Whether one of the rect's edges, or a disc's rim, runs through the letters (a margin of a
// tenth of the font size lets a line touch them); figures have no outline of their own, and a
// stand-in painted without a border line (a backdrop, an effect) is recorded with none.
inline bool borderCrosses(const Record& frame, const Rect& ink, float fontSize) {
    if ((frame.kind != "standIn" && frame.kind != "skeletonStandIn") || frame.figure || frame.border.a < 100) {
        return false;
    }
    const Rect box = frame.world.apply(frame.rect);
    const float m = 0.1f * fontSize;
    const float x0 = ink.getMinX() + m, x1 = ink.getMaxX() - m, y0 = ink.getMinY() + m, y1 = ink.getMaxY() - m;
    if (x0 >= x1 || y0 >= y1) return false;
    if (frame.role == eng::StandInRole::Icon) return rimCrosses(box, x0, x1, y0, y1);
    auto across = [](float at, float from, float to) { return at > from && at < to; };
    auto spans = [](float a0, float a1, float b0, float b1) { return std::min(a1, b1) > std::max(a0, b0); };
    const bool rows = spans(box.getMinY(), box.getMaxY(), y0, y1);
    const bool columns = spans(box.getMinX(), box.getMaxX(), x0, x1);
    return (rows && (across(box.getMinX(), x0, x1) || across(box.getMaxX(), x0, x1))) ||
           (columns && (across(box.getMinY(), y0, y1) || across(box.getMaxY(), y0, y1)));
}

// A surface drawn between a frame and a text that lies over the whole text: the frame's lines
// beneath it do not show where the text is.
inline bool coveredBetween(const std::vector<Record>& frame, std::size_t from, std::size_t to, const Rect& ink) {
    for (std::size_t k = from + 1; k < to; ++k) {
        const Record& r = frame[k];
        float shared = 0;
        if (isSurface(r) && r.color.a >= 120 && overlaps(ink, r.world.apply(r.rect), shared) &&
            shared >= 0.99f * ink.size.width * ink.size.height) {
            return true;
        }
    }
    return false;
}

// A button or a tab a player presses: a button's shape, or a skeleton button's disc with its words.
inline bool isControl(const Record& r) {
    if (r.figure || r.color.a < 20) return false;
    if (r.kind == "standIn") return r.role == eng::StandInRole::Button;
    return r.kind == "skeletonStandIn" &&
           (r.role == eng::StandInRole::Button || (r.role == eng::StandInRole::Icon && !r.text.empty()));
}

// A picture, a button or a plate with words of its own: a shape a reader takes for a thing.
inline bool isPictureOrPlate(const Record& r) {
    if ((r.kind != "standIn" && r.kind != "skeletonStandIn") || r.figure || r.color.a < 20) return false;
    using eng::StandInRole;
    return r.role == StandInRole::Icon || r.role == StandInRole::Plain || r.role == StandInRole::Button ||
           (r.role == StandInRole::Panel && !r.text.empty());
}

inline bool holds(const Rect& outer, const Rect& inner) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

// Whether of two shapes, `under` drawn before `over`, one a control and the other a picture or
// plate, one lies across the other's box: a picture or plate over a button or tab hides it, a
// button over a picture hides the picture and makes the two read as one. A badge inside its
// button and a button on its plate belong together; a shape covered in between is not seen.
inline bool controlOverlap(const std::vector<Record>& frame, std::size_t under, std::size_t over) {
    const Record& a = frame[under];
    const Record& b = frame[over];
    const Rect lower = a.world.apply(a.rect), upper = b.world.apply(b.rect);
    if (lower.getMaxX() <= 0 || lower.getMaxY() <= 0 || upper.getMaxX() <= 0 || upper.getMaxY() <= 0) return false;
    float shared = 0;
    const float least = std::min(lower.size.width * lower.size.height, upper.size.width * upper.size.height);
    if (!overlaps(lower, upper, shared) || shared <= 0.2f * least) return false;
    if (isControl(a) && holds(lower, upper)) return false;
    if (isControl(b) && holds(lower, upper)) return false;
    return !coveredBetween(frame, under, over, lower);
}

inline bool isShownText(const Record& r) {
    return r.kind == "text" && r.color.a >= 100 && r.text.find_first_not_of(" \n") != std::string::npos;
}

inline std::string placed(const Rect& box) {
    std::ostringstream out;
    out << "(" << box.getMinX() << "," << box.getMinY() << " " << box.size.width << "x" << box.size.height << ")";
    return out.str();
}

inline bool readable(const Color4B& text, const Color4B& outline, float outlineWidth, const Color4B& ground) {
    if (ColorContrast::ratio(text, ground) >= kLeastContrast) return true;
    if (outlineWidth <= 0 || outline.a < 100) return false;
    return ColorContrast::ratio(text, ColorContrast::blend(outline, ground)) >= kLeastContrast;
}

inline std::string colour(const Color4B& c) {
    std::ostringstream out;
    out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
    return out.str();
}

// A caption that is only a picture's file name ("m_shadow_pure", "progstar-e"): lower-case
// letters and digits joined by underscores or hyphens, which tells a player nothing.
inline bool looksLikeFileName(const std::string& text) {
    bool joined = false;
    for (const char c : text) {
        if (c == '_' || c == '-') {
            joined = true;
        } else if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return joined;
}

// What a player could not read in the frame, one line a fault.
inline std::vector<std::string> faultsOf(const std::vector<Record>& frame) {
    std::vector<std::string> faults;
    std::vector<bool> control(frame.size()), shape(frame.size());
    for (std::size_t i = 0; i < frame.size(); ++i) {
        control[i] = isControl(frame[i]);
        shape[i] = isPictureOrPlate(frame[i]);
    }
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const Record& r = frame[i];
        const bool caption = isSurface(r) && r.kind != "fillRect" && !r.text.empty() && r.captionColor.a >= 100;
        if (caption) {
            const Rect box = r.world.apply(r.rect);
            const Color4B ground = ColorContrast::blend(r.color, groundAt(frame, i, {box.getMidX(), box.getMidY()}));
            if (!readable(r.captionColor, r.outlineColor, 1, ground)) {
                faults.push_back("stand-in caption \"" + r.text + "\" " + colour(r.captionColor) + " on " + colour(ground));
            }
            if (looksLikeFileName(r.text)) faults.push_back("stand-in shows its file name \"" + r.text + "\"");
        }
        for (std::size_t j = i + 1; j < frame.size() && (control[i] || shape[i]); ++j) {
            if (((control[i] && shape[j]) || (shape[i] && control[j])) && controlOverlap(frame, i, j)) {
                faults.push_back("stand-in \"" + frame[j].text + "\" " + placed(frame[j].world.apply(frame[j].rect)) +
                                 " lies across \"" + r.text + "\" " + placed(r.world.apply(r.rect)) + " drawn before it");
            }
        }
        if (!isShownText(r)) continue;
        const Rect ink = inkOf(r);
        // Beyond the screen's lower left nothing is seen: battle screens park their stage's
        // definition there.
        if (ink.getMaxX() <= 0 || ink.getMaxY() <= 0) continue;
        if (dimmedLater(frame, i, ink)) continue;
        const float area = ink.size.width * ink.size.height;
        const Color4B ground = groundAt(frame, i, {ink.getMidX(), ink.getMidY()});
        if (!readable(r.color, r.outlineColor, r.outlineWidth, ground)) {
            faults.push_back("\"" + r.text + "\" " + colour(r.color) + " on " + colour(ground));
        }
        for (std::size_t j = 0; j < frame.size(); ++j) {
            const Record& other = frame[j];
            if (j == i) continue;
            float shared = 0;
            if (borderCrosses(other, ink, r.fontSize) && (j > i || !coveredBetween(frame, j, i, ink))) {
                faults.push_back("\"" + r.text + "\" " + placed(ink) + " is crossed by the border of \"" + other.text + "\" " +
                                 placed(other.world.apply(other.rect)));
            }
            if (j < i) continue;
            if (isShownText(other)) {
                const Rect otherInk = inkOf(other);
                const float least = std::min(area, otherInk.size.width * otherInk.size.height);
                if (overlaps(ink, otherInk, shared) && shared > 0.1f * least) {
                    faults.push_back("\"" + r.text + "\" " + placed(ink) + " runs into \"" + other.text + "\" " + placed(otherInk));
                }
                continue;
            }
            const Rect box = other.world.apply(other.rect);
            if (!overlaps(ink, box, shared) || shared <= 0.2f * area) continue;
            const bool hides = isSurface(other) && !isColourLayer(other) && !mayCover(other) && other.color.a >= kOpaque;
            if (hides || isButtonOrPlate(other)) {
                faults.push_back("\"" + r.text + "\" at " + std::to_string(ink.getMidX()) + "," +
                                 std::to_string(ink.getMidY()) + " hidden by the stand-in \"" + other.text + "\" " +
                                 placed(box) + " drawn after it");
            }
        }
    }
    return faults;
}

inline std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// Every screen size and language: `open` brings the screen up in the language on a stage of
// the size and answers its frame; each fault is named by the screen, the width and the language.
inline std::vector<std::string> faultsAcross(const char* name,
                                             const std::function<const std::vector<Record>&(eng::Size, int32_t)>& open) {
    std::vector<std::string> found;
    for (const eng::Size size : {eng::Size(1920, 1080), eng::Size(1280, 720)}) {
        for (int32_t lang = 0; lang < 3; ++lang) {
            for (const std::string& fault : faultsOf(open(size, lang))) {
                found.push_back(std::string(name) + " " + std::to_string(static_cast<int>(size.width)) + " lang " +
                                std::to_string(lang) + ": " + fault);
            }
        }
    }
    return found;
}

}  // namespace readability

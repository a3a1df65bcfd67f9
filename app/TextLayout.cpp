#include "app/TextLayout.h"

#include <cmath>

#include "app/TextMarkup.h"
#include "app/Utf8.h"
#include "engine/Log.h"

namespace {

bool inRange(DialType preset, DialType low, DialType high) { return preset >= low && preset <= high; }

// One character's measures: its advance, the height the wrap lowers the cursor by,
// and the height the word look-ahead lowers it by.
struct GlyphMeasure {
    float advance = 0;
    float height = 0;
    float lookAheadHeight = 0;
};

// Bitmap glyphs advance by their unscaled width / 1.8; system glyphs by their width.
constexpr float kBitmapDivisor = 1.8f;

class Layouter {
public:
    Layouter(const TextLayoutSettings& settings, const FontMetrics& fonts) : s_(settings), fonts_(fonts) {
        const ArtChoice font = settings.metrics.glyphFont();
        result_.systemFont = settings.systemFont;
        result_.bitmapFont = font.file;
        result_.glyphScale = settings.systemFont ? 1 : font.scale;
        result_.boxSize = settings.boxSize;
    }

    TextLayoutResult run(std::string_view text) {
        if (s_.singleLabel) {
            laySingleLabel(Utf8::untilNul(text));
        } else {
            measure(text);
            layGlyphs(text);
            markPages();
        }
        return std::move(result_);
    }

private:
    GlyphMeasure measureGlyph(std::string_view ch) const {
        if (s_.systemFont) {
            const eng::Size size = fonts_.systemLabelSize(ch, static_cast<float>(s_.fontSize));
            return {size.width, size.height, size.height};
        }
        const eng::Size size = fonts_.bitmapLabelSize(ch, result_.bitmapFont);
        return {size.width / kBitmapDivisor, size.height, size.height / kBitmapDivisor};
    }

    void laySingleLabel(std::string_view text) {
        if (s_.systemFont) {
            result_.boxSize.width = fonts_.systemLabelSize(text, static_cast<float>(s_.fontSize)).width;
        } else {
            result_.boxSize.width = fonts_.bitmapLabelSize(text, result_.bitmapFont).width * result_.glyphScale;
        }
        result_.anchor = {0.5f, 0.5f};
        const eng::Vec2 centre{s_.origin.x, s_.origin.y + 0.6f * static_cast<float>(s_.fontSize)};
        result_.glyphs.push_back({std::string(text), centre, s_.textColour, false});
        result_.pageCount = 1;
    }

    // The measuring pass: the width of the text without its tags, stopped early
    // where the preset limits it. Boxes that grow with their text (11 to 16, 19 to 23)
    // always measure, so a left-aligned balloon wraps at its text's width (19 and 20 at
    // most about 1.5 boxes), not every 1.5 font sizes.
    void measure(std::string_view text) {
        const DialType p = s_.preset;
        const bool grows = inRange(p, 11, 16) || inRange(p, 19, 23);
        const bool runs = s_.alignment != AlignLeft || grows;
        float measured = 0;
        if (runs) {
            const float boxWidth = s_.boxSize.width;
            bool inTag = false;
            for (Utf8Cursor c(text); !c.atEnd(); c.advance()) {
                const std::string_view ch = c.current();
                if (inTag) {
                    if (ch == "]") inTag = false;
                    continue;
                }
                if (ch == "[") {
                    inTag = true;
                    continue;
                }
                measured = std::trunc(measured + measureGlyph(ch).advance);
                if (inRange(p, 19, 20)) {
                    if (measured > 1.5f * boxWidth) break;
                } else if (inRange(p, 21, 23)) {
                    // no limit
                } else if (inRange(p, 11, 16)) {
                    if (measured > 0.95f * s_.metrics.winSize.width) {
                        eng::log("무작정 글자수에 맞게 변화하지만, 화면보다 더 커지면 안된다.");
                        break;
                    }
                } else if (measured > boxWidth) {
                    break;
                }
            }
        }
        result_.measuredWidth = measured;
        if (grows) {
            result_.boxSize.width = measured + 1.5f * static_cast<float>(s_.fontSize);
        }
    }

    void breakLine(float height) {
        cursor_.x = s_.origin.x;
        cursor_.y -= std::trunc(height);
    }

    // Reads ahead from an English word's first letter and breaks the line before
    // it when the word would pass the box edge.
    void lookAhead(Utf8Cursor from) {
        const float edge = s_.origin.x + result_.boxSize.width;
        float runX = cursor_.x;
        bool inBrackets = false;
        for (Utf8Cursor a = from; !a.atEnd(); a.advance()) {
            const std::string_view ch = a.current();
            if (ch.size() > 1) return;
            const char k = ch[0];
            if (inBrackets) {
                if (k == ']') {
                    inBrackets = false;
                } else if (k == 'n' || k == 'N') {
                    breakLine(measureGlyph(ch).lookAheadHeight);
                    return;
                }
                continue;
            }
            if (k == '[') {
                inBrackets = true;
                continue;
            }
            const GlyphMeasure m = measureGlyph(ch);
            runX += m.advance;
            if (runX > edge) {
                breakLine(m.lookAheadHeight);
                return;
            }
            if (k == ' ') return;
        }
    }

    // Applies the codes of one character inside a tag.
    void applyCode(std::string_view ch) {
        if (ch.size() != 1) return;
        const TextMarkup::Code code = TextMarkup::codeOf(ch[0]);
        switch (code.kind) {
            case TextMarkup::CodeKind::Colour: colour_ = code.colour; break;
            case TextMarkup::CodeKind::ResetColour: colour_ = s_.textColour; break;
            case TextMarkup::CodeKind::LineBreak:
                // The break is as high as a system-font label of the code letter, in either font.
                breakLine(fonts_.systemLabelSize(ch, static_cast<float>(s_.fontSize)).height);
                break;
            case TextMarkup::CodeKind::None: break;
        }
    }

    void layGlyphs(std::string_view text) {
        const eng::Vec2 origin = s_.origin;
        const eng::Size box = result_.boxSize;
        float shift = 0;
        if (s_.alignment == AlignRight) shift = result_.measuredWidth;
        else if (s_.alignment == AlignCentre) shift = result_.measuredWidth / 2;

        cursor_ = origin;
        colour_ = s_.textColour;
        bool inTag = false;
        bool inWord = false;
        bool havePrevious = false;
        eng::Vec2 previous;
        for (Utf8Cursor c(text); !c.atEnd(); c.advance()) {
            const std::string_view ch = c.current();
            if (inTag) {
                if (ch == "]") inTag = false;
                else applyCode(ch);
                continue;
            }
            if (ch == "[") {
                inTag = true;
                continue;
            }
            if (ch.size() == 1 && ch != " " && !inWord && cursor_.x > origin.x + 0.35f * box.width) {
                lookAhead(c);
                inWord = true;
            }
            if (ch == " ") inWord = false;
            const GlyphMeasure m = measureGlyph(ch);
            if (havePrevious && cursor_.x + m.advance > origin.x + box.width) breakLine(m.height);
            if (havePrevious && previous.x > cursor_.x && cursor_.y < origin.y - box.height + m.height) {
                cursor_ = origin;  // the next page is laid over the same box
            }
            result_.glyphs.push_back({std::string(ch), {cursor_.x - shift, cursor_.y}, colour_, false});
            previous = cursor_;
            havePrevious = true;
            cursor_.x += std::trunc(m.advance);
        }
    }

    // A glyph starts a page when the glyph before it lies to its right and not
    // below it, and it sits on the first line.
    void markPages() {
        auto& glyphs = result_.glyphs;
        result_.pageCount = glyphs.empty() ? 0 : 1;
        for (std::size_t i = 1; i < glyphs.size(); ++i) {
            const eng::Vec2 before = glyphs[i - 1].position;
            const eng::Vec2 here = glyphs[i].position;
            glyphs[i].startsPage = before.x > here.x && before.y <= here.y && here.y == s_.origin.y;
            if (glyphs[i].startsPage) ++result_.pageCount;
        }
    }

    const TextLayoutSettings& s_;
    const FontMetrics& fonts_;
    TextLayoutResult result_;
    eng::Vec2 cursor_;
    eng::Color3B colour_;
};

}  // namespace

TextLayoutSettings TextLayout::settingsFor(const DialPreset& preset, const ScreenMetrics& metrics) {
    TextLayoutSettings s;
    s.preset = preset.type;
    s.origin = preset.textOrigin;
    s.boxSize = preset.boxSize;
    s.fontSize = preset.fontSize;
    s.alignment = preset.alignment;
    s.systemFont = preset.systemFont;
    s.singleLabel = preset.singleLabel;
    s.textColour = preset.textColour;
    s.metrics = metrics;
    return s;
}

TextLayoutResult TextLayout::layout(std::string_view text, const TextLayoutSettings& settings,
                                    const FontMetrics& fonts) {
    return Layouter(settings, fonts).run(text);
}

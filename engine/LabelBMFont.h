#pragma once

#include <string>
#include <vector>

#include "engine/LabelBase.h"
#include "engine/RefVector.h"
#include "engine/Texture2D.h"

namespace eng {

struct BitmapFont;

// Text in a bitmap font from a ".fnt" file and its page pictures, left aligned, "\n"
// breaking lines; characters the font lacks are skipped. The content size is the widest
// line by the lines' height. When the font file or a page picture is missing, the text is
// drawn in the backend's system font at a nominal size (StandIns::fontSizeFor).
class LabelBMFont final : public LabelBase {
public:
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);
    LabelBMFont() = default;
    bool init(const std::string& text, const std::string& fntFile);

    const std::string& getFntFile() const { return fntFile_; }
    // False when the system font stands in for the bitmap font.
    bool hasBitmapFont() const { return font_ != nullptr; }
    // The content size a label of the text would have, without making one.
    static Size measure(const std::string& text, const std::string& fntFile);

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    struct PlacedGlyph {
        int page;
        Rect source;
        Rect dest;
    };
    void updateLayout() override;
    // The font when it and all its page pictures load (the pages go to `pages` when given).
    static const BitmapFont* loadDrawable(const std::string& fntFile, RefVector<Texture2D>* pages);
    // Places the glyphs of the text (into `placed` when given) and returns the content size.
    static Size layOut(const BitmapFont& font, std::size_t pageCount, const std::string& text,
                       std::vector<PlacedGlyph>* placed);
    static Size fallbackSize(const std::string& text, float fontSize);

    std::string fntFile_;
    const BitmapFont* font_ = nullptr;  // owned by BitmapFont's cache
    RefVector<Texture2D> pages_;
    std::vector<PlacedGlyph> glyphs_;
    float fallbackSize_ = 0;
};

}  // namespace eng

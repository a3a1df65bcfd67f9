#pragma once

#include <string>

#include "engine/LabelBase.h"
#include "engine/RefPtr.h"
#include "engine/Renderer.h"

namespace eng {

class Texture2D;

// Text drawn from a character map: a picture of fixed cells, read row by row, the first
// cell showing `startChar`. A character with no cell in the map ('-', ' ', anything past
// the last cell) is a blank cell: it keeps its width and draws nothing. The content size is
// the text's length in cells by one cell. Anchor at the bottom-left by default. With the
// picture missing, the text is drawn in the system font to the cell height.
//   LabelAtlas* score = LabelAtlas::create("120", "UI/ImgFont/num_nor_wh-ipadhd.png", 28, 36, '0');
class LabelAtlas final : public LabelBase {
public:
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                              int itemHeight, int startChar = '0');
    LabelAtlas() = default;
    ~LabelAtlas() override;
    bool init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight, int startChar);

    Texture2D* getTexture() const { return texture_; }
    // With the picture missing, where the system-font text stands across the cells' width: left
    // by default; centred for a number whose cells are centred on a disc, so it stays inside it.
    void setStandInAlignment(TextHAlignment alignment) { standInRun_.hAlign = alignment; }
    // Cells the picture holds (0 when it is smaller than one cell).
    int getCellCount() const { return columns_ * rows_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    void updateLayout() override;
    // The cell of a character, or -1 for a blank.
    int cellOf(uint32_t code) const;
    // The stand-in text's colour and the outline that stands out from it.
    void colourStandInRun(const Color4B& color);

    RefPtr<Texture2D> texture_;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    int startChar_ = '0';
    int columns_ = 0;
    int rows_ = 0;
    // With the picture missing: the text as drawn in the system font, kept between draws and
    // coloured again only when the node's colour or opacity changes.
    TextRun standInRun_;
};

}  // namespace eng

#include "engine/StandInSizes.h"

namespace eng {

namespace {

struct Row {
    const char* pattern;  // a part of the name: a family folder or a file-name piece
    float width;
    float height;
};

// First row whose pattern occurs in the name wins; sizes are of full-size art (1920-wide
// screens). Backgrounds are half-size art drawn at twice the screen scale, so they fill it.
constexpr Row kRows[] = {
    // pattern               width   height
    {"ObbImg/BG/",            960,    720},  // parallax backgrounds, back and front
    {"ObbImg/Map/",           960,    720},  // region-map background
    {"Title/title",          1920,   1080},  // title picture
    {"Title/",                640,    240},  // logos
    {"UI/BI/",                800,    300},  // company logo
    {"/loading/",             480,    120},  // loading pictures
    {"ObbImg/Tile/",          190,    150},  // field tiles
    {"UI/tile_",              190,    150},
    {"ObbImg/SumIcon/",       160,    160},  // summon icons
    {"ObbImg/Character/",     160,     48},  // unit shadows
    {"ObbImg/Bullet/",         64,     64},  // projectiles
    {"ObbImg2/Map/",         1920,   1080},  // region-map skeletons
    {"ObbImg2/UISpn/",        320,    120},  // skeleton buttons
    {"ObbImg2/",              200,    240},  // unit bodies
    {"Effect/Particle/",       64,     64},  // particle pictures
    {"Effect/SpnEff/",        256,    256},  // effect skeletons
    {"Effect/",               256,    128},  // hit sparks, banners
    {"Font/",                 512,    512},  // bitmap-font pages
    {"UI/ImgFont/",           280,     36},  // character maps: ten cells of 28 x 36
    {"UI/Button/",            240,     96},  // buttons
    {"btn",                   240,     96},
    {"bt_",                   240,     96},
    {"Card/",                 300,    420},  // cards
    {"Item/",                  96,     96},  // item icons
    {"Battle/",               240,    240},  // radar
    {"icon",                  128,    128},
    {"win",                   800,    500},  // windows and panels
    {"_bg",                   800,    500},
    {"bg_",                   800,    500},
    {"UI/",                   200,    100},  // other interface art
    {"",                      128,    128},  // anything else
};

// Half-size art for narrow screens ("-hd.png", "_hd.png", ".../hd/...").
bool isHalfSize(const std::string& name) {
    return name.find("-hd.") != std::string::npos || name.find("_hd.") != std::string::npos ||
           name.find("/hd/") != std::string::npos;
}

}  // namespace

Size StandInSizes::forFile(const std::string& name) {
    for (const Row& row : kRows) {
        if (name.find(row.pattern) == std::string::npos) continue;
        const float scale = isHalfSize(name) ? 0.5f : 1.0f;
        return Size(row.width * scale, row.height * scale);
    }
    return Size(128, 128);  // unreachable: the last row matches every name
}

float StandInSizes::fontSizeFor(const std::string& fntFile) {
    constexpr float kBitmapFontSize = 40;  // the line of the full-size bitmap font
    return isHalfSize(fntFile) ? kBitmapFontSize * 0.5f : kBitmapFontSize;
}

}  // namespace eng

/*
 * Describes the battle grid: which kind of tile lies in each cell, which picture it gets, where it
 * stands on the screen and how points and heights relate to it. layoutStageTiles turns the stage's
 * records into a full grid of kinds, and a kind from it can then be given to tilePictureName.
 * Positions depend on the battle type and on the screen's scale and aspect class. No state is kept
 * between calls.
 */
#include "battle/field/GridRules.h"

#include "state/records/DataTile.h"

namespace grid_rules {

// Cells without a record stay Plain, and of two records for one cell the later wins. In versus
// only the columns left of the fence are read and copied mirrored to the right, so both sides get
// the same ground.
GridKinds layoutStageTiles(const eng::RefVector<DataTile>& stageTiles, bool isVS) {
    GridKinds kinds;
    kinds.fill(TileType::Plain);
    // Records outside the grid are dropped here, which keeps the array index valid.
    auto lay = [&kinds](int32_t pX, int32_t pY, TileType kind) {
        if (isInGrid(pX, pY)) kinds[static_cast<std::size_t>(cellIndex(pX, pY))] = kind;
    };
    for (const DataTile* entry : stageTiles) {
        const TileType kind = toTileType(entry->tileType);
        if (!isVS) {
            lay(entry->pX, entry->pY, kind);
        } else if (entry->pX < kVersusFenceColumn) {
            lay(entry->pX, entry->pY, kind);
            lay(kColumns - 1 - entry->pX, entry->pY, kind);
        }
    }
    // Laid after the records, so the fence column is complete in every row.
    if (isVS) {
        for (int32_t pY = 0; pY < kRows; ++pY) lay(kVersusFenceColumn, pY, TileType::Fence);
    }
    return kinds;
}

// Odd cells use n4 and even ones a ground chosen by the stage, which makes a checkerboard. Cell
// (2, 0) of stage 4 with variant 5 gives tile_n2_03.png. The double remainder keeps the index
// within 0 to 2 for negative stage numbers too.
std::string tilePictureName(TileType kind, int32_t pX, int32_t pY, int32_t stageNo, uint32_t variant) {
    if (kind == TileType::Farm) return "ObbImg/Tile/tile_farm.png";
    if (kind == TileType::Flare) return "ObbImg/Tile/tile_flare.png";
    static const char* const kEvenGround[] = {"n1", "n2", "n3"};
    const bool odd = ((pX + pY) & 1) != 0;
    const std::string ground = odd ? "n4" : kEvenGround[((stageNo % 3) + 3) % 3];
    return "ObbImg/Tile/tile_" + ground + "_0" + std::to_string(1 + variant % 3) + ".png";
}

float tileBaseScale(int aspectClass) { return aspectClass == 2 ? 0.9f : 1.0f; }

eng::Vec2 tilePosition(BtType mode, const ScreenMetrics& metrics, int32_t pX, int32_t pY) {
    const float s = metrics.scale;
    const float step = tileBaseScale(metrics.aspectClass) * s;
    const eng::Size& win = metrics.winSize;
    if (mode == BtType::Lane) {
        static const eng::Vec2 kShift[] = {{-8, -45}, {-8, -22.5f}, {40, -40}};
        // An aspect class outside 0 to 2 uses the shift of class 0.
        const eng::Vec2 shift = kShift[metrics.aspectClass >= 0 && metrics.aspectClass <= 2 ? metrics.aspectClass : 0];
        const eng::Vec2 origin(win.width / 2 - 460 * s + shift.x * s, win.height / 2 + 300 * s + shift.y * s);
        // Rows run downwards, so y falls as pY grows. At scale 1, aspect class 0 and a 1000 by
        // 2000 window, the origin is (32, 1255) and tile (3, 2) stands at (332, 1030).
        return {origin.x + static_cast<float>(pX) * 100 * step, origin.y - static_cast<float>(pY) * 112.5f * step};
    }
    if (mode == BtType::Duel) {
        // In a duel the grid's middle tile sits at this origin, and the others are counted from it
        // in both directions.
        const eng::Vec2 origin(win.width / 2, win.height * 0.35f);
        const float dx = static_cast<float>(pX - (kColumns - 1) / 2);
        const float dy = static_cast<float>(pY - (kRows - 1) / 2);
        return {origin.x + dx * 100 * step, origin.y - dy * 112.5f * step};
    }
    return eng::Vec2::ZERO;
}

// The box is larger than the tile spacing, with half sizes of 80 and 88 against steps of 100 and
// 112.5, so neighbouring boxes overlap. A point can lie in several of them, and the order in which
// a caller tests tiles can decide which one it gets.
bool isInsideTileBox(eng::Vec2 tileCentre, eng::Vec2 point, float screenScale) {
    const float hw = static_cast<float>(static_cast<int>(80 * screenScale));
    const float hh = static_cast<float>(static_cast<int>(88 * screenScale));
    return point.x >= tileCentre.x - hw && point.x <= tileCentre.x + hw && point.y >= tileCentre.y - hh &&
           point.y <= tileCentre.y + hh;
}

// A higher y gives a lower z, so units further down the screen are drawn in front. At scale 1, y
// 400 gives 1500 and y 800 gives 1400.
int fieldBandZ(float y, float screenScale) { return static_cast<int>(1600 - y / (4 * screenScale)); }

}  // namespace grid_rules

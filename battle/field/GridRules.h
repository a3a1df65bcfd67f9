#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/ScreenMetrics.h"
#include "content/enums/BtType.h"
#include "content/enums/TileType.h"
#include "engine/RefVector.h"
#include "engine/Vec2.h"

class DataTile;

// The battle grid's pure rules: which kind each cell gets from a stage's tile list, where
// a tile lies and which picture it shows, the touch box of a tile and the draw band of
// field objects.
namespace grid_rules {

inline constexpr int32_t kColumns = 9;
inline constexpr int32_t kRows = 5;
inline constexpr int32_t kCells = kColumns * kRows;
inline constexpr int32_t kLastColumn = kColumns - 1;  // the enemy's edge
// Column of the fence line that splits a versus field; the player's half lies left of it.
inline constexpr int32_t kVersusFenceColumn = 4;
// First column of the enemy's (or the versus rival's) half.
inline constexpr int32_t kRightHalf = kVersusFenceColumn + 1;

constexpr bool isInGrid(int32_t pX, int32_t pY) { return pX >= 0 && pX < kColumns && pY >= 0 && pY < kRows; }
// Cells in column-major order, the order in which the grid is built.
constexpr int32_t cellIndex(int32_t pX, int32_t pY) { return pX * kRows + pY; }

using GridKinds = std::array<TileType, kCells>;

// The kind of every cell of a lane battle's grid: plain, overwritten by the stage's
// entries in list order (a later entry for a cell wins, one outside the grid is dropped).
// In versus only the entries of the player's half count, each laid also on the mirrored
// column, and the middle column becomes a fence line.
GridKinds layoutStageTiles(const eng::RefVector<DataTile>& stageTiles, bool isVS);

// The picture of a tile: farm and flare tiles have their own; plain ground and fences
// form a checkerboard whose even squares follow the stage number, with one of three
// variants picked by `variant`.
std::string tilePictureName(TileType kind, int32_t pX, int32_t pY, int32_t stageNo, uint32_t variant);

// 0.9 on the widest screens, else 1.
float tileBaseScale(int aspectClass);
// Centre of the tile at a cell: the lane grid from the upper left, the duel grid centred
// below the middle of the screen; other modes keep tiles at the origin.
eng::Vec2 tilePosition(BtType mode, const ScreenMetrics& metrics, int32_t pX, int32_t pY);
// Whether a point lies in the touch box of a tile centred at `tileCentre` (edges inside).
bool isInsideTileBox(eng::Vec2 tileCentre, eng::Vec2 point, float screenScale);

// Draw order of a field object at height y: lower objects cover higher ones.
int fieldBandZ(float y, float screenScale);

}  // namespace grid_rules

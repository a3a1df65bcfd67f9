// BattleBaseLayer's grid: building the tiles from the stage, look-ups by cell and by
// point, the distance along a row, and the tile rules of the enemy's fixed units.
#include <algorithm>

#include "battle/field/BattleBaseLayer.h"
#include "campaign/StageSprite.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/input/Touch.h"
#include "state/records/DataTile.h"

using grid_rules::kColumns;
using grid_rules::kLastColumn;
using grid_rules::kRightHalf;
using grid_rules::kRows;

// Settles the kinds first, then creates the tiles, and decorates them in a second pass once the
// whole grid can be looked up.
void BattleBaseLayer::drawBGTile(bool showArt) {
    eng::Node* container = eng::Node::create();
    amt_TileX = kColumns;
    amt_TileY = kRows;
    grid_rules::GridKinds kinds;
    // Plain is the default for each cell; only the Lane type reads the stage's layout, and a
    // missing stage counts as one with an empty tile list.
    kinds.fill(TileType::Plain);
    if (toBtType(curBtType) == BtType::Lane) {
        const eng::RefVector<DataTile> noStageTiles;
        kinds = grid_rules::layoutStageTiles(curStageSpr ? curStageSpr->dataTileArr : noStageTiles, isVSMode);
    }

    // The list and the cell table describe the same tiles, so they are emptied and refilled
    // together. A tile that cannot be created leaves its cell null, which is why look-ups can
    // return null even inside the grid.
    tileArray.clear();
    cells_.fill(nullptr);
    for (int32_t pX = 0; pX < kColumns; ++pX) {
        for (int32_t pY = 0; pY < kRows; ++pY) {
            const int32_t cell = grid_rules::cellIndex(pX, pY);
            TileSprite* tile = TileSprite::create(showArt, this, kinds[static_cast<std::size_t>(cell)], pX, pY);
            if (!tile) {
                eng::log("BattleLayer::drawBGTile 내 타일 생성 실패");
                continue;
            }
            tileArray.pushBack(tile);
            cells_[static_cast<std::size_t>(cell)] = tile;
        }
    }
    for (TileSprite* tile : tileArray) {
        tile->addExtraImg();
        tile->adjustColor(getTintColour());
        container->addChild(tile, 1);
    }
    addChild(container, kZTiles);
}

bool BattleBaseLayer::selectedIconPlacesWalker() const { return curSummonIcon && !curSummonIcon->isFixed; }

// Cells outside the grid give null instead of reading past the table. The row scans and the
// neighbour checks rely on this at the edges.
TileSprite* BattleBaseLayer::returnTileWith_pXpY(int32_t pX, int32_t pY) const {
    if (!grid_rules::isInGrid(pX, pY)) return nullptr;
    return cells_[static_cast<std::size_t>(grid_rules::cellIndex(pX, pY))];
}

bool BattleBaseLayer::isTouchTile(const TileSprite* tile, eng::Vec2 point) const {
    return tile && grid_rules::isInsideTileBox(tile->getPosition(), point, getScreenScale());
}

bool BattleBaseLayer::isTouchTile(const TileSprite* tile, const eng::Touch* touch) const {
    return touch && isTouchTile(tile, touch->getLocation());
}

// Returns the first hit in creation order, column by column, so the lower column wins if two boxes
// hold the point.
TileSprite* BattleBaseLayer::getpXpY_ByPos(eng::Vec2 point) const {
    for (TileSprite* tile : tileArray) {
        if (isTouchTile(tile, point)) return tile;
    }
    return nullptr;
}

// Returns the smallest distance from minRange up at which a living opponent stands on the tile's
// row, looking right for the party and left for the other side. From column 2 with a range of 0 to
// 4, an opponent on column 5 gives 3. Without one the result is maxRange, the same as for an
// opponent found exactly there.
int32_t BattleBaseLayer::returnRangeX_Min(int32_t minRange, int32_t maxRange, bool isParty,
                                          const FieldTile* tile) const {
    // A duel ignores the given maximum and searches as far as the grid is wide; this wider value
    // is then also the result for a null tile or an empty search.
    if (toBtType(curBtType) == BtType::Duel) maxRange = kColumns;
    if (!tile) return maxRange;
    // No distance beyond the grid's width can reach another tile of the row.
    const int32_t first = std::max(minRange, -kColumns);
    const int32_t last = std::min(maxRange, kColumns);
    const eng::RefVector<UnitSprite>& opponents = unitsOf(!isParty);
    for (int32_t i = first; i <= last; ++i) {
        const TileSprite* ahead = returnTileWith_pXpY(tile->pX + (isParty ? i : -i), tile->pY);
        // Skips instead of stopping, because a negative minRange can start the walk outside the
        // grid and enter it later.
        if (!ahead) continue;
        for (const UnitSprite* unit : opponents) {
            // A unit whose HP has run out may still hold its tile, so it must not count as a
            // target.
            if (unit->curTile == ahead && unit->curHP > 0) return i;
        }
    }
    return maxRange;
}

// --- fixed units of the enemy side --------------------------------------------------------------------

namespace {

// The placement rules of the enemy's fixed units, by the scan they make.
enum class FixedRule { FarmsFirst, BesidePlayerUnit, FromBack, FromFront, Random };

// Turns the appear type into a scan, with a draw where the rule is not certain: BesidePlayerUnit
// holds in 60 of 100 cases and otherwise becomes Random.
FixedRule fixedRuleFor(AppearType appearType) {
    auto chance = [](float percent) { return eng::Random::instance().random01() * 100 < percent; };
    switch (appearType) {
        case AppearType::FarmTiles: return FixedRule::FarmsFirst;
        case AppearType::BesidePlayerUnit: return chance(60) ? FixedRule::BesidePlayerUnit : FixedRule::Random;
        case AppearType::FromBack: return chance(70) ? FixedRule::FromBack : FixedRule::Random;
        case AppearType::FromFront: return chance(60) ? FixedRule::FromFront : FixedRule::Random;
        default: return FixedRule::Random;
    }
}

// The upper limit catches a draw of exactly 1, which would otherwise name a row past the last.
int32_t randomRow() { return std::min(static_cast<int32_t>(eng::Random::instance().random01() * kRows), kRows - 1); }

// A null tile counts as not free, so scans pass over holes in the grid.
bool isFree(const TileSprite* tile) { return tile && !tile->isFilled; }
bool isFreeGround(const TileSprite* tile) { return isFree(tile) && tile->kind != TileType::Flare; }

}  // namespace

// Only picks a tile and does not mark it as filled. The result is null when the chosen rule finds
// no place, as no other rule is tried after it, so callers must check.
TileSprite* BattleBaseLayer::getTileOfFixed_ByAppearType(AppearType appearType) {
    const int32_t row = randomRow();
    // In versus every rule keeps to the rival's half.
    const int32_t leftmost = isVSMode ? kRightHalf : 0;
    const int32_t front = isVSMode ? kRightHalf : 2;
    // Walks from one column to the other with both ends included, in either direction: from 7 to 5
    // it tests 7, 6 and 5. The test may receive null and has to cope with it.
    auto scan = [this](int32_t pY, int32_t from, int32_t to, auto&& fits) -> TileSprite* {
        const int32_t step = from <= to ? 1 : -1;
        for (int32_t pX = from; pX != to + step; pX += step) {
            TileSprite* tile = returnTileWith_pXpY(pX, pY);
            if (fits(tile)) return tile;
        }
        return nullptr;
    };

    switch (fixedRuleFor(appearType)) {
        // Collects at most one farm per row, the free one nearest the right edge, so each row with
        // a free farm has the same chance whatever its number of farms. This rule stays in the
        // right half outside versus too.
        case FixedRule::FarmsFirst: {
            tempTileArray.clear();
            for (int32_t pY = 0; pY < kRows; ++pY) {
                auto freeFarm = [](const TileSprite* t) { return isFree(t) && t->kind == TileType::Farm; };
                if (TileSprite* farm = scan(pY, kLastColumn, kRightHalf, freeFarm)) tempTileArray.pushBack(farm);
            }
            if (!tempTileArray.empty()) {
                // Three candidates and a draw of 0.5 give index 1; the limit in the return covers
                // a draw of 1.
                const auto pick = static_cast<std::size_t>(eng::Random::instance().random01() *
                                                           static_cast<float>(tempTileArray.size()));
                return tempTileArray.at(std::min(pick, tempTileArray.size() - 1));
            }
            // With no free farm, any free tile of the drawn row will do, Flare included, since
            // isFree does not look at the kind.
            return scan(row, kLastColumn, kRightHalf, isFree);
        }
        case FixedRule::BesidePlayerUnit: {
            auto besidePlayerUnit = [this](const TileSprite* t) {
                if (!t || !t->isFilled) return false;
                // isFilled does not tell who holds the tile, so the player's units are searched
                // for it. On the last column the right neighbour is null, and the test fails as it
                // should.
                const bool heldByPlayer = std::any_of(myUnitArray.begin(), myUnitArray.end(),
                                                      [t](const UnitSprite* u) { return u->curTile == t; });
                return heldByPlayer && isFree(returnTileWith_pXpY(t->pX + 1, t->pY));
            };
            // The scan returns the player's own tile; the place for the new unit is one column to
            // its right.
            const TileSprite* held = scan(row, front, kLastColumn, besidePlayerUnit);
            return held ? returnTileWith_pXpY(held->pX + 1, row) : nullptr;
        }
        case FixedRule::FromBack: return scan(row, kLastColumn, leftmost, isFreeGround);
        case FixedRule::FromFront: return scan(row, front, kLastColumn, isFreeGround);
        case FixedRule::Random: {
            // Gives columns 1 to 8. In versus the lower ones are raised to kRightHalf, which makes
            // that column the most likely start.
            int32_t column = static_cast<int32_t>(eng::Random::instance().arc4random() & 7) + 1;
            if (isVSMode) column = std::max(column, kRightHalf);
            const int32_t otherRow = randomRow();
            // Versus must scan rightwards to stay in the rival's half. Outside versus, a start in
            // the right half scans left down to column 0 and may end in the left half.
            if (column < kRightHalf || isVSMode) return scan(otherRow, column, kLastColumn, isFreeGround);
            return scan(otherRow, column, 0, isFreeGround);
        }
    }
    return nullptr;
}

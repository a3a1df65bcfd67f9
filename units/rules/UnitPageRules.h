#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/RefVector.h"
#include "engine/Vec2.h"
#include "state/records/CardData_MEM.h"

// The unit screens' page grid, formation column and hit areas, without nodes. Positions are
// in screen points; s is the screen scale.
namespace unit_page_rules {

constexpr int kIconsPerPage = 16;
constexpr int kColumns = 4;
constexpr float kCellWidth = 242;   // x s
constexpr float kCellHeight = 152;  // x s: also a formation slot's height
// A touch becomes a drag once it has moved this far (x s) on either axis: on the battle-ready
// screen, and on the fusion screen.
constexpr float kDragThreshold = 14;
constexpr float kFusionDragThreshold = 12;

// 1 for an empty collection, else the cards divided by 16, rounded up.
int32_t maxPage(std::size_t cardCount);
// The page arrows wrap: before 1 comes the last page, after the last comes 1.
int32_t previousPage(int32_t page, int32_t lastPage);
int32_t nextPage(int32_t page, int32_t lastPage);
// Collection indices [first, end) shown on a page; empty for a page past the last.
struct PageRange {
    std::size_t first = 0;
    std::size_t end = 0;
};
PageRange pageRange(int32_t page, std::size_t cardCount);

// Page cell i (0..15) and formation slot k.
eng::Vec2 pageCell(eng::Vec2 firstCell, int index, float s);
eng::Vec2 formationSlot(eng::Vec2 slot0, int32_t slot, float s);
// The last page cell: the first + (726 s, -456 s).
eng::Vec2 lastPageCell(eng::Vec2 firstCell, float s);

// Hit areas, bounds inclusive.
// An icon stands on its anchor: within 116 s left or right, from its y up to 152 s above.
bool hitsIcon(eng::Vec2 icon, eng::Vec2 touch, float s);
// The shown card: within 260 s left or right and 420 s below or above.
bool hitsCard(eng::Vec2 card, eng::Vec2 touch, float s);
// A page button: within 76 s on both axes.
bool hitsButton(eng::Vec2 button, eng::Vec2 touch, float s);
// The trash can: within 60 s horizontally and 64 s vertically.
bool hitsTrashCan(eng::Vec2 trashCan, eng::Vec2 touch, float s);
// The page grid with a margin: 0.8 cell beyond the outer columns, 1.3 cell above the first
// row and 0.3 cell below the last.
bool inPageGrid(eng::Vec2 firstCell, eng::Vec2 lastCell, eng::Vec2 touch, float s);
// The formation column: 132 s either side of slot 0, from 168 s above it to 972 s below.
bool inFormationColumn(eng::Vec2 slot0, eng::Vec2 touch, float s);
// The movement summed since the touch began has reached the drag threshold (x s) on an axis.
bool isDrag(eng::Vec2 summedMovement, float s, float threshold = kDragThreshold);

// Where a page icon carried over the grid would be put back, as the collection index of the
// card it would stand before (the collection size: at the end). `over` is the index of the
// nearest icon's card, `carried` that of the carried card.
std::size_t insertIndexOverIcon(std::size_t over, std::size_t carried, bool leftOfIcon);
// Carried onto the previous-page button: before the card just before the page's first card,
// or to the end (nothing) when the page starts the collection.
std::optional<std::size_t> insertBeforeOnLeftButton(std::size_t pageFirst);
// Onto the next-page button: with e the index of the page's last card, before the first card
// when e is the collection's last, else before the card at e + 2 (to the end past the last).
std::optional<std::size_t> insertBeforeOnRightButton(std::size_t pageLast, std::size_t cardCount);

// Puts `moving` just before `before` in the collection (at the end for null); nothing when
// they are the same card or `moving` is not in it.
void moveBefore(eng::RefVector<CardData_MEM>& cards, CardData_MEM* moving, const CardData_MEM* before);

}  // namespace unit_page_rules

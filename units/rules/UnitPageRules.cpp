/*
 * Lays out the card pages and the formation column, tests touches against them and decides where a
 * carried card lands. Pages count from 1, while cards and cells count from 0. An insertIndex or
 * insertBefore function names the card to stand before, as an index taken while the carried card
 * is still in the collection; moveBefore takes that card itself and does the reordering. Distances
 * are multiplied by s, so one set of numbers serves each screen scale.
 */
#include "units/rules/UnitPageRules.h"

#include <cmath>

#include "engine/RefPtr.h"

namespace unit_page_rules {

int32_t maxPage(std::size_t cardCount) {
    if (cardCount == 0) return 1;
    // Adding 15 before dividing rounds up: 16 cards fill 1 page, 17 need 2.
    return static_cast<int32_t>((cardCount + kIconsPerPage - 1) / kIconsPerPage);
}

int32_t previousPage(int32_t page, int32_t lastPage) { return page - 1 < 1 ? lastPage : page - 1; }

int32_t nextPage(int32_t page, int32_t lastPage) { return page + 1 > lastPage ? 1 : page + 1; }

PageRange pageRange(int32_t page, std::size_t cardCount) {
    // A page below 1 would wrap to a huge index in the unsigned cast.
    if (page < 1) return {};
    const std::size_t first = static_cast<std::size_t>(page - 1) * kIconsPerPage;
    if (first >= cardCount) return {first, first};
    const std::size_t end = first + kIconsPerPage;
    return {first, end < cardCount ? end : cardCount};
}

eng::Vec2 pageCell(eng::Vec2 firstCell, int index, float s) {
    // Cells fill row by row and y falls with each row: at s = 1, index 6 is column 2, row 1, so
    // (+484, -152).
    return firstCell + eng::Vec2(static_cast<float>(index % kColumns) * kCellWidth * s,
                                 -static_cast<float>(index / kColumns) * kCellHeight * s);
}

eng::Vec2 formationSlot(eng::Vec2 slot0, int32_t slot, float s) {
    return slot0 + eng::Vec2(0, -kCellHeight * s * static_cast<float>(slot));
}

// Three columns of 242 and three rows of 152 from the first cell.
eng::Vec2 lastPageCell(eng::Vec2 firstCell, float s) { return firstCell + eng::Vec2(726 * s, -456 * s); }

namespace {

bool within(float value, float low, float high) { return value >= low && value <= high; }

bool inBox(eng::Vec2 centre, float halfWidth, float halfHeight, eng::Vec2 touch) {
    return std::fabs(touch.x - centre.x) <= halfWidth && std::fabs(touch.y - centre.y) <= halfHeight;
}

}  // namespace

bool hitsIcon(eng::Vec2 icon, eng::Vec2 touch, float s) {
    return std::fabs(touch.x - icon.x) <= 116 * s && within(touch.y, icon.y, icon.y + kCellHeight * s);
}

bool hitsCard(eng::Vec2 card, eng::Vec2 touch, float s) { return inBox(card, 260 * s, 420 * s, touch); }

bool hitsButton(eng::Vec2 button, eng::Vec2 touch, float s) { return inBox(button, 76 * s, 76 * s, touch); }

bool hitsTrashCan(eng::Vec2 trashCan, eng::Vec2 touch, float s) { return inBox(trashCan, 60 * s, 64 * s, touch); }

bool inPageGrid(eng::Vec2 firstCell, eng::Vec2 lastCell, eng::Vec2 touch, float s) {
    return within(touch.x, firstCell.x - 0.8f * kCellWidth * s, lastCell.x + 0.8f * kCellWidth * s) &&
           within(touch.y, lastCell.y - 0.3f * kCellHeight * s, firstCell.y + 1.3f * kCellHeight * s);
}

bool inFormationColumn(eng::Vec2 slot0, eng::Vec2 touch, float s) {
    // Slot 6 is anchored 6 x 152 = 912 below slot 0, so 972 leaves 60 beneath it.
    return within(touch.x, slot0.x - 132 * s, slot0.x + 132 * s) && within(touch.y, slot0.y - 972 * s, slot0.y + 168 * s);
}

bool isDrag(eng::Vec2 summedMovement, float s, float threshold) {
    const float scaled = threshold * s;
    return std::fabs(summedMovement.x) >= scaled || std::fabs(summedMovement.y) >= scaled;
}

std::size_t insertIndexOverIcon(std::size_t over, std::size_t carried, bool leftOfIcon) {
    // Over its own icon the card is put before its follower, which leaves it where it was.
    if (over == carried) return over + 1;
    if (leftOfIcon) return over;
    // Right of the icon just before the carried card, over + 1 would be the carried card itself,
    // so its follower is named: over 4, carried 5 gives 6.
    return over + 1 == carried ? over + 2 : over + 1;
}

std::optional<std::size_t> insertBeforeOnLeftButton(std::size_t pageFirst) {
    if (pageFirst == 0) return std::nullopt;
    // With a page starting at 16 this gives 15: the carried card takes the last place of the
    // previous page and card 15 moves onto this one.
    return pageFirst - 1;
}

std::optional<std::size_t> insertBeforeOnRightButton(std::size_t pageLast, std::size_t cardCount) {
    if (cardCount == 0) return std::nullopt;
    if (pageLast + 1 >= cardCount) return 0;
    if (pageLast + 2 >= cardCount) return std::nullopt;
    // Taking a card off this page pulls the next one back into it. With e = 15, card 16 slides to
    // 15 and the carried card, put before card 17, opens the next page.
    return pageLast + 2;
}

void moveBefore(eng::RefVector<CardData_MEM>& cards, CardData_MEM* moving, const CardData_MEM* before) {
    // Without the first test, a card placed before itself would be erased, not found again and
    // sent to the end.
    if (moving == before || !cards.contains(moving)) return;
    const eng::RefPtr<CardData_MEM> held = moving;  // the list may hold the only reference
    cards.eraseObject(moving);
    // Looked up after the erase, which shifts the later cards down by one; a card that is not in
    // the list gives the end.
    const long at = before ? cards.indexOf(before) : -1;
    cards.insert(at < 0 ? cards.size() : static_cast<std::size_t>(at), moving);
}

}  // namespace unit_page_rules

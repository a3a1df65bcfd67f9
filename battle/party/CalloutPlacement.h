#pragma once

#include <vector>

#include "engine/Rect.h"
#include "engine/Vec2.h"

// Where a balloon on the party field stands so that it reads, free of nodes.
namespace party_rules {

// The move that takes `box` clear of every rect of `keepOut` (by `gap` at least) and inside
// `screen`: none when it already is; else the shortest of the moves that stop `gap` short of a
// rect's edge (below, above, left or right of it) or at a screen edge, alone or one across and
// one up or down; a tie goes to the move down, then to the one with less sideways. When no such
// move clears every rect, the box is only brought inside the screen.
eng::Vec2 clearShiftFor(eng::Rect box, const std::vector<eng::Rect>& keepOut, eng::Rect screen, float gap);

}  // namespace party_rules

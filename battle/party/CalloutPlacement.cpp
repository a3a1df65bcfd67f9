// A balloon moved the least that keeps it off the panels, banners and hints, inside the screen.
#include "battle/party/CalloutPlacement.h"

#include <cmath>
#include <limits>

namespace party_rules {
namespace {

// Overlap with some area; rects that only touch along an edge stay apart.
bool overlaps(const eng::Rect& a, const eng::Rect& b) {
    // The comparisons are strict because candidate moves end exactly on a grown rect's edge. With
    // <= a box moved to touch that edge would still count as overlapping and none of those moves
    // would pass.
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

bool inside(const eng::Rect& box, const eng::Rect& screen) {
    return box.getMinX() >= screen.getMinX() && box.getMaxX() <= screen.getMaxX() &&
           box.getMinY() >= screen.getMinY() && box.getMaxY() <= screen.getMaxY();
}

eng::Rect moved(const eng::Rect& box, float dx, float dy) {
    return {box.origin.x + dx, box.origin.y + dy, box.size.width, box.size.height};
}

}  // namespace

eng::Vec2 clearShiftFor(eng::Rect box, const std::vector<eng::Rect>& keepOut, eng::Rect screen, float gap) {
    // The shortest clearing move ends at some edge, so only edge-to-edge distances are tried, next
    // to 0 for staying on that axis. A box spanning x -30 to 70 on a screen from 0 to 1920 starts
    // with 0, 30 and 1850.
    std::vector<float> across{0, screen.getMinX() - box.getMinX(), screen.getMaxX() - box.getMaxX()};
    std::vector<float> upDown{0, screen.getMinY() - box.getMinY(), screen.getMaxY() - box.getMaxY()};
    std::vector<eng::Rect> grown;
    grown.reserve(keepOut.size());
    for (const eng::Rect& k : keepOut) {
        // Growing each rect by the gap turns the distance rule into a plain overlap test. A rect
        // from x 100 to 200 with gap 10 becomes 90 to 210, so a box whose right edge is at 150
        // gets the leftward candidate -60.
        const eng::Rect g(k.getMinX() - gap, k.getMinY() - gap, k.size.width + 2 * gap, k.size.height + 2 * gap);
        grown.push_back(g);
        across.push_back(g.getMinX() - box.getMaxX());
        across.push_back(g.getMaxX() - box.getMinX());
        upDown.push_back(g.getMinY() - box.getMaxY());
        upDown.push_back(g.getMaxY() - box.getMinY());
    }
    // A move derived from one rect can land on another, so each pair is tested against the whole
    // list and the screen.
    auto clear = [&](const eng::Rect& at) {
        if (!inside(at, screen)) return false;
        for (const eng::Rect& g : grown) {
            if (overlaps(at, g)) return false;
        }
        return true;
    };
    eng::Vec2 best;
    float bestCost = std::numeric_limits<float>::max();
    for (const float dy : upDown) {
        for (const float dx : across) {
            if (!clear(moved(box, dx, dy))) continue;
            const float cost = std::abs(dx) + std::abs(dy);
            // Costs within 0.01 count as equal, so float rounding does not decide a tie. For moves
            // (20, 0) and (0, -20), both costing 20, the smaller dy wins.
            const bool better = cost < bestCost - 0.01f ||
                                (cost < bestCost + 0.01f && (dy < best.y || (dy == best.y && std::abs(dx) < std::abs(best.x))));
            if (better) {
                bestCost = cost;
                best = eng::Vec2(dx, dy);
            }
        }
    }
    if (bestCost < std::numeric_limits<float>::max()) return best;
    // Nothing clears every rect: the screen's edges at least.
    const float dx = std::max(0.0f, screen.getMinX() - box.getMinX()) + std::min(0.0f, screen.getMaxX() - box.getMaxX());
    // Each term is zero unless the box crosses that edge: a bottom at -15 on a screen starting at
    // 0 gives +15.
    const float dy = std::max(0.0f, screen.getMinY() - box.getMinY()) + std::min(0.0f, screen.getMaxY() - box.getMaxY());
    return {dx, dy};
}

}  // namespace party_rules

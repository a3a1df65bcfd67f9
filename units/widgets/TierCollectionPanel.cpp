// The tier collection panel: its counts from the roster and the cards, and its text lines.
#include "units/widgets/TierCollectionPanel.h"

#include <string>

#include "app/DialogWindow.h"
#include "app/Text3.h"
#include "content/roster/UnitRoster.h"
#include "engine/Log.h"
#include "units/rules/UnitBookRules.h"

namespace tier_collection {

namespace {

constexpr Text3 kTierTitle{"티어 콜렉션", "ティアコレクション", "Tier Collection"};
// Indexed by tier number, the same index as the arrays of TierCount, so the order of the colours
// must follow the tiers.
constexpr eng::Color3B kTierColours[kTierCount] = {
    {200, 200, 200}, {59, 199, 27}, {255, 141, 28}, {247, 62, 62}, {255, 194, 30}, {210, 90, 255}};
constexpr int kTextPreset = 15;

}  // namespace

// Walks the roster rather than the cards, so an empty collection still yields the full kinds
// totals with every owned count at 0.
TierCount countTiers(const eng::RefVector<CardData_MEM>& cards) {
    TierCount count;
    for (int32_t kind = 0; kind < unit_book::kEntryCount; ++kind) {
        const int tier = static_cast<int>(rosterTierOf(static_cast<UnitKind>(kind)));
        // Tested before the cast to size_t, where a negative tier would wrap to a huge array
        // index.
        if (tier < 0 || tier >= kTierCount) {
            eng::log("FusionLayer::refreshUnitCount 내 등급 범위 에러 발생");
            return count;
        }
        const auto t = static_cast<std::size_t>(tier);
        ++count.kinds[t];
        for (const CardData_MEM* card : cards) {
            if (card->unitKind == kind) {
                ++count.owned[t];
                // One match settles the kind: three cards of the same kind add 1, which keeps
                // owned from exceeding kinds.
                break;
            }
        }
    }
    return count;
}

void fillPanel(eng::Node* panel, const TierCount& count, LangType lang, float x, float screenHeight, float s) {
    if (!panel) return;
    // Lets the panel be refilled after a change without new lines stacking on the old ones.
    panel->removeAllChildren();
    // The cast drops the fraction: s = 0.333 gives a step of 33.
    const float step = static_cast<float>(static_cast<int>(100 * s));
    // Row -1 is the headline, one step above the first tier. With screenHeight 1000 and s = 1 the
    // headline sits at y 780, tier 0 at 680 and tier 5 at 180.
    for (int r = -1; r < kTierCount; ++r) {
        DialogWindow* line = DialogWindow::create();
        line->setEnv(kTextPreset);
        line->setTextOrigin(eng::Vec2(x, screenHeight / 2 + 180 * s - static_cast<float>(r) * step));
        if (r < 0) {
            line->setTextColor(eng::Color3B::WHITE);
            line->runTxt(kTierTitle.in(lang));
        } else {
            const auto t = static_cast<std::size_t>(r);
            line->setTextColor(kTierColours[t]);
            line->runTxt(std::string(unit_book::tierName(r)) + unit_book::tierLine(count.owned[t], count.kinds[t]));
        }
        panel->addChild(line, 1);
    }
}

}  // namespace tier_collection

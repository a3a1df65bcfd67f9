#include "state/records/CardDraw.h"

#include <algorithm>
#include <optional>

#include "content/roster/UnitRoster.h"
#include "engine/Random.h"

namespace card_draw {

namespace {

constexpr uint32_t kFirstPassShare = 70;  // r mod 100 up to 69
constexpr uint32_t kHighTierRoll = 90;    // a normal draw takes a high tier when r mod 100 >= 90
constexpr int32_t kHighestNormalTier = static_cast<int32_t>(UnitTier::Rare);
// One lap: the kinds 1..67 and the step past the last kind, which examines nothing. A walk that
// starts at 0 would otherwise never come back to its end, so every walk is held to one lap.
constexpr int kLapSteps = kKindCount;

uint32_t next() { return eng::Random::instance().arc4random(); }

bool accepts(bool isPremium, UnitTier tier) {
    const bool high = static_cast<int32_t>(tier) > kHighestNormalTier;
    if (isPremium) return high;
    return !high || next() % 100 >= kHighTierRoll;
}

// Examines start, start + 1, ...; after kind 67 one step examines nothing and sets the index to
// 0, so 1 is examined next. The walk ends when the index comes back to start - 1 (not
// examined), after maxSteps steps or at the first kind accepted.
std::optional<int32_t> walk(int32_t start, int maxSteps, bool isPremium, const IsOwned* skipOwned, const TierOf& tierOf) {
    int32_t index = start;
    for (int step = 0; step < maxSteps; ++step, ++index) {
        if (index >= kKindCount) index = 0;
        if (index == start - 1) return std::nullopt;
        if (index == 0 || (skipOwned && (*skipOwned)(index))) continue;
        if (accepts(isPremium, tierOf(index))) return index;
    }
    return std::nullopt;
}

}  // namespace

Drawn drawKind(bool isPremium, const IsOwned& isOwned, const TierOf& tierOf) {
    Drawn drawn;
    std::optional<int32_t> kind;
    if (next() % 100 < kFirstPassShare) {
        kind = walk(static_cast<int32_t>(next() % kKindCount), kFirstPassSteps, isPremium, &isOwned, tierOf);
        drawn.pass = Pass::First;
    }
    if (!kind) {
        kind = walk(static_cast<int32_t>(next() % kKindCount), kLapSteps, isPremium, nullptr, tierOf);
        drawn.pass = Pass::Second;
    }
    if (!kind) {
        kind = static_cast<int32_t>(next() % kKindCount);
        drawn.pass = Pass::Fallback;
    }
    drawn.unitKind = std::clamp(*kind, 0, kKindCount - 1);
    if (isPremium && drawn.unitKind == 0) drawn.unitKind = kPremiumInsteadOf0;
    return drawn;
}

Drawn drawKind(bool isPremium, const IsOwned& isOwned) {
    return drawKind(isPremium, isOwned, [](int32_t kind) { return rosterTierOf(static_cast<UnitKind>(kind)); });
}

}  // namespace card_draw

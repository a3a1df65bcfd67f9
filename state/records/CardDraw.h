#pragma once

#include <cstdint>
#include <functional>

#include "app/AppTypes.h"

// The random card draw: a walk over the collectable kinds from a random start that accepts a
// kind by its tier (premium: Unique and above; normal: Rare and below, a higher tier one time
// in ten), preferring kinds the player does not own yet, with a fixed fallback. Every number
// is a fresh 32-bit draw of the game's random source.
namespace card_draw {

inline constexpr int32_t kKindCount = 68;        // collectable kinds 0..67
inline constexpr int32_t kPremiumInsteadOf0 = 22;
inline constexpr int kFirstPassSteps = 8;

using TierOf = std::function<UnitTier(int32_t unitKind)>;
using IsOwned = std::function<bool(int32_t unitKind)>;

// Which part of the draw chose the kind.
enum class Pass { First, Second, Fallback };

struct Drawn {
    int32_t unitKind = 0;
    Pass pass = Pass::Fallback;
};

// One draw. The first pass (seven times in ten) walks at most 8 steps and passes over owned
// kinds; the second walks one lap whatever is owned; the fallback is a random kind. A
// premium draw that comes to kind 0 yields kind 22. Kind 0 is never examined by a walk.
Drawn drawKind(bool isPremium, const IsOwned& isOwned, const TierOf& tierOf);
// The same with the roster's tiers.
Drawn drawKind(bool isPremium, const IsOwned& isOwned);

}  // namespace card_draw

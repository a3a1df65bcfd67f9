#pragma once

#include <array>
#include <cstdint>

#include "app/AppTypes.h"
#include "content/enums/BtType.h"
#include "content/enums/PriceType.h"
#include "content/enums/StatType.h"
#include "content/enums/UnitKind.h"
#include "content/roster/UnitClassData.h"

// The unit roster: the class data of a kind in a mode and a language. Pure: the same
// arguments give the same data. A kind without an entry gets the defaults with a log line
// (-1, "no kind", without one). The values are those after the mode's adjustments; the
// skill texts state the lane-battle values.
UnitClassData makeClassData(UnitKind kind, BtType btType, LangType langType);
// The tier makeClassData gives the kind (in any mode and language), without building the rest.
UnitTier rosterTierOf(UnitKind kind);
// The kind two card kinds fuse into: equal kinds give that kind again, two kinds a random
// kind of the tier that AppUtils' outcome rule draws from their roster tiers.
int32_t fusedKindOf(int32_t kindA, int32_t kindB);

// Level cap of a fresh card: (30 + the element's addition) x the tier factor, truncated to
// tens. Exact in integers, so 50 x 1.8 is 90. Elements and tiers out of range add nothing.
int32_t freshLevelCap(EleType ele, UnitTier tier, StatType stat);
// The five (cap, level 1) pairs of a fresh card.
std::array<StatLevel, kStatCount> freshLevels(EleType ele, UnitTier tier);

// A unit offer of the shop: only gold and gem kinds are offered.
struct ShopPrice {
    bool isOffered = false;
    PriceType priceType = PriceType::None;
    int32_t amount = 0;
};
// price x 7.5 gold or price x 0.05 gems, truncated.
ShopPrice shopPriceOf(const UnitClassData& data);

// Gold paid for selling a card of the kind with these levels, whatever its currency:
// (price x 7.5 + sum of levels x (1 + 0.3 x tier) x 30) x 0.2, truncated and held in int32.
int32_t sellPriceOf(int32_t price, UnitTier tier, const std::array<StatLevel, kStatCount>& levels);

/*
 * Turns raw numbers into enum values through one range check. A number outside the inclusive
 * bounds is logged and replaced by that enum's fallback, so callers get a value within the bounds.
 */
#include "actors/RosterEnums.h"

#include "actors/UnitKind.h"
#include "engine/Log.h"

namespace {

template <typename E>
E checked(int32_t raw, int32_t lo, int32_t hi, E fallback, const char* typeName) {
    if (raw < lo || raw > hi) {
        eng::log("%s 범위 에러 발생 : %d", typeName, raw);
        return fallback;
    }
    return static_cast<E>(raw);
}

}  // namespace

// The bounds are written by hand, so a new last enumerator needs its upper bound raised too. 68
// passes although it has no enumerator; rosterRowOf gives -1 for it, while 71 becomes None.
UnitKind toUnitKind(int32_t raw) { return checked(raw, -1, 70, UnitKind::None, "UnitKind"); }
UnitTier toUnitTier(int32_t raw) { return checked(raw, 0, 5, UnitTier::Normal, "UnitTier"); }
EleType toEleType(int32_t raw) { return checked(raw, 0, 4, EleType::None, "EleType"); }
BtType toBtType(int32_t raw) { return checked(raw, 0, 3, BtType::DisplayOnly, "BtType"); }
LangType toLangType(int32_t raw) { return checked(raw, 0, 2, LangType::English, "LangType"); }
PriceType toPriceType(int32_t raw) { return checked(raw, 0, 3, PriceType::None, "PriceType"); }
AppearType toAppearType(int32_t raw) {
    return checked(raw, 0, 4, AppearType::Random, "AppearType");
}
VoiceKind toVoiceKind(int32_t raw) { return checked(raw, 0, 9, VoiceKind::Generic, "VoiceKind"); }
UnitSkType toUnitSkType(int32_t raw) { return checked(raw, 0, 45, UnitSkType::None, "UnitSkType"); }

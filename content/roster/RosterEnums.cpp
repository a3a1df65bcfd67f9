/*
 * Each conversion gives checkedEnum the raw number, the first and last valid values, both
 * inclusive, and a fallback; a new last enumerator needs its bound raised here.
 */
#include "content/roster/RosterEnums.h"

#include "app/CheckedEnum.h"

PriceType toPriceType(int32_t raw) { return checkedEnum(raw, 0, 3, PriceType::None, "PriceType"); }
AppearType toAppearType(int32_t raw) { return checkedEnum(raw, 0, 4, AppearType::Random, "AppearType"); }
VoiceKind toVoiceKind(int32_t raw) { return checkedEnum(raw, 0, 9, VoiceKind::Generic, "VoiceKind"); }
UnitSkType toUnitSkType(int32_t raw) { return checkedEnum(raw, 0, 45, UnitSkType::None, "UnitSkType"); }

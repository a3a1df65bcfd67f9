/*
 * Each conversion hands checkedEnum its highest valid number and its fallback, so a stored
 * language of 7 becomes English.
 */
#include "app/AppTypes.h"

#include "app/CheckedEnum.h"

LangType toLangType(int32_t raw) { return checkedEnum(raw, 0, kLangTypeMax, LangType::English, "LangType"); }
EleType toEleType(int32_t raw) { return checkedEnum(raw, 0, kEleTypeMax, EleType::None, "EleType"); }
UnitTier toUnitTier(int32_t raw) { return checkedEnum(raw, 0, kUnitTierMax, UnitTier::Normal, "UnitTier"); }
ItemEffType toItemEffType(int32_t raw) { return checkedEnum(raw, 0, kItemEffTypeMax, EffGold, "ItemEffType"); }

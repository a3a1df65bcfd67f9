#pragma once

#include "content/roster/RosterKinds.h"
#include "content/roster/RosterRows.h"

// The roster's texts, one table per language, one row per roster kind in roster order.
extern const TextRow kTextsEnglish[kRosterKindCount];
extern const TextRow kTextsKorean[kRosterKindCount];
extern const TextRow kTextsJapanese[kRosterKindCount];
extern const TextRow kDefaultEnglish;
extern const TextRow kDefaultKorean;
extern const TextRow kDefaultJapanese;

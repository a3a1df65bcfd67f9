#pragma once

#include "content/roster/UnitClassData.h"
#include "state/records/CardData_MEM.h"

// Writes what the roster gives a card: max HP and MP, ATT, DEF, the five (cap, level)
// pairs and the card-declared values (speed, wisdom, reach, cost, poise, cooldown).
// Current HP and MP, luck, formation, bonuses and items stay as they are.
void writeRosterStats(CardData_MEM& card, const UnitClassData& data);

// Fills a card with its kind's values as a display-only unit reads them: levels 1, the
// kind's caps, luck 0, current HP and MP at the maxima. Items stay.
void fillCardFromRoster(CardData_MEM& card);

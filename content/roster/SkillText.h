#pragma once

#include <string>

#include "app/AppTypes.h"
#include "content/roster/RosterRows.h"

// The skill text of a kind: its effect sentence followed by the values its row states,
// in the text window's colour mark-up (interval and tiring green, chance orange, uses red).
// Every language states the values in the row's order.
std::string formatSkillText(LangType lang, const char* effect, SkVals values, float interval,
                            int32_t chance, int32_t uses, float tiring);

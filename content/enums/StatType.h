#pragma once

#include <cstdint>

// The five stats that have a level and a cap, named and ordered as the card's pairs.
enum class StatType : int32_t { HP = 0, MP, Att, Def, Luck };
inline constexpr int kStatCount = 5;

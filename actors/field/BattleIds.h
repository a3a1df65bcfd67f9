#pragma once

#include <cstdint>
#include <functional>

// A random id from 1 to 32000 that `isInUse` does not report, for the units and items of one
// battle (versus messages name them by id). Random draws first; a crowded battle then walks the
// ids in order; when every id is taken the last draw is kept and logged under `who`.
int32_t drawBattleId(const std::function<bool(int32_t)>& isInUse, const char* who);

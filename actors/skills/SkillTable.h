#pragma once

#include <cstddef>

#include "content/enums/UnitSkType.h"

class UnitSprite;

// The effect of a skill use at its hit frame, carried out on the caster.
using SkillEffect = void (*)(UnitSprite& caster);

// One effect per skill type, None to Jail.
inline constexpr std::size_t kSkillTypeCount = static_cast<std::size_t>(UnitSkType::Jail) + 1;

// The effect of a skill type; a value outside the table has none (it logs the range error).
SkillEffect skillEffectOf(UnitSkType type);

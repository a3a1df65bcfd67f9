#pragma once

#include <cstdint>

#include "app/CheckedEnum.h"

// Sound a unit kind makes; other values play the generic sound.
enum class VoiceKind : int32_t {
    Generic = 0,
    Set,
    Zombie,
    AngryZombie,
    Soldier,
    Elf,
    Moai,
    Skeleton,
    West,
    Dung,
};

// A stored or received number as a voice; out of range it is logged and becomes Generic.
VoiceKind toVoiceKind(int32_t raw);

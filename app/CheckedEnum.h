#pragma once

#include <cstdint>

#include "engine/Log.h"

// The enumeration value of a stored or received number: a number outside lo..hi is
// logged with the type's name and replaced by the fallback.
template <typename E>
E checkedEnum(int32_t raw, int32_t lo, int32_t hi, E fallback, const char* typeName) {
    if (raw < lo || raw > hi) {
        eng::log("%s 범위 에러 발생 : %d", typeName, raw);
        return fallback;
    }
    return static_cast<E>(raw);
}

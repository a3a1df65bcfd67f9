#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

#include "engine/Log.h"

// The number an enumeration value is stored and sent as.
template <typename E>
constexpr int32_t toInt(E value) {
    static_assert(std::is_enum_v<E>);
    return static_cast<int32_t>(value);
}

// Logs a stored or received number that names no value of the type.
inline void logOutOfRange(const char* typeName, int32_t raw) { eng::log("%s 범위 에러 발생 : %d", typeName, raw); }

// The enumeration value of a stored or received number, or nothing (logged) when the number
// lies outside lo..hi: for types without a safe value, whose caller refuses the input.
template <typename E>
std::optional<E> checkedEnumOrNone(int32_t raw, int32_t lo, int32_t hi, const char* typeName) {
    if (raw < lo || raw > hi) {
        logOutOfRange(typeName, raw);
        return std::nullopt;
    }
    return static_cast<E>(raw);
}

// The enumeration value of a stored or received number: a number outside lo..hi is
// logged with the type's name and replaced by the fallback.
template <typename E>
E checkedEnum(int32_t raw, int32_t lo, int32_t hi, E fallback, const char* typeName) {
    return checkedEnumOrNone<E>(raw, lo, hi, typeName).value_or(fallback);
}

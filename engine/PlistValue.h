#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Rect.h"

namespace eng {

// One value of a property list (sprite sheets, particle files): a dictionary, an array, a
// string, a number or a boolean. Accessors are forgiving: a missing key or a value of
// another type gives the fallback, and numbers written as strings read as numbers.
struct PlistValue {
    enum class Type { None, Dict, Array, String, Number, Bool };

    Type type = Type::None;
    std::string text;  // String, and the written form of a Number
    double number = 0.0;
    bool boolean = false;
    std::vector<PlistValue> items;                           // Array
    std::vector<std::pair<std::string, PlistValue>> entries;  // Dict, in file order

    // The value of a key of a dictionary, or null.
    const PlistValue* find(const std::string& key) const;
    double numberOr(double fallback) const;
    std::string stringOr(const std::string& fallback) const;
    bool boolOr(bool fallback) const;

    // Shortcuts for dictionary members.
    double numberAt(const std::string& key, double fallback = 0.0) const;
    std::string stringAt(const std::string& key, const std::string& fallback = {}) const;
    bool boolAt(const std::string& key, bool fallback = false) const;
};

// The numbers of a sheet's geometry strings, "{{x,y},{w,h}}", "{w,h}", "{x,y}", in order.
std::vector<float> numbersInBraces(const std::string& text);
Rect rectFromString(const std::string& text);
Vec2 vecFromString(const std::string& text);
Size sizeFromString(const std::string& text);

}  // namespace eng

/*
 * Looks up and converts parsed property-list values, giving the caller's fallback where a key or
 * type does not fit. The At methods find the entry, then leave conversion to the matching Or
 * method. The geometry functions share numbersInBraces and return a zero shape when too few
 * numbers are found.
 */
#include "engine/PlistValue.h"

#include <cstdlib>

namespace eng {

// Linear search, so the first of repeated keys wins. The pointer is good only while entries is
// unchanged.
const PlistValue* PlistValue::find(const std::string& key) const {
    if (type != Type::Dict) return nullptr;
    for (const auto& [k, v] : entries) {
        if (k == key) return &v;
    }
    return nullptr;
}

double PlistValue::numberOr(double fallback) const {
    switch (type) {
    case Type::Number: return number;
    case Type::Bool: return boolean ? 1.0 : 0.0;
    case Type::String: {
        const char* begin = text.c_str();
        char* end = nullptr;
        const double v = std::strtod(begin, &end);
        // end stays at begin when no number was read: "abc" gives the fallback, "12px" gives 12.
        return end == begin ? fallback : v;
    }
    default: return fallback;
    }
}

std::string PlistValue::stringOr(const std::string& fallback) const {
    // A number gives its text as written, so "1.50" stays "1.50".
    return type == Type::String || type == Type::Number ? text : fallback;
}

bool PlistValue::boolOr(bool fallback) const {
    if (type == Type::Bool) return boolean;
    if (type == Type::Number) return number != 0.0;
    return fallback;
}

double PlistValue::numberAt(const std::string& key, double fallback) const {
    const PlistValue* v = find(key);
    return v ? v->numberOr(fallback) : fallback;
}

std::string PlistValue::stringAt(const std::string& key, const std::string& fallback) const {
    const PlistValue* v = find(key);
    return v ? v->stringOr(fallback) : fallback;
}

bool PlistValue::boolAt(const std::string& key, bool fallback) const {
    const PlistValue* v = find(key);
    return v ? v->boolOr(fallback) : fallback;
}

// Tries a number at each position and steps over what is not one: "{{1,2},{3,4}}" gives 1, 2, 3,
// 4.
std::vector<float> numbersInBraces(const std::string& text) {
    std::vector<float> out;
    const char* p = text.c_str();
    while (*p) {
        char* end = nullptr;
        const float v = std::strtof(p, &end);
        if (end != p) {
            out.push_back(v);
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

Rect rectFromString(const std::string& text) {
    const std::vector<float> n = numbersInBraces(text);
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect::ZERO;
}

Vec2 vecFromString(const std::string& text) {
    const std::vector<float> n = numbersInBraces(text);
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2::ZERO;
}

Size sizeFromString(const std::string& text) {
    const std::vector<float> n = numbersInBraces(text);
    return n.size() >= 2 ? Size(n[0], n[1]) : Size::ZERO;
}

}  // namespace eng

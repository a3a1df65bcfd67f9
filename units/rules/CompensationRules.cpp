/*
 * Reads a player id from a reply, looks it up in a list of entries and checks the reward found
 * there. Each step reports failure by its result, as nullopt, null or false, and changes nothing.
 * maskedId gives a form of the id for logs.
 */
#include "units/rules/CompensationRules.h"

#include <cstdio>

#include "content/enums/UnitKind.h"
#include "engine/Crc32.h"
#include "state/records/StateLimits.h"

namespace compensation_rules {

std::optional<std::string> parsePlayerId(std::string_view reply) {
    if (reply.empty() || reply.size() > kMaxIdLength) return std::nullopt;
    for (const char c : reply) {
        // Space is 0x20, so a reply with a trailing blank or newline is refused whole, not
        // trimmed.
        if (c < 0x21 || c > 0x7e) return std::nullopt;
    }
    return std::string(reply);
}

const Entry* find(std::span<const Entry> list, std::string_view id) {
    for (const Entry& entry : list) {
        // With duplicate ids the first entry wins; the pointer is into the caller's list.
        if (entry.playerId == id) return &entry;
    }
    return nullptr;
}

bool isSound(const Reward& r) {
    auto inRange = [](int32_t v, int32_t high) { return v >= 0 && v <= high; };
    if (!inRange(r.gold, state_limits::kTotalCap) || !inRange(r.gems, state_limits::kTotalCap)) return false;
    if (!inRange(r.drawCount, kMaxDraws) || r.unitKinds.size() > kMaxUnits) return false;
    for (const int32_t kind : r.unitKinds) {
        if (!inRange(kind, kCollectableKindCount - 1)) return false;
    }
    return true;
}

std::string maskedId(std::string_view id) {
    char text[48];
    std::snprintf(text, sizeof text, "(%zu characters, check %08x)", id.size(),
                  static_cast<unsigned>(eng::crc32(id.data(), id.size())));
    return text;
}

std::span<const Entry> compensationList() { return {}; }

}  // namespace compensation_rules

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The compensation check without nodes: the host's reply read as a player id, the look-up in the
// compensation list and the soundness of an entry's reward.
namespace compensation_rules {

inline constexpr std::size_t kMaxIdLength = 128;
inline constexpr std::size_t kMaxUnits = 9;   // given units a box holds
inline constexpr int32_t kMaxDraws = 9;       // random draws a box grants

// What one player is owed: the compensation version it belongs to, gold, gems, random draws and
// given units (kinds, each a new card of the kind at its roster values).
struct Reward {
    std::array<int32_t, 3> version{};
    int32_t gold = 0;
    int32_t gems = 0;
    bool isDraw = false;
    bool isPremium = false;
    int32_t drawCount = 0;
    std::span<const int32_t> unitKinds;
};
struct Entry {
    std::string_view playerId;
    Reward reward;
};

// The reply as a player id: 1 to 128 printable ASCII characters, nothing else; none otherwise.
std::optional<std::string> parsePlayerId(std::string_view reply);
// The entry listing the id, or null.
const Entry* find(std::span<const Entry> list, std::string_view id);
// Amounts within 0..999999999, draws within 0..9, at most nine given units, each collectable.
bool isSound(const Reward& reward);
// The id as the log may show it: its length and a short checksum, never its characters.
std::string maskedId(std::string_view id);
// This build's compensation list: empty, as no player is owed a compensation of 1.0.6.
std::span<const Entry> compensationList();

}  // namespace compensation_rules

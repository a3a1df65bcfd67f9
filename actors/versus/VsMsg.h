#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/enums/NetMsgType.h"

// The 200-byte versus message: one event of a versus battle as the two devices exchange it.
// Little-endian fields packed without alignment, zero bytes after the last field:
//   type (4), flag (1), value (4), hasUnit (1), [unit block 48 + 20 n],
//   hasItem (1), [item block 36], [stage block 24, the hello only].
// The encoder writes it byte for byte; the decoder takes every byte as outside input and
// refuses a message whole when any field is out of its range.
namespace vs_msg {

inline constexpr std::size_t AMT_BYTE_VS_MSG = 200;
using Bytes = std::array<uint8_t, AMT_BYTE_VS_MSG>;

inline constexpr std::size_t kHeaderSize = 10;
inline constexpr std::size_t kUnitBlockSize = 48;
inline constexpr std::size_t kCarriedItemSize = 20;
inline constexpr std::size_t kItemBlockSize = 36;
inline constexpr std::size_t kStageBlockSize = 24;

// Ranges the decoder holds received values to.
inline constexpr int32_t kGridColumns = 9;
inline constexpr int32_t kGridRows = 5;
inline constexpr int32_t kStatMax = 99999999;    // HP, MP, ATT, DEF and LUCK of a unit
inline constexpr int32_t kScoreMax = 99999;      // a score message's and a port's points
inline constexpr int32_t kClockMax = 390;        // the versus clock's seconds
inline constexpr int32_t kPositionMax = 100000;  // an item's mirrored point, either sign
inline constexpr int32_t kStageNumberMax = 9;    // region and zone of the hello
inline constexpr int32_t kCountMax = 999999999;  // the record counts of the hello

// One item a unit carries: the five values of an item record.
struct CarriedItem {
    int32_t itemKind = -1;
    int32_t uniqueId = -1;
    int32_t amount = -1;
    int32_t bonusLevel = -1;
    int32_t spare = -1;
    bool operator==(const CarriedItem&) const = default;
};

// A unit: its id on both devices, kind, tile (the sender's view when sent, the receiver's
// after decoding), its seven card stats and what it carries.
struct UnitBlock {
    int32_t theID = 0;
    int32_t unitKind = 0;
    int32_t pX = 0;
    int32_t pY = 0;
    int32_t maxHP = 0;
    int32_t maxMP = 0;
    int32_t curHP = 0;
    int32_t curMP = 0;
    int32_t att = 0;
    int32_t def = 0;
    int32_t luck = 0;
    std::vector<CarriedItem> carried;
    bool operator==(const UnitBlock&) const = default;
};

// An item on the field: owner and presentation in the sender's view, its values, and its
// point mirrored for the other side in screen-independent units.
struct ItemBlock {
    int32_t ownType = 0;
    int32_t initType = 0;
    int32_t uniqueId = 0;
    int32_t itemKind = 0;
    int32_t amount = 0;
    int32_t value = 0;
    int32_t bonusLevel = 0;
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const ItemBlock&) const = default;
};

// A player's versus record: the face unit and the match, win and draw counts.
struct VsRecord {
    int32_t faceKind = 0;
    int32_t matches = 0;
    int32_t wins = 0;
    int32_t draws = 0;
    bool operator==(const VsRecord&) const = default;
};

// The hello's stage block: the stage the sender rolled and its record.
struct StageBlock {
    int32_t region = 0;
    int32_t zone = 0;
    VsRecord record;
    bool operator==(const StageBlock&) const = default;
};

struct VsMsg {
    NetMsgType type = NetMsgType::K_NETMSG_STAGEINFO;
    bool flag = false;
    int32_t value = 0;
    std::optional<UnitBlock> unit;
    std::optional<ItemBlock> item;
    std::optional<StageBlock> stage;  // written for the hello only
    bool operator==(const VsMsg&) const = default;
};

// The message as 200 bytes; nothing (logged) when its content would pass them.
std::optional<Bytes> encode(const VsMsg& msg);

// The message held in exactly 200 bytes, the unit's column mirrored to the receiver's view
// (8 - pX), the hello's region and zone held to 0..9 and its face kind to a collectable kind.
// Nothing when any field is out of range; the reason goes to `whyRefused` when given, and to
// the log within a budget.
std::optional<VsMsg> decode(std::span<const uint8_t> bytes, std::string* whyRefused = nullptr);

}  // namespace vs_msg

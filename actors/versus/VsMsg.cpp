// The versus message's byte layout: the encoder and the hostile-input decoder.
#include "actors/versus/VsMsg.h"

#include <algorithm>

#include "content/enums/InitType.h"
#include "content/enums/ItemKind.h"
#include "content/enums/OwnType.h"
#include "content/enums/UnitKind.h"
#include "engine/Log.h"
#include "engine/LogBudget.h"

namespace vs_msg {

namespace {

// Writes fields one after another; refuses a field that would end past the 200 bytes.
class Writer {
public:
    // Keeps a reference to the caller's array, so the array must outlive the writer.
    explicit Writer(Bytes& out) : out_(out) {}
    bool u8(uint8_t v) {
        // A refused field writes nothing and leaves at_ where it was, but the fields before it
        // stay in the array, so the caller has to drop the whole message.
        if (!fits(1)) return false;
        out_[at_++] = v;
        return true;
    }
    bool i32(int32_t v) {
        if (!fits(4)) return false;
        // The unsigned copy makes the shifts plain bit moves for negative values too. 200 goes out
        // as C8 00 00 00 and -1 as four FF bytes, whatever the byte order of the device.
        const auto u = static_cast<uint32_t>(v);
        for (int k = 0; k < 4; ++k) out_[at_++] = static_cast<uint8_t>(u >> (8 * k));
        return true;
    }

private:
    // Every write passes through here first, so at_ stays at or below 200 and the sum cannot wrap.
    bool fits(std::size_t width) const { return at_ + width <= AMT_BYTE_VS_MSG; }
    Bytes& out_;
    std::size_t at_ = 0;
};

// Reads fields one after another within the 200 bytes.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> in) : in_(in) {}
    // Neither read checks the end. The length test in decodeInto covers the ten header bytes, the
    // left() tests cover each block, and the carried-item limit keeps one byte back for the item
    // flag.
    uint8_t u8() { return in_[at_++]; }
    int32_t i32() {
        uint32_t u = 0;
        // Each byte is widened to 32 unsigned bits before the shift, so a high byte of 80 or more
        // does not land in the sign bit of an int.
        for (int k = 0; k < 4; ++k) u |= static_cast<uint32_t>(in_[at_++]) << (8 * k);
        return static_cast<int32_t>(u);
    }
    std::size_t left() const { return in_.size() - at_; }

private:
    std::span<const uint8_t> in_;
    std::size_t at_ = 0;
};

bool writeUnit(Writer& w, const UnitBlock& u) {
    // The order of this list is the wire order and must match the reads in readUnit. Eleven values
    // and the count below make the 48 bytes of kUnitBlockSize.
    for (const int32_t v : {u.theID, u.unitKind, u.pX, u.pY, u.maxHP, u.maxMP, u.curHP, u.curMP, u.att, u.def, u.luck}) {
        if (!w.i32(v)) return false;
    }
    if (!w.i32(static_cast<int32_t>(u.carried.size()))) return false;
    for (const CarriedItem& c : u.carried) {
        for (const int32_t v : {c.itemKind, c.uniqueId, c.amount, c.bonusLevel, c.spare}) {
            if (!w.i32(v)) return false;
        }
    }
    return true;
}

bool writeItem(Writer& w, const ItemBlock& i) {
    // Same order as the pointer list in readItem; nine values make the 36 bytes of kItemBlockSize.
    for (const int32_t v : {i.ownType, i.initType, i.uniqueId, i.itemKind, i.amount, i.value, i.bonusLevel, i.x, i.y}) {
        if (!w.i32(v)) return false;
    }
    return true;
}

bool writeStage(Writer& w, const StageBlock& s) {
    // Six values, 24 bytes, in the order readStage takes them.
    for (const int32_t v : {s.region, s.zone, s.record.faceKind, s.record.matches, s.record.wins, s.record.draws}) {
        if (!w.i32(v)) return false;
    }
    return true;
}

// Refusals and repairs of received messages, logged within a budget: a peer may send many.
eng::LogBudget& logBudget() {
    // One budget for the whole process: refused messages and mended face kinds draw on it
    // together.
    static eng::LogBudget budget("vs_msg::decode: messages refused or mended");
    return budget;
}

bool inRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// An item kind of the item table (None is no item).
bool isTableItemKind(int32_t raw) {
    // A kind missing from this list makes decode refuse messages that hold it, both as a field
    // item and as a carried one, so a new item kind has to be added here too.
    for (const ItemKind k : {ItemKind::Gold, ItemKind::Apple, ItemKind::Bread, ItemKind::SmallMeat,
                             ItemKind::BreadLarge, ItemKind::Heart, ItemKind::WoodSword, ItemKind::BronzeSword,
                             ItemKind::WoodShield}) {
        if (raw == toInt(k)) return true;
    }
    return false;
}

// The kinds a unit block may hold: a spent port names the magic port, every other unit a
// collectable kind.
bool isUnitKindFor(NetMsgType type, int32_t kind) {
    if (type == NetMsgType::K_NETMSG_PORTDESTROY) return kind == static_cast<int32_t>(UnitKind::MagicPort);
    return inRange(kind, 0, kCollectableKindCount - 1);
}

bool needsUnit(NetMsgType t) {
    // These types cannot do without a unit. Another type may still bring one, and it is then read
    // and checked in the same way.
    return t == NetMsgType::K_NETMSG_SUMMON || t == NetMsgType::K_NETMSG_UNITSKILL ||
           t == NetMsgType::K_NETMSG_PORTDESTROY || t == NetMsgType::K_NETMSG_UNITREMOVE;
}
bool needsItem(NetMsgType t) { return t == NetMsgType::K_NETMSG_ITEMDROP || t == NetMsgType::K_NETMSG_ITEMPICK; }

// The value field's range by type; other types do not read it.
bool valueFits(NetMsgType t, int32_t value) {
    // Both ends are allowed: a time of 390 passes and 391 is refused.
    switch (t) {
        case NetMsgType::K_NETMSG_SCORE:
        case NetMsgType::K_NETMSG_PORTDESTROY: return inRange(value, 0, kScoreMax);
        case NetMsgType::K_NETMSG_TIMESYNC: return inRange(value, 0, kClockMax);
        default: return true;
    }
}

// A flag byte: 0 or 1.
std::optional<bool> readFlag(Reader& r) {
    const uint8_t b = r.u8();
    // A byte such as 2 is refused instead of counting as true.
    if (b > 1) return std::nullopt;
    return b == 1;
}

const char* readUnit(Reader& r, NetMsgType type, UnitBlock& u) {
    // Covers the eleven values and the count, so the twelve reads below need no test of their own.
    if (r.left() < kUnitBlockSize) return "the unit block does not fit";
    u.theID = r.i32();
    u.unitKind = r.i32();
    u.pX = r.i32();
    u.pY = r.i32();
    // Listed in wire order, because the same list fills the stats and then checks them.
    int32_t* const stats[] = {&u.maxHP, &u.maxMP, &u.curHP, &u.curMP, &u.att, &u.def, &u.luck};
    for (int32_t* stat : stats) *stat = r.i32();
    const int32_t n = r.i32();
    if (!isUnitKindFor(type, u.unitKind)) return "a unit kind out of range";
    if (!inRange(u.pX, 0, kGridColumns - 1) || !inRange(u.pY, 0, kGridRows - 1)) return "a tile outside the grid";
    for (const int32_t* stat : stats) {
        if (!inRange(*stat, 0, kStatMax)) return "a unit stat out of range";
    }
    // One presence byte for the item block follows the carried items.
    if (n < 0 || static_cast<std::size_t>(n) > (r.left() - 1) / kCarriedItemSize) return "a carried-item count that does not fit";
    // Allocates only after the count is bounded. The unit block ends at byte 58, which leaves 142;
    // less the presence byte, 141 / 20 allows 7 items, so the loop below cannot read past the end.
    u.carried.resize(static_cast<std::size_t>(n));
    for (CarriedItem& c : u.carried) {
        c.itemKind = r.i32();
        c.uniqueId = r.i32();
        c.amount = r.i32();
        c.bonusLevel = r.i32();
        c.spare = r.i32();
        if (!isTableItemKind(c.itemKind)) return "a carried item kind not in the table";
    }
    // Done after the range check, so the result stays in 0..8: column 0 becomes 8 and 4 stays 4.
    // encode writes the column as it is, so encoding and then decoding a unit does not give the
    // same pX back.
    u.pX = kGridColumns - 1 - u.pX;  // the receiver's view
    return nullptr;
}

const char* readItem(Reader& r, ItemBlock& i) {
    // Can fail after a long unit block: with 7 carried items only one byte is left here, and 36
    // are needed.
    if (r.left() < kItemBlockSize) return "the item block does not fit";
    int32_t* const fields[] = {&i.ownType, &i.initType, &i.uniqueId, &i.itemKind, &i.amount,
                               &i.value,   &i.bonusLevel, &i.x,      &i.y};
    for (int32_t* f : fields) *f = r.i32();
    if (!inRange(i.ownType, 0, kOwnTypeMax)) return "an item owner out of range";
    if (!inRange(i.initType, 0, kInitTypeMax)) return "an item presentation out of range";
    if (!isTableItemKind(i.itemKind)) return "an item kind not in the table";
    if (!inRange(i.amount, 0, kScoreMax) || !inRange(i.value, 0, kScoreMax) || !inRange(i.bonusLevel, 0, kScoreMax)) {
        return "an item value out of range";
    }
    // Either sign is allowed. Unlike a unit's column, the point is not mirrored here, since the
    // sender has already done it.
    if (!inRange(i.x, -kPositionMax, kPositionMax) || !inRange(i.y, -kPositionMax, kPositionMax)) {
        return "an item point out of range";
    }
    return nullptr;
}

const char* readStage(Reader& r, StageBlock& s) {
    if (r.left() < kStageBlockSize) return "the stage block does not fit";
    // Stage numbers are pulled into range where other blocks would be refused: 12 becomes 9 and -1
    // becomes 0.
    s.region = std::clamp(r.i32(), 0, kStageNumberMax);
    s.zone = std::clamp(r.i32(), 0, kStageNumberMax);
    s.record.faceKind = r.i32();
    if (!inRange(s.record.faceKind, 0, kCollectableKindCount - 1)) {
        if (logBudget().allow()) eng::log("vs_msg::decode - 상대 얼굴 유닛 종류 %d 범위 에러, 0으로", s.record.faceKind);
        s.record.faceKind = 0;
    }
    // The list order is the read order, so it has to follow writeStage.
    for (int32_t* count : {&s.record.matches, &s.record.wins, &s.record.draws}) *count = std::clamp(r.i32(), 0, kCountMax);
    return nullptr;
}

// Returns null for an accepted message, otherwise the reason as a literal. On a refusal msg may be
// partly filled and must not be used.
const char* decodeInto(std::span<const uint8_t> bytes, VsMsg& msg) {
    // Must come before the first read, because the reader relies on these 200 bytes being there.
    if (bytes.size() != AMT_BYTE_VS_MSG) return "a length other than 200";
    Reader r(bytes);
    const int32_t rawType = r.i32();
    // Takes STAGEINFO as the lowest type and UNITREMOVE as the highest; a type added outside them
    // is refused until these bounds move.
    if (!inRange(rawType, toInt(NetMsgType::K_NETMSG_STAGEINFO), toInt(NetMsgType::K_NETMSG_UNITREMOVE))) {
        return "an unknown message type";
    }
    msg.type = static_cast<NetMsgType>(rawType);
    const std::optional<bool> flag = readFlag(r);
    if (!flag) return "a flag other than 0 or 1";
    msg.flag = *flag;
    msg.value = r.i32();
    if (!valueFits(msg.type, msg.value)) return "a score or time out of range";
    const std::optional<bool> hasUnit = readFlag(r);
    if (!hasUnit) return "a unit presence other than 0 or 1";
    if (*hasUnit) {
        // The block is built inside msg before it is read, so msg.unit is set even when readUnit
        // refuses it.
        if (const char* why = readUnit(r, msg.type, msg.unit.emplace())) return why;
    }
    const std::optional<bool> hasItem = readFlag(r);
    if (!hasItem) return "an item presence other than 0 or 1";
    if (*hasItem) {
        if (const char* why = readItem(r, msg.item.emplace())) return why;
    }
    // The stage block has no presence byte; the type alone says that it follows.
    if (msg.type == NetMsgType::K_NETMSG_STAGEINFO) {
        if (const char* why = readStage(r, msg.stage.emplace())) return why;
    }
    if (needsUnit(msg.type) && !msg.unit) return "a unit message without its unit";
    if (needsItem(msg.type) && !msg.item) return "an item message without its item";
    return nullptr;
}

}  // namespace

// Checks only that the fields fit, not their ranges: a summon without its unit is encoded here but
// refused by decode on the other side.
std::optional<Bytes> encode(const VsMsg& msg) {
    // The braces zero the array, which gives the zero bytes after the last field.
    Bytes out{};
    Writer w(out);
    bool ok = w.i32(toInt(msg.type)) && w.u8(msg.flag ? 1 : 0) && w.i32(msg.value) && w.u8(msg.unit ? 1 : 0);
    if (ok && msg.unit) ok = writeUnit(w, *msg.unit);
    ok = ok && w.u8(msg.item ? 1 : 0);
    if (ok && msg.item) ok = writeItem(w, *msg.item);
    // A hello without a stage sends a default block, since the decoder expects the 24 bytes in
    // every hello.
    if (ok && msg.type == NetMsgType::K_NETMSG_STAGEINFO) ok = writeStage(w, msg.stage.value_or(StageBlock{}));
    // Reached with too many carried items: 8 of them need 10 + 48 + 160 = 218 bytes. With an item
    // block beside the unit, 5 fit (195 bytes) and 6 do not.
    if (!ok) {
        eng::log("!!! 심각한 문제 발생! - getBytesFromVsMsg 에서 허용치보다 많은 변수가 사용되는듯!!");
        return std::nullopt;
    }
    return out;
}

std::optional<VsMsg> decode(std::span<const uint8_t> bytes, std::string* whyRefused) {
    VsMsg msg;
    const char* why = decodeInto(bytes, msg);
    if (why) {
        // Left untouched when the message is accepted, so the return value is what tells success.
        if (whyRefused) *whyRefused = why;
        if (logBudget().allow()) eng::log("vs_msg::decode - 받은 메세지 거부: %s", why);
    }
    // Runs for accepted messages as well, so it stands before both returns.
    logBudget().summarize();
    if (why) return std::nullopt;
    return msg;
}

}  // namespace vs_msg

/*
 * Pins the 200-byte form of a versus message by comparing the encoder with bytes placed by hand
 * and by giving the decoder damaged input. Hand writes raw fields at fixed offsets, withUnit and
 * withItem add whole blocks, and unitSent and itemSent build the matching structs, so a changed
 * value must be changed on both sides. The type lies at 0, the flag at 4, the value at 5 and the
 * unit presence at 9; an optional unit block follows, then the item presence byte and an optional
 * item block.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "actors/versus/VsMsg.h"

namespace {

using vs_msg::Bytes;
using vs_msg::VsMsg;

// A message written by hand, field by field at the offsets of the layout.
struct Hand {
    Bytes b{};
    Hand& i32(std::size_t at, int32_t v) {
        // Fields are little-endian and written byte by byte because their offsets are not aligned:
        // 385 (0x181) at 5 becomes 0x81, 0x01, 0, 0. The unsigned copy keeps the shifts plain for
        // negative values such as -30.
        const auto u = static_cast<uint32_t>(v);
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<uint8_t>(u >> (8 * k));
        return *this;
    }
    Hand& u8(std::size_t at, uint8_t v) {
        b[at] = v;
        return *this;
    }
};

// A unit block at 10: id 77, kind 3 at column 2 row 4, stats 100..106, no carried items.
Hand& withUnit(Hand& h, int32_t kind = 3) {
    h.u8(9, 1).i32(10, 77).i32(14, kind).i32(18, 2).i32(22, 4);
    // The seven stats take 26 to 53, four bytes each, and the carried-item count follows at 54.
    // The same Hand is returned so that a caller can overwrite single fields afterwards.
    for (int k = 0; k < 7; ++k) h.i32(26 + 4 * k, 100 + k);
    return h.i32(54, 0);
}
vs_msg::UnitBlock unitSent(int32_t kind = 3) {
    return {77, kind, 2, 4, 100, 101, 102, 103, 104, 105, 106, {}};
}
// An item block after the presence byte at `at`: owner 2, presentation 0, id 9, apple, amount
// 1, value 25, bonus 0, at (-30, 400).
Hand& withItem(Hand& h, std::size_t at) {
    h.u8(at, 1);
    // Nine 32-bit fields in the order of the struct: the owner lands at `at` + 1 and the last
    // coordinate at `at` + 33, so the block with its presence byte takes 37 bytes.
    const int32_t v[] = {2, 0, 9, 1, 1, 25, 0, -30, 400};
    for (int k = 0; k < 9; ++k) h.i32(at + 1 + 4 * k, v[k]);
    return h;
}
vs_msg::ItemBlock itemSent() { return {2, 0, 9, 1, 1, 25, 0, -30, 400}; }

VsMsg msgOf(NetMsgType type, bool flag, int32_t value) {
    VsMsg m;
    m.type = type;
    m.flag = flag;
    m.value = value;
    return m;
}

// Every message kind with the blocks its senders give it, against its hand-built bytes.
TEST(VsMsgTest, EveryKindEncodesByteForByteAndDecodes) {
    struct Case {
        const char* name;
        VsMsg msg;
        Hand hand;
        std::size_t used;  // bytes of content; the rest must be zero
    };
    std::vector<Case> cases;
    {
        VsMsg m = msgOf(NetMsgType::K_NETMSG_STAGEINFO, false, 0);
        m.stage = vs_msg::StageBlock{3, 7, {40, 12, 5, 2}};
        Hand h;
        // The stage fields start at 11, behind the two presence bytes left at zero, and end at 11
        // + 6 x 4 = 35.
        h.i32(0, 1).i32(11, 3).i32(15, 7).i32(19, 40).i32(23, 12).i32(27, 5).i32(31, 2);
        cases.push_back({"hello", m, h, 35});
    }
    for (const auto& [type, flag, value] : {std::tuple{NetMsgType::K_NETMSG_SUMMON, false, 0},
                                            std::tuple{NetMsgType::K_NETMSG_UNITSKILL, true, 0},
                                            std::tuple{NetMsgType::K_NETMSG_SCORE, false, 150},
                                            std::tuple{NetMsgType::K_NETMSG_UNITREMOVE, true, 0}}) {
        VsMsg m = msgOf(type, flag, value);
        m.unit = unitSent();
        Hand h;
        h.i32(0, toInt(type)).u8(4, flag).i32(5, value);
        withUnit(h);
        // The unit block with a carried count of 0 ends at 58, and the zero item presence byte
        // makes it 59.
        cases.push_back({"unit", m, h, 59});
    }
    {
        VsMsg m = msgOf(NetMsgType::K_NETMSG_PORTDESTROY, true, 1000);
        // This message needs a case of its own because it takes kind 70; the refusal table below
        // shows that an ordinary kind such as 3 is turned down here.
        m.unit = unitSent(70);
        Hand h;
        h.i32(0, 7).u8(4, 1).i32(5, 1000);
        withUnit(h, 70);
        cases.push_back({"port", m, h, 59});
    }
    for (const auto& [type, value] : {std::pair{NetMsgType::K_NETMSG_READY, 0}, std::pair{NetMsgType::K_NETMSG_READYACK, 0},
                                      std::pair{NetMsgType::K_NETMSG_WALLDOWN, 0},
                                      std::pair{NetMsgType::K_NETMSG_TIMESYNC, 385}}) {
        Hand h;
        h.i32(0, toInt(type)).i32(5, value);
        // With neither block the content is type 4, flag 1, value 4 and two presence bytes, 11 in
        // all.
        cases.push_back({"plain", msgOf(type, false, value), h, 11});
    }
    for (const NetMsgType type : {NetMsgType::K_NETMSG_ITEMDROP, NetMsgType::K_NETMSG_ITEMPICK}) {
        VsMsg m = msgOf(type, false, 0);
        m.item = itemSent();
        Hand h;
        h.i32(0, toInt(type));
        withItem(h, 10);
        cases.push_back({"item", m, h, 47});
    }
    // 1 hello, 4 unit, 1 port, 4 plain and 2 item messages. Types 0 and 13 are refused as unknown
    // below, so these cases cover each type from 1 to 12 once; a new type needs a case and a new
    // count here.
    ASSERT_EQ(cases.size(), 12u);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(toInt(c.msg.type)));
        const std::optional<Bytes> bytes = vs_msg::encode(c.msg);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(*bytes, c.hand.b);
        for (std::size_t k = c.used; k < bytes->size(); ++k) ASSERT_EQ((*bytes)[k], 0) << k;
        // The receiver sees the unit on the mirrored column, same row, same id.
        VsMsg expected = c.msg;
        // The mirror turns on column 4, so the sent column 2 arrives as 6. An item's position is
        // not mirrored and is expected back unchanged.
        if (expected.unit) expected.unit->pX = 8 - expected.unit->pX;
        const std::optional<VsMsg> back = vs_msg::decode(*bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, expected);
    }
}

// A unit with carried items and an item block: the item block moves behind the carried items.
TEST(VsMsgTest, CarriedItemsPushTheItemBlockBackAndTheLimitsHold) {
    VsMsg m = msgOf(NetMsgType::K_NETMSG_SUMMON, false, 0);
    m.unit = unitSent();
    m.unit->carried = {{1, 11, 1, 0, -1}, {10001, 12, 1, 3, -1}};
    m.item = itemSent();
    Hand h;
    h.i32(0, 2);
    withUnit(h).i32(54, 2);
    const int32_t carried[] = {1, 11, 1, 0, -1, 10001, 12, 1, 3, -1};
    // Two carried items of five 32-bit fields fill 58 to 97, which puts the item's presence byte
    // at 98.
    for (int k = 0; k < 10; ++k) h.i32(58 + 4 * k, carried[k]);
    withItem(h, 98);
    const std::optional<Bytes> bytes = vs_msg::encode(m);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, h.b);
    const std::optional<VsMsg> back = vs_msg::decode(*bytes);
    ASSERT_TRUE(back);
    // The carried items and the item block are compared on their own because the whole message
    // would differ in the mirrored column.
    EXPECT_EQ(back->unit->carried, m.unit->carried);
    EXPECT_EQ(back->item, m.item);

    // Without an item block a unit fits with at most 7 carried items, with one at most 5.
    struct Limit {
        std::size_t carried;
        bool withItem;
        bool fits;
    };
    // Each carried item takes 20 bytes after the first 58, and the item presence byte is there
    // even without a block. 7 items need 58 + 140 + 1 = 199 bytes and 8 need 219. With an item
    // block, 5 need 58 + 100 + 37 = 195 and 6 need 215, over the 200.
    for (const Limit& l : {Limit{7, false, true}, Limit{8, false, false}, Limit{5, true, true}, Limit{6, true, false}}) {
        VsMsg big = msgOf(NetMsgType::K_NETMSG_SUMMON, false, 0);
        big.unit = unitSent();
        big.unit->carried.assign(l.carried, {1, 1, 1, 0, 0});
        if (l.withItem) big.item = itemSent();
        const std::optional<Bytes> out = vs_msg::encode(big);
        EXPECT_EQ(out.has_value(), l.fits) << l.carried << " " << l.withItem;
        if (out) {
            EXPECT_TRUE(vs_msg::decode(*out)) << l.carried;
        }
    }
}

// Each hostile field refuses the message whole, with its reason.
TEST(VsMsgTest, HostileFieldsRefuseTheMessage) {
    auto summon = [] {
        Hand h;
        h.i32(0, 2);
        // withUnit returns a reference to the local Hand, but the lambda's deduced return type is
        // a plain Hand, so a copy leaves the function. A reference return type here would dangle.
        return withUnit(h);
    };
    auto drop = [] {
        Hand h;
        h.i32(0, 10);
        return withItem(h, 10);
    };
    struct Case {
        Hand hand;
        const char* why;
    };
    // The summon() and drop() cases start from a message the decoder accepts and spoil one part of
    // it, so the reason points at that part. In drop() the item begins at 11, which puts its kind
    // at 23, its value at 31 and its first coordinate at 39.
    const Case cases[] = {
        {Hand{}.i32(0, 0), "an unknown message type"},
        {Hand{}.i32(0, 13), "an unknown message type"},
        {Hand{}.i32(0, 5).u8(4, 2), "a flag other than 0 or 1"},
        {Hand{}.i32(0, 5).u8(9, 7), "a unit presence other than 0 or 1"},
        {Hand{}.i32(0, 5).u8(10, 255), "an item presence other than 0 or 1"},
        {summon().i32(54, 8), "a carried-item count that does not fit"},
        {summon().i32(54, -1), "a carried-item count that does not fit"},
        {summon().i32(54, 1).i32(58, 77), "a carried item kind not in the table"},
        {summon().i32(14, 68), "a unit kind out of range"},
        {summon().i32(14, -1), "a unit kind out of range"},
        {summon().i32(14, 69), "a unit kind out of range"},  // the wall is never summoned
        {summon().i32(18, 9), "a tile outside the grid"},
        {summon().i32(22, -1), "a tile outside the grid"},
        {summon().i32(26, -5), "a unit stat out of range"},
        {summon().i32(50, 2000000000), "a unit stat out of range"},
        {Hand{}.i32(0, 7).u8(4, 1).i32(5, 1000).u8(9, 1).i32(14, 3), "a unit kind out of range"},
        {Hand{}.i32(0, 2), "a unit message without its unit"},
        {Hand{}.i32(0, 11), "an item message without its item"},
        {drop().i32(11, 3), "an item owner out of range"},
        {drop().i32(15, 6), "an item presentation out of range"},
        {drop().i32(23, 6), "an item kind not in the table"},
        {drop().i32(23, -1), "an item kind not in the table"},
        {drop().i32(31, -1), "an item value out of range"},
        {drop().i32(39, 100001), "an item point out of range"},
        {Hand{}.i32(0, 4).i32(5, -1).u8(9, 0), "a score or time out of range"},
        {Hand{}.i32(0, 4).i32(5, 100000), "a score or time out of range"},
        {Hand{}.i32(0, 9).i32(5, 391), "a score or time out of range"},
        {Hand{}.i32(0, 9).i32(5, -3), "a score or time out of range"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(vs_msg::decode(c.hand.b, &why)) << c.why;
        // Comparing the reason, not just the refusal, shows that the intended check fired and not
        // an earlier one. Rewording a reason in the decoder breaks this test.
        EXPECT_EQ(why, c.why);
    }
    // Any length other than 200 is refused, a longer one too.
    const std::vector<uint8_t> shortOne(199, 0), longOne(201, 0);
    // Both buffers also hold the unknown type 0, so getting the length as the reason shows that
    // the length is tested before the type.
    for (const std::vector<uint8_t>* v : {&shortOne, &longOne}) {
        std::string why;
        EXPECT_FALSE(vs_msg::decode(*v, &why));
        EXPECT_EQ(why, "a length other than 200");
    }
    // Empty input is refused too, and the reason argument may be left out.
    EXPECT_FALSE(vs_msg::decode({}));
}

// The hello's stage numbers are held to 0..9 and a bad face kind becomes kind 0; counts never
// go negative.
TEST(VsMsgTest, TheHelloIsMendedNotRefused) {
    Hand h;
    // Region 12 is cut to 9 and zone -4 raised to 0. Face kind 90 lies outside the table and
    // becomes 0, the count -3 becomes 0, and the valid 5 and 1 pass unchanged.
    h.i32(0, 1).i32(11, 12).i32(15, -4).i32(19, 90).i32(23, -3).i32(27, 5).i32(31, 1);
    const std::optional<VsMsg> m = vs_msg::decode(h.b);
    ASSERT_TRUE(m && m->stage);
    EXPECT_EQ(m->stage->region, 9);
    EXPECT_EQ(m->stage->zone, 0);
    EXPECT_EQ(m->stage->record, (vs_msg::VsRecord{0, 0, 5, 1}));
}

}  // namespace

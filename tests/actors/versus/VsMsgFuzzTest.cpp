/*
 * Sends a million 200-byte buffers, some pure noise and the rest damaged copies of well-formed
 * messages, through the decoder. Each buffer that decodes is held to the ranges in isUsable,
 * encoded, decoded again and compared with the first result. The seeds are produced by the encoder
 * itself, so they follow a change of the layout without edits here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actors/versus/VsMsg.h"
#include "engine/Random.h"

namespace {

// Messages a real peer sends, as seeds for the mutations.
std::vector<vs_msg::Bytes> seeds() {
    std::vector<vs_msg::Bytes> out;
    vs_msg::VsMsg hello;
    hello.stage = vs_msg::StageBlock{1, 4, {3, 10, 4, 1}};
    vs_msg::VsMsg summon;
    summon.type = NetMsgType::K_NETMSG_SUMMON;
    summon.unit = vs_msg::UnitBlock{5, 3, 1, 2, 300, 20, 300, 20, 40, 10, 5, {{1, 1, 1, 0, 0}}};
    vs_msg::VsMsg drop;
    drop.type = NetMsgType::K_NETMSG_ITEMDROP;
    drop.item = vs_msg::ItemBlock{0, 0, 12, 1, 1, 25, 0, 700, 300};
    // A unit with one carried item and an item block behind it, so the mutations also reach an
    // item block that has moved: its presence byte lies at 58 + 20 = 78 instead of 58.
    vs_msg::VsMsg both = summon;
    both.type = NetMsgType::K_NETMSG_UNITREMOVE;
    both.item = drop.item;
    vs_msg::VsMsg sync;
    sync.type = NetMsgType::K_NETMSG_TIMESYNC;
    sync.value = 200;
    for (const vs_msg::VsMsg* m : {&hello, &summon, &drop, &both, &sync}) out.push_back(*vs_msg::encode(*m));
    return out;
}

// Checks what the game relies on in every accepted message.
::testing::AssertionResult isUsable(const vs_msg::VsMsg& m) {
    if (m.unit) {
        const vs_msg::UnitBlock& u = *m.unit;
        if (u.pX < 0 || u.pX > 8 || u.pY < 0 || u.pY > 4) return ::testing::AssertionFailure() << "tile";
        if (u.unitKind < 0 || u.unitKind > 70 || u.maxHP < 0 || u.curHP < 0 || u.att < 0) {
            return ::testing::AssertionFailure() << "unit";
        }
        if (u.carried.size() > 7) return ::testing::AssertionFailure() << "carried";
    }
    if (m.item && (m.item->ownType < 0 || m.item->ownType > 2 || m.item->amount < 0)) {
        return ::testing::AssertionFailure() << "item";
    }
    if (m.stage && (m.stage->region < 0 || m.stage->region > 9 || m.stage->zone < 0 || m.stage->zone > 9 ||
                    m.stage->record.faceKind < 0 || m.stage->record.faceKind > 67)) {
        return ::testing::AssertionFailure() << "stage";
    }
    return ::testing::AssertionSuccess();
}

// A million random and mutated messages: none crashes the decoder, every accepted one is
// usable, and re-encoding it gives a message the decoder reads back the same way.
TEST(VsMsgFuzzTest, AMillionHostileMessages) {
    eng::Random& random = eng::Random::instance();
    // The fixed seed repeats the same sequence on each run, so the round printed by a failing
    // assertion can be reached again.
    random.seed(33);
    const std::vector<vs_msg::Bytes> base = seeds();
    std::size_t accepted = 0;
    for (int round = 0; round < 1000000; ++round) {
        vs_msg::Bytes b{};
        const uint32_t mode = random.arc4random() % 4;
        if (mode == 0) {
            for (uint8_t& x : b) x = static_cast<uint8_t>(random.arc4random());
            // Four random type bytes would hardly ever form a known type. The low byte is held to
            // 0..13 and the other three are cleared, which leaves 1..12 as known types and 0 and
            // 13 as refused ones.
            b[0] = static_cast<uint8_t>(random.arc4random() % 14);
            b[1] = b[2] = b[3] = 0;
        } else {
            b = base[random.arc4random() % base.size()];
            const uint32_t flips = 1 + random.arc4random() % (mode == 3 ? 12 : 3);
            for (uint32_t k = 0; k < flips; ++k) {
                // Mode 1 overwrites bytes among the first 60, where the header and the fixed unit
                // fields lie. Mode 2 flips single bits and mode 3 overwrites up to 12 bytes, both
                // anywhere in the buffer.
                const uint32_t at = random.arc4random() % (mode == 1 ? 60u : 200u);
                b[at] = static_cast<uint8_t>(mode == 2 ? b[at] ^ (1u << (random.arc4random() % 8)) : random.arc4random());
            }
        }
        const std::optional<vs_msg::VsMsg> m = vs_msg::decode(b);
        if (!m) continue;
        ++accepted;
        ASSERT_TRUE(isUsable(*m)) << round;
        vs_msg::VsMsg sentBack = *m;
        // Decoding mirrors the unit's column and encoding does not. A column read as 7 must go out
        // as 1 to be read as 7 again; without this step the comparison below would hold only for
        // column 4.
        if (sentBack.unit) sentBack.unit->pX = 8 - sentBack.unit->pX;
        const std::optional<vs_msg::Bytes> again = vs_msg::encode(sentBack);
        ASSERT_TRUE(again) << round;
        const std::optional<vs_msg::VsMsg> reread = vs_msg::decode(*again);
        ASSERT_TRUE(reread) << round;
        ASSERT_EQ(*reread, *m) << round;
    }
    // The mutations keep a fair share valid, so the accepting paths are walked too.
    EXPECT_GT(accepted, 100000u);
}

}  // namespace

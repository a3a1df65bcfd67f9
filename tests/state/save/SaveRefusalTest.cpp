/*
 * Damages a good save blob in one way per case and checks that restoreStrToSave turns it down with
 * the fitting reason, logs the refusal and leaves the live state byte for byte as it was. SetUp
 * builds the good blob and a separate live state, and keeps the live state's bytes for the
 * comparison. The offsets hold only for the contents of fillRichState and the present save layout,
 * so a change to either means working them out again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/LogCapture.h"
#include "tests/state/StateTestUtil.h"

namespace {

// Offsets in the blob of fillRichState (3 cards with 3, 0 and 8 items; 2 items; 3 offers).
constexpr std::size_t kStageCountAt = 183;
constexpr std::size_t kCardCountAt = 1395;
constexpr std::size_t kFirstEquipCountAt = kCardCountAt + 4 + 97;
// Counted back from the end, since the cards ahead vary in length with their items. The offer
// count lies 60 bytes before the end (4 + 3 * 12 + 16 + 4) and the item count 44 bytes earlier (4
// + 2 * 20), at 104.
std::size_t offerCountAt(const std::vector<uint8_t>& b) { return b.size() - 4 - 16 - 3 * 12 - 4; }
std::size_t itemCountAt(const std::vector<uint8_t>& b) { return offerCountAt(b) - 2 * 20 - 4; }

struct RefusalCase {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    const char* reason;  // part of the logged refusal
};

class SaveRefusalTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerState rich;
        fillRichState(rich);
        blob = bytesOf(rich);
        live.resetToFresh(true);
        live.rs_Gold = 4242;
        liveBytes = bytesOf(live);
    }
    PoolDrain drain;
    std::vector<uint8_t> blob;
    PlayerState live;
    std::vector<uint8_t> liveBytes;
};

TEST_F(SaveRefusalTest, DamagedBlobsAreRefusedWholeAndLeaveTheLiveState) {
    auto cut = [](std::size_t n) { return [n](std::vector<uint8_t>& b) { b.resize(n); }; };
    // Overwriting a count leaves the blob's length alone, so the refusal has to come from the
    // count. The offset is a function because some counts are found only from the blob's size.
    auto setAt = [](std::function<std::size_t(const std::vector<uint8_t>&)> at, int32_t v) {
        return [at, v](std::vector<uint8_t>& b) { writeI32At(b, at(b), v); };
    };
    auto fixed = [](std::size_t at) { return [at](const std::vector<uint8_t>&) { return at; }; };
    // The counts past the end need more bytes than are left: 100 bytes follow the item count and 9
    // items take 180; 56 follow the offer count and 6 offers take 72. The cut at 185 falls inside
    // the 4-byte stage count at 183.
    const RefusalCase cases[] = {
        {"empty", cut(0), "fixed head"},
        {"ends in the head", cut(120), "fixed head"},
        {"ends before the stage count", cut(185), "before the stage count"},
        {"ends in the stages", cut(800), "stage count 100 needs more"},
        {"ends in a card", cut(1450), "card count 3 needs more"},
        {"ends in the tail", [](std::vector<uint8_t>& b) { b.resize(b.size() - 10); }, "inside the tail"},
        {"no stages", setAt(fixed(kStageCountAt), 0), "stage count is 0"},
        {"99 stages", setAt(fixed(kStageCountAt), 99), "stage count is 99"},
        {"101 stages", setAt(fixed(kStageCountAt), 101), "stage count is 101"},
        {"negative stage count", setAt(fixed(kStageCountAt), -1), "stage count is negative"},
        {"negative card count", setAt(fixed(kCardCountAt), -3), "card count is negative"},
        {"huge card count", setAt(fixed(kCardCountAt), 2000000000), "card count 2000000000 needs more"},
        {"negative equip count", setAt(fixed(kFirstEquipCountAt), -1), "equipped-item count is negative"},
        {"huge equip count", setAt(fixed(kFirstEquipCountAt), 0x7fffffff), "equipped-item count 2147483647"},
        {"negative item count", setAt(itemCountAt, -5), "item count is negative"},
        {"item count past the end", setAt(itemCountAt, 9), "item count 9 needs more"},
        {"negative offer count", setAt(offerCountAt, -2), "offer count is negative"},
        {"offer count past the end", setAt(offerCountAt, 6), "offer count 6 needs more"},
        {"larger than a save can be", [](std::vector<uint8_t>& b) { b.resize(SaveByteCode::kWorkAreaBytes + 1); },
         "more than the 204800"},
    };
    for (const RefusalCase& c : cases) {
        std::vector<uint8_t> damaged = blob;
        c.damage(damaged);
        eng::LogCapture log;
        std::string why;
        EXPECT_FALSE(SaveByteCode::restoreStrToSave(live, damaged.data(), damaged.size(), &why)) << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
        EXPECT_TRUE(log.contains("Save refused, state unchanged")) << c.name;
        // The cases share one live state, so a change made by one refusal would also fail the
        // cases after it.
        EXPECT_EQ(bytesOf(live), liveBytes) << c.name;
    }
}

}  // namespace

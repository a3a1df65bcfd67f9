/*
 * Feeds 100,000 random or damaged blobs to the reader and checks both outcomes. A refused blob
 * must leave the live state byte for byte as it was; an accepted one must give a state that
 * isUsableState approves and that survives another write and read. The live state is carried from
 * round to round, so each load meets whatever the last accepted blob left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/AppTypes.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "content/enums/BtSpdMode.h"
#include "content/enums/BtType.h"
#include "state/records/StateLimits.h"
#include "content/enums/UnitKind.h"
#include "tests/state/StateTestUtil.h"

namespace {

// What every loaded state must satisfy for the rest of the game.
::testing::AssertionResult isUsableState(const SavedPlayerState& s) {
    using namespace state_limits;
    auto fail = [](const char* what) { return ::testing::AssertionFailure() << what; };
    if (s.myStageArray_A_MEM.size() != static_cast<std::size_t>(kStageCount)) return fail("stage count");
    for (std::size_t i = 0; i < s.myStageArray_A_MEM.size(); ++i) {
        const StageData_MEM* st = s.myStageArray_A_MEM.at(i);
        // The position in the list decides which stage an entry is, so entry 57 must say region 5
        // and stage 7.
        if (st->region * kStagesPerRegion + st->stageNo != static_cast<int32_t>(i)) return fail("stage place");
        if (st->prog < 0 || st->prog > kMaxProg) return fail("prog");
    }
    if (s.curRegion < 0 || s.curRegion >= kRegionCount || s.curStageNo < 0 || s.curStageNo >= kStagesPerRegion) {
        return fail("current stage");
    }
    if (s.curBtType < 0 || s.curBtType > kBtTypeMax || s.btSpdMode < 0 || s.btSpdMode > kBtSpdModeMax ||
        s.languageType < 0 || s.languageType > kLangTypeMax) {
        return fail("enumeration");
    }
    // Checked by itself because NaN would slip through a pair of range comparisons.
    if (!std::isfinite(s.time_ShopRefresh)) return fail("shop time");
    bool slotUsed[kFormationSlots] = {};
    int32_t formed = 0;
    // The number of formed cards is needed before any slot can be judged, hence two passes over
    // the cards.
    for (const CardData_MEM* c : s.myCardArray_MEM) formed += c->is_Formed ? 1 : 0;
    for (const CardData_MEM* c : s.myCardArray_MEM) {
        if (c->unitKind < 0 || c->unitKind >= kCollectableKindCount) return fail("card kind");
        if (c->unitEqArr_MEM.size() > static_cast<std::size_t>(CardData_MEM::kEquipCapacity)) return fail("items");
        if (c->is_Formed) {
            // Slots must be distinct and lower than the number of formed cards, which leaves no
            // gaps: three formed cards have to hold exactly 0, 1 and 2. The range is tested first
            // because idxFormed then indexes slotUsed.
            if (c->idxFormed < 0 || c->idxFormed >= std::min(formed, kFormationSlots) || slotUsed[c->idxFormed]) return fail("slot");
            slotUsed[c->idxFormed] = true;
        }
    }
    for (const ShopItemData_MEM* o : s.myShopItemDataArray_MEM) {
        if (o->unitKind < 0 || o->unitKind >= kCollectableKindCount) return fail("offer kind");
    }
    return ::testing::AssertionSuccess();
}

class Mutator {
public:
    explicit Mutator(eng::Random& r) : rnd_(r) {}
    // The guard avoids a division by zero when a caller passes an empty range.
    uint32_t below(uint32_t n) { return n ? rnd_.arc4random() % n : 0; }

    std::vector<uint8_t> randomBlob() {
        std::vector<uint8_t> b(below(3000));
        for (uint8_t& x : b) x = static_cast<uint8_t>(rnd_.arc4random());
        return b;
    }

    void mutate(std::vector<uint8_t>& b) {
        // Values on and beside limits of the format, such as 8 and 9 for equipped items, 67 and 68
        // for card kinds and 99 to 101 for the stage count. The smallest int is written as a
        // subtraction because 2147483648 does not fit an int literal.
        static const int32_t kInteresting[] = {0, 1, -1, 7, 8, 9, 67, 68, 99, 100, 101, 250, 251, -2147483647 - 1,
                                               2147483647, 0x10000, 999999999};
        const uint32_t steps = 1 + below(4);
        for (uint32_t i = 0; i < steps; ++i) {
            // Worked out anew in each step, since an earlier step may have shortened the blob or
            // emptied it.
            const std::size_t at = b.empty() ? 0 : below(static_cast<uint32_t>(b.size()));
            switch (below(6)) {
            case 0:  // flip a byte
                // The mask is 1 to 255 and never 0, so the byte really changes.
                if (!b.empty()) b[at] ^= static_cast<uint8_t>(1 + below(255));
                break;
            case 1:  // an interesting 32-bit value
                if (b.size() >= 4 && at + 4 <= b.size()) writeI32At(b, at, kInteresting[below(std::size(kInteresting))]);
                break;
            case 2:  // cut
                b.resize(at);
                break;
            case 3:  // grow with garbage
                for (uint32_t n = below(64); n > 0; --n) b.push_back(static_cast<uint8_t>(rnd_.arc4random()));
                break;
            case 4:  // delete a few bytes
                // Removes 1 to 12 bytes, fewer at the end of the blob. With an empty blob both
                // iterators are begin(), which erases nothing.
                b.erase(b.begin() + static_cast<std::ptrdiff_t>(at),
                        b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), at + 1 + below(12))));
                break;
            default:  // small change of a count-like value
                if (at + 4 <= b.size()) writeI32At(b, at, readI32At(b, at) + static_cast<int32_t>(below(5)) - 2);
                break;
            }
        }
    }

private:
    eng::Random& rnd_;
};

TEST(SaveFuzzTest, RandomAndMutatedBlobsNeverBreakTheLiveState) {
    eng::LogCapture quiet;  // keeps 100,000 refusals off the console
    eng::Random& rnd = eng::Random::instance();
    // A fixed seed repeats the same sequence of blobs, so the round number in a failure message
    // can be reproduced.
    rnd.seed(20240611);
    Mutator mutator(rnd);

    std::vector<std::vector<uint8_t>> seeds;
    {
        PlayerState s;
        s.resetToFresh(false);
        seeds.push_back(bytesOf(s));
        fillRichState(s);
        seeds.push_back(bytesOf(s));
        fillLargestState(s);
        seeds.push_back(bytesOf(s));
    }
    PlayerState live;
    fillRichState(live);
    int accepted = 0;
    int refused = 0;
    for (int round = 0; round < 100000; ++round) {
        std::vector<uint8_t> blob;
        if (round % 10 == 0) {
            blob = mutator.randomBlob();
        } else {
            // One round in a hundred starts from the largest state, which is costly to process.
            // The others take the fresh state in even rounds and the rich one in odd rounds.
            blob = seeds[round % 100 == 1 ? 2 : round % 2];
            mutator.mutate(blob);
        }
        // An allocation of exactly the blob's size, so any read past it is caught.
        std::unique_ptr<uint8_t[]> exact(new uint8_t[blob.size() + (blob.empty() ? 1 : 0)]);
        std::copy(blob.begin(), blob.end(), exact.get());
        const std::vector<uint8_t> before = bytesOf(live);
        if (SaveByteCode::restoreStrToSave(live, exact.get(), blob.size())) {
            ++accepted;
            ASSERT_TRUE(isUsableState(live)) << "round " << round;
            std::vector<uint8_t> again;  // every accepted state can be saved again
            ASSERT_TRUE(SaveByteCode::write(live, again)) << "round " << round;
            PlayerState reread;
            ASSERT_TRUE(SaveByteCode::restoreStrToSave(reread, again.data(), again.size())) << "round " << round;
            // Compared with the rewritten bytes and not with the input, because a load may have
            // mended values. A state once mended must then stay the same.
            ASSERT_EQ(bytesOf(reread), again) << "round " << round;
        } else {
            ++refused;
            ASSERT_EQ(bytesOf(live), before) << "round " << round;
        }
        quiet.clear();
        // Drained in each round, or the records made by all the loads would pile up until the test
        // ends.
        eng::AutoreleasePool::instance().drain();
    }
    // Guards against a run that proves little because nearly all blobs went the same way.
    EXPECT_GT(accepted, 1000);
    EXPECT_GT(refused, 1000);
}

}  // namespace

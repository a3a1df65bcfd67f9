#include <gtest/gtest.h>

#include <string>

#include "content/shop/OfferRules.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "tests/state/StateTestUtil.h"

namespace {

using B = SaveByteCode;

// Random states of the kind the game reaches: valid kinds, modes and formation slots, at
// most 8 items a card, and list sizes around and past 250 (unequipping is not bounded by
// the list's 250), some grown to the edge of the work area.
class ReachableStates {
public:
    explicit ReachableStates(eng::Random& r) : rnd_(r) {}

    void fill(PlayerState& s) {
        s.resetToFresh(below(2) == 1);
        s.languageType = static_cast<int32_t>(below(3));
        s.curBtType = static_cast<int32_t>(below(4));
        s.btSpdMode = static_cast<int32_t>(below(3));
        s.rs_Gold = static_cast<int32_t>(below(1000000000));
        s.amt_Match_Mine_Win = static_cast<int32_t>(below(5000));
        s.cnt_MissionAch[below(10)] = static_cast<int32_t>(rnd_.arc4random());
        s.time_ShopRefresh = 1.7e9 + below(1000000);
        for (StageData_MEM* stage : s.myStageArray_A_MEM) stage->prog = static_cast<int32_t>(below(6));
        s.curRegion = static_cast<int32_t>(below(10));
        s.curStageNo = static_cast<int32_t>(below(10));
        s.myCardArray_MEM.clear();
        const std::size_t cards = aroundCapacity(300);
        for (std::size_t i = 0; i < cards; ++i) {
            CardData_MEM* card = makeCard(static_cast<int32_t>(below(68)), static_cast<int32_t>(i), static_cast<int>(below(9)));
            if (i < 7 && below(2) == 1) {
                card->is_Formed = 1;
                card->idxFormed = formed_++;
            }
            s.myCardArray_MEM.pushBack(card);
        }
        formed_ = 0;
        const std::size_t items = aroundCapacity(2500);
        for (std::size_t i = 0; i < items; ++i) s.myItemArray_MEM.pushBack(randomItem());
        // Offers the shop can make (the load makes others again): at most ten, of their tab's kinds.
        const std::size_t offers = below(11);
        for (std::size_t i = 0; i < offers; ++i) {
            ShopItemData_MEM* offer = ShopItemData_MEM::create();
            offer->shopMenuKind = 1 + static_cast<int32_t>(below(2));
            do {
                offer->unitKind = static_cast<int32_t>(below(68));
            } while (!shop_offers::isOfferable(offer->shopMenuKind, offer->unitKind));
            offer->per_Discount = 25 * static_cast<int32_t>(below(4));
            s.myShopItemDataArray_MEM.pushBack(offer);
        }
        // A state grown with loose items to a few bytes either side of the work area.
        if (below(5) == 0) {
            const int64_t room = static_cast<int64_t>(B::kWorkAreaBytes) - static_cast<int64_t>(B::writtenSize(s));
            const int64_t more = room / static_cast<int64_t>(B::kItemBytes) + static_cast<int64_t>(below(3)) - 1;
            for (int64_t i = 0; i < more; ++i) s.myItemArray_MEM.pushBack(randomItem());
        }
    }

private:
    uint32_t below(uint32_t n) { return rnd_.arc4random() % n; }
    // Often 249 to 251, else anything up to `most`.
    std::size_t aroundCapacity(uint32_t most) { return below(2) == 0 ? 249 + below(3) : below(most + 1); }
    ItemData_MEM* randomItem() {
        return makeItem(static_cast<int32_t>(below(60)), static_cast<int32_t>(rnd_.arc4random()),
                        static_cast<int32_t>(below(100)), static_cast<int32_t>(below(10)), 0);
    }

    eng::Random& rnd_;
    int32_t formed_ = 0;
};

// Every state the writer accepts reads back, and writes again to the same bytes; the one
// bound is the writer's work area, whatever the lists hold.
TEST(SaveCapacityTest, EveryStateTheWriterAcceptsReadsBackByteForByte) {
    eng::LogCapture quiet;
    eng::Random& rnd = eng::Random::instance();
    rnd.seed(977);
    ReachableStates states(rnd);
    int written = 0;
    int tooLarge = 0;
    int pastCapacity = 0;
    for (int round = 0; round < 150; ++round) {
        PoolDrain drain;
        PlayerState source;
        states.fill(source);
        std::vector<uint8_t> blob;
        const bool ok = SaveByteCode::write(source, blob);
        ASSERT_EQ(ok, B::writtenSize(source) <= B::kWorkAreaBytes) << "round " << round;
        if (!ok) {
            ++tooLarge;
            continue;
        }
        ++written;
        ASSERT_EQ(blob.size(), B::writtenSize(source)) << "round " << round;
        pastCapacity += source.myCardArray_MEM.size() > 250 || source.myItemArray_MEM.size() > 250;
        PlayerState read;
        read.resetToFresh(false);
        std::string why;
        ASSERT_TRUE(SaveByteCode::restoreStrToSave(read, blob.data(), blob.size(), &why)) << "round " << round << ": " << why;
        EXPECT_FALSE(quiet.contains("Save mended")) << "round " << round;
        ASSERT_EQ(bytesOf(read), blob) << "round " << round;
        quiet.clear();
    }
    EXPECT_GT(written, 100);
    EXPECT_GT(tooLarge, 5);
    EXPECT_GT(pastCapacity, 50);
}

// Filling the loose list up to the work area: the item or card that would not fit is refused
// and logged, the state keeps what it had and goes on saving and loading.
TEST(SaveCapacityTest, TheAdditionThatWouldOutgrowTheSaveIsRefused) {
    PoolDrain drain;
    PlayerState s;
    s.resetToFresh(false);
    const std::size_t fits = (B::kWorkAreaBytes - B::writtenSize(s)) / B::kItemBytes;
    for (std::size_t i = 1; i < fits; ++i) ASSERT_TRUE(s.addToMyItemArray(makeItem(40, 1, 1, 0, 0))) << i;
    eng::LogCapture log;
    EXPECT_FALSE(s.addToMyCardArray_SumIconDataByKind(3));  // a card needs 101 bytes, 31 are left
    EXPECT_TRUE(log.contains("Card of kind 3 not added: the save would outgrow its 204800-byte work area"));
    EXPECT_TRUE(s.addToMyItemArray(makeItem(40, 2, 1, 0, 0)));
    EXPECT_FALSE(s.addToMyItemArray(makeItem(41, 3, 1, 0, 0)));
    EXPECT_TRUE(log.contains("Item of kind 41 not added: the save would outgrow its 204800-byte work area"));
    EXPECT_EQ(s.myItemArray_MEM.size(), fits);
    EXPECT_EQ(s.myCardArray_MEM.size(), 2u);

    std::vector<uint8_t> blob;
    ASSERT_TRUE(SaveByteCode::getByteCodeOfSave(s, blob));
    EXPECT_GT(blob.size() + B::kItemBytes, B::kWorkAreaBytes);
    PlayerState read;
    ASSERT_TRUE(SaveByteCode::restoreStrToSave(read, blob.data(), blob.size()));
    EXPECT_EQ(bytesOf(read), blob);
}

TEST(SaveCapacityTest, ABlobMustFitTheWritersWorkArea) {
    PoolDrain drain;
    PlayerState fresh;
    fresh.resetToFresh(false);
    const std::vector<uint8_t> blob = bytesOf(fresh);
    eng::LogCapture log;
    PlayerState live;

    // Bytes after the tail are ignored, up to the work area's size.
    std::vector<uint8_t> padded = blob;
    padded.resize(SaveByteCode::kWorkAreaBytes, 0xAB);
    EXPECT_TRUE(SaveByteCode::restoreStrToSave(live, padded.data(), padded.size()));
    padded.push_back(0);
    std::string why;
    EXPECT_FALSE(SaveByteCode::restoreStrToSave(live, padded.data(), padded.size(), &why));
    EXPECT_NE(why.find("more than the 204800 a save can have"), std::string::npos) << why;

    // A blob within the work area but without its four end bytes, whose state needs 1 to 4
    // bytes more than the work area once written: one more offer than a state whose written
    // size is 8 to 11 bytes below the work area (each item shifts the size by 8 modulo 12).
    PlayerState big;
    big.resetToFresh(false);
    const std::size_t freshSize = bytesOf(big).size();
    std::size_t size = 0;
    for (std::size_t items = 0; items < 3 && size == 0; ++items) {
        const std::size_t offers = (B::kWorkAreaBytes - 8 - freshSize - B::kItemBytes * items) / B::kOfferBytes;
        const std::size_t written = freshSize + B::kItemBytes * items + B::kOfferBytes * offers;
        if (written + 11 < B::kWorkAreaBytes) continue;
        for (std::size_t i = 0; i < items; ++i) big.myItemArray_MEM.pushBack(makeItem(1, 1, 1, 0, 0));
        for (std::size_t i = 0; i < offers; ++i) big.myShopItemDataArray_MEM.pushBack(ShopItemData_MEM::create());
        size = written;
    }
    std::vector<uint8_t> edge = bytesOf(big);
    ASSERT_EQ(edge.size(), size);
    const std::size_t tailAt = edge.size() - B::kEndZeroBytes - B::kTailBytes;
    const std::size_t offerCountAt = tailAt - B::kOfferBytes * big.myShopItemDataArray_MEM.size() - 4;
    writeI32At(edge, offerCountAt, readI32At(edge, offerCountAt) + 1);
    edge.insert(edge.begin() + static_cast<std::ptrdiff_t>(tailAt), B::kOfferBytes, 0);
    edge.erase(edge.end() - B::kEndZeroBytes, edge.end());
    ASSERT_LE(edge.size(), SaveByteCode::kWorkAreaBytes);
    EXPECT_FALSE(SaveByteCode::restoreStrToSave(live, edge.data(), edge.size(), &why));
    EXPECT_NE(why.find("could not be written back in the 204800-byte work area"), std::string::npos) << why;
}

}  // namespace

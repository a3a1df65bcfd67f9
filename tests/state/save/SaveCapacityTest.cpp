#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/LogCapture.h"
#include "state/records/StateLimits.h"
#include "tests/state/StateTestUtil.h"

namespace {

using state_limits::kCardCapacity;
using state_limits::kItemCapacity;

struct CapacityCase {
    const char* name;
    std::function<void(PlayerState&)> shape;  // applied to the largest state before writing
    const char* refusal;                      // nullptr: accepted
};

void addCards(PlayerState& s, int n, int items) {
    for (int i = 0; i < n; ++i) s.myCardArray_MEM.pushBack(makeCard(3, 500 + i, items));
}
void dropItems(PlayerState& s, int n) {
    for (int i = 0; i < n; ++i) s.myItemArray_MEM.erase(s.myItemArray_MEM.size() - 1);
}

// Every state the reader accepts must be one the writer can write back, or the player's
// later saves would all fail.
TEST(SaveCapacityTest, CountsAboveTheGamesCapacityAreRefusedWholeAtCapacityAccepted) {
    PoolDrain drain;
    const CapacityCase cases[] = {
        {"250 cards, 250 items", [](PlayerState&) {}, nullptr},
        {"251 cards", [](PlayerState& s) { addCards(s, 1, 0); }, "card count 251 is more than the 250"},
        {"1900 cards without items",
         [](PlayerState& s) {
             s.myCardArray_MEM.clear();
             s.myItemArray_MEM.clear();
             addCards(s, 1900, 0);
         },
         "card count 1900 is more than the 250"},
        {"251 items", [](PlayerState& s) { s.myItemArray_MEM.pushBack(makeItem(1, 1, 1, 0, 0)); },
         "item list would hold 251 items"},
        {"moved items fill the list to 250",
         [](PlayerState& s) {
             dropItems(s, 1);
             s.myCardArray_MEM.at(4)->unitEqArr_MEM.pushBack(makeItem(77, 1, 1, 0, 0));
         },
         nullptr},
        {"an item moved past 250",
         [](PlayerState& s) { s.myCardArray_MEM.at(4)->unitEqArr_MEM.pushBack(makeItem(77, 1, 1, 0, 0)); },
         "item list would hold 251 items (with those moved off cards)"},
        {"a dropped card's items past 250",
         [](PlayerState& s) {
             dropItems(s, 4);
             s.myCardArray_MEM.at(9)->unitKind = 68;
         },
         "item list would hold 254 items"},
    };
    for (const CapacityCase& c : cases) {
        PlayerState source;
        fillLargestState(source);
        c.shape(source);
        const std::vector<uint8_t> blob = bytesOf(source);
        ASSERT_FALSE(blob.empty()) << c.name;
        PlayerState live;
        live.resetToFresh(false);
        live.rs_Gold = 4242;
        const std::vector<uint8_t> liveBytes = bytesOf(live);
        eng::LogCapture log;
        std::string why;
        const bool loaded = SaveByteCode::restoreStrToSave(live, blob.data(), blob.size(), &why);
        if (!c.refusal) {
            ASSERT_TRUE(loaded) << c.name << ": " << why;
            EXPECT_EQ(live.myItemArray_MEM.size(), static_cast<std::size_t>(kItemCapacity)) << c.name;
            std::vector<uint8_t> again;
            EXPECT_TRUE(SaveByteCode::write(live, again)) << c.name;
            continue;
        }
        EXPECT_FALSE(loaded) << c.name;
        EXPECT_NE(why.find(c.refusal), std::string::npos) << c.name << ": " << why;
        EXPECT_TRUE(log.contains("Save refused, state unchanged")) << c.name;
        EXPECT_FALSE(log.contains("Save mended")) << c.name;  // nothing is said to be mended when refused
        EXPECT_EQ(bytesOf(live), liveBytes) << c.name;
    }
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
    using B = SaveByteCode;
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

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <string>

#include "engine/LogCapture.h"
#include "engine/SettingsStore.h"
#include "state/save/SaveStore.h"
#include "tests/state/StateTestUtil.h"

namespace {

class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/varnholt-save-test-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        folder = tmpl;
        store().resetInMemory();
        ASSERT_TRUE(store().open(folder));
    }
    void TearDown() override {
        store().resetInMemory();
        std::string cmd = "rm -rf '" + folder + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
    static eng::SettingsStore& store() { return eng::SettingsStore::instance(); }
    void storeBlob(const std::vector<uint8_t>& blob, int32_t length) {
        store().setDataForKey(SaveStore::kDataKey, blob.data(), blob.size());
        store().setIntegerForKey(SaveStore::kLengthKey, length);
    }
    PoolDrain drain;
    std::string folder;
};

TEST_F(SaveStoreTest, FreshSaveStoresBlobAndLengthUnderTheirKeys) {
    PlayerState s;
    s.resetToFresh(false);
    EXPECT_FALSE(SaveStore::isExistSaveFile());
    ASSERT_TRUE(SaveStore::saveGameData(s));
    EXPECT_TRUE(SaveStore::isExistSaveFile());
    EXPECT_EQ(store().getIntegerForKey(SaveStore::kLengthKey), 1629);
    EXPECT_EQ(store().getDataForKey(SaveStore::kDataKey), bytesOf(s));
}

TEST_F(SaveStoreTest, LoadWithoutSaveKeepsTheDefaults) {
    PlayerState s;
    s.resetToFresh(true);
    const std::vector<uint8_t> before = bytesOf(s);
    EXPECT_EQ(SaveStore::loadGameData(s), SaveStore::LoadResult::NoSave);
    EXPECT_EQ(bytesOf(s), before);
    EXPECT_EQ(s.isCheatDetected, 0);

    storeBlob(before, 0);  // a length of 0 means no save, whatever the data holds
    EXPECT_EQ(SaveStore::loadGameData(s), SaveStore::LoadResult::NoSave);
}

// The runner's start mode is the battle mode of a fresh state, which a folder without a save
// keeps; a save keeps its own.
TEST_F(SaveStoreTest, StartModeIsTheBattleTypeOfAFolderWithoutASave) {
    PlayerState::setFreshBattleType(BtType::Lane);
    PlayerState fresh;
    fresh.resetToFresh(false);
    EXPECT_EQ(SaveStore::loadGameData(fresh), SaveStore::LoadResult::NoSave);
    EXPECT_EQ(fresh.curBtType, toInt(BtType::Lane));
    EXPECT_EQ(fresh.isCheatDetected, 0);

    PlayerState saved;
    saved.resetToFresh(false);
    saved.curBtType = toInt(BtType::Duel);
    ASSERT_TRUE(SaveStore::saveGameData(saved));
    PlayerState loaded;
    loaded.resetToFresh(false);
    EXPECT_EQ(SaveStore::loadGameData(loaded), SaveStore::LoadResult::Loaded);
    EXPECT_EQ(loaded.curBtType, toInt(BtType::Duel));

    PlayerState::setFreshBattleType(BtType::Party);
    store().resetInMemory();
    PlayerState unset;
    unset.resetToFresh(false);
    EXPECT_EQ(SaveStore::loadGameData(unset), SaveStore::LoadResult::NoSave);
    EXPECT_EQ(unset.curBtType, toInt(BtType::Party));
}

TEST_F(SaveStoreTest, LoadReplacesTheStateAndSetsTheBuildVersion) {
    PlayerState saved;
    fillRichState(saved);
    ASSERT_TRUE(SaveStore::saveGameData(saved));
    PlayerState loaded;
    loaded.resetToFresh(false);
    EXPECT_EQ(SaveStore::loadGameData(loaded), SaveStore::LoadResult::Loaded);
    EXPECT_EQ(loaded.appVersion[0], 1);
    EXPECT_EQ(loaded.appVersion[1], 0);
    EXPECT_EQ(loaded.appVersion[2], 6);
    EXPECT_EQ(loaded.compensationVer[0], saved.compensationVer[0]);
    std::copy(std::begin(saved.appVersion), std::end(saved.appVersion), loaded.appVersion);
    EXPECT_EQ(bytesOf(loaded), bytesOf(saved));
    EXPECT_EQ(loaded.isCheatDetected, 0);
}

TEST_F(SaveStoreTest, RefusedBlobIsKeptAsideAndTheStateStays) {
    PlayerState saved;
    fillRichState(saved);
    std::vector<uint8_t> blob = bytesOf(saved);
    writeI32At(blob, 183, 7);  // stage count
    storeBlob(blob, static_cast<int32_t>(blob.size()));
    PlayerState live;
    live.resetToFresh(false);
    const std::vector<uint8_t> before = bytesOf(live);
    eng::LogCapture log;
    EXPECT_EQ(SaveStore::loadGameData(live), SaveStore::LoadResult::Refused);
    EXPECT_EQ(bytesOf(live), before);
    EXPECT_EQ(store().getDataForKey(SaveStore::kRefusedCopyKey), blob);
    EXPECT_EQ(store().getDataForKey(SaveStore::kDataKey), blob);
    EXPECT_TRUE(log.contains("kept under"));
}

// A blob whose length key says there is no save is not read, so the game starts fresh; its
// first save keeps the blob as the refused copy before replacing it, so no save is lost.
TEST_F(SaveStoreTest, ABlobUnderALengthOfNoSaveIsKeptBeforeTheFirstSave) {
    PlayerState saved;
    fillRichState(saved);
    const std::vector<uint8_t> blob = bytesOf(saved);
    for (int32_t length : {0, -1, INT32_MIN}) {
        SCOPED_TRACE(length);
        store().resetInMemory();
        storeBlob(blob, length);
        ASSERT_TRUE(store().flush());
        store().resetInMemory();
        ASSERT_TRUE(store().open(folder));
        EXPECT_FALSE(SaveStore::isExistSaveFile());
        PlayerState fresh;
        fresh.resetToFresh(false);
        eng::LogCapture log;
        ASSERT_TRUE(SaveStore::saveGameData(fresh));
        ASSERT_TRUE(SaveStore::saveGameData(fresh));  // a second save keeps the copy as it is
        EXPECT_TRUE(log.contains("its length key says " + std::to_string(length)));
        store().resetInMemory();
        ASSERT_TRUE(store().open(folder));
        EXPECT_EQ(store().getDataForKey(SaveStore::kRefusedCopyKey), blob);
        EXPECT_EQ(store().getDataForKey(SaveStore::kDataKey), bytesOf(fresh));
    }
    store().resetInMemory();
    store().setDataForKey(SaveStore::kDataKey, blob.data(), blob.size());  // no length key at all
    PlayerState fresh;
    fresh.resetToFresh(false);
    eng::LogCapture log;
    ASSERT_TRUE(SaveStore::saveGameData(fresh));
    EXPECT_EQ(store().getDataForKey(SaveStore::kRefusedCopyKey), blob);
}

// Lists past their reserved 250 (items unequipped into a full list) are a state the game
// writes: it loads again, nothing is kept aside, and the next save writes the same bytes.
TEST_F(SaveStoreTest, SaveWithListsPastTwoHundredFiftyLoadsAndSavesAgain) {
    PlayerState saved;
    fillLargestState(saved);
    saved.myShopItemDataArray_MEM.clear();  // more offers than the shelf holds are made again at load
    saved.myCardArray_MEM.pushBack(makeCard(3, 900, 0));
    saved.myItemArray_MEM.pushBack(makeItem(44, 901, 1, 0, 0));
    ASSERT_TRUE(SaveStore::saveGameData(saved));
    const std::vector<uint8_t> blob = store().getDataForKey(SaveStore::kDataKey);
    PlayerState live;
    live.resetToFresh(false);
    EXPECT_EQ(SaveStore::loadGameData(live), SaveStore::LoadResult::Loaded);
    EXPECT_EQ(live.myCardArray_MEM.size(), 251u);
    EXPECT_EQ(live.myItemArray_MEM.size(), 251u);
    EXPECT_TRUE(store().getDataForKey(SaveStore::kRefusedCopyKey).empty());
    ASSERT_TRUE(SaveStore::saveGameData(live));
    EXPECT_EQ(store().getDataForKey(SaveStore::kDataKey), blob);
}

TEST_F(SaveStoreTest, ReadsNoFurtherThanTheStoredLength) {
    PlayerState saved;
    fillRichState(saved);
    const std::vector<uint8_t> blob = bytesOf(saved);
    storeBlob(blob, 1000);  // the length cuts the blob inside the cards
    PlayerState live;
    live.resetToFresh(false);
    EXPECT_EQ(SaveStore::loadGameData(live), SaveStore::LoadResult::Refused);
    EXPECT_EQ(store().getDataForKey(SaveStore::kRefusedCopyKey), blob);  // the whole stored value is kept

    storeBlob(blob, static_cast<int32_t>(blob.size()) + 50);  // a length past the data reads the data
    EXPECT_EQ(SaveStore::loadGameData(live), SaveStore::LoadResult::Loaded);
}

TEST_F(SaveStoreTest, EditedGoldLoadsButMarksTheState) {
    PlayerState saved;
    fillRichState(saved);
    std::vector<uint8_t> blob;
    ASSERT_TRUE(SaveByteCode::getByteCodeOfSave(saved, blob));
    writeI32At(blob, 167, saved.rs_Gold + 100000);
    storeBlob(blob, static_cast<int32_t>(blob.size()));
    PlayerState live;
    live.resetToFresh(false);
    EXPECT_EQ(SaveStore::loadGameData(live), SaveStore::LoadResult::Loaded);
    EXPECT_EQ(live.rs_Gold, saved.rs_Gold + 100000);
    EXPECT_EQ(live.isCheatDetected, 1);
}

TEST_F(SaveStoreTest, StoreFailureIsReportedNotCalledSaved) {
    const std::string file = folder + "/plain-file";
    std::ofstream(file) << "x";
    eng::LogCapture log;
    store().open(file + "/data");  // a folder inside a file cannot exist
    PlayerState s;
    s.resetToFresh(false);
    EXPECT_FALSE(SaveStore::saveGameData(s));
    EXPECT_TRUE(log.contains("not written"));
}

}  // namespace

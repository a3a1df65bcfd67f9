/*
 * Keeps the save in the settings store under two keys, one for its length and one for its bytes,
 * with a third for a refused blob. Saving builds the bytes first, then sets both keys and flushes.
 * Loading cuts the bytes to the stored length and has them parsed and mended into the state. Bytes
 * that were refused or never read are copied aside before a save replaces them.
 */
#include "state/save/SaveStore.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/SettingsStore.h"
#include "state/records/BuildVersion.h"
#include "state/save/SaveByteCode.h"

namespace {

// Whether the player was told of the failed saves since the last one that was written.
bool failureTold = false;
// The variable is there so that the registration runs during static initialisation.
const bool resetRegistered = eng::ProcessReset::add([] { failureTold = false; });

// Keeps a refused blob so that a later save cannot overwrite the only copy.
void keepRefusedCopy() {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    // There is one place for such a copy, so a later refused blob replaces an earlier one. The
    // data is copied whole, not cut to the stored length.
    const std::vector<uint8_t> blob = store.getDataForKey(SaveStore::kDataKey);
    store.setDataForKey(SaveStore::kRefusedCopyKey, blob.data(), blob.size());
    if (store.flush()) {
        eng::log("Refused save (%zu bytes) kept under \"%s\"", blob.size(), SaveStore::kRefusedCopyKey);
    } else {
        eng::log("Refused save (%zu bytes) could not be kept: the settings store was not written", blob.size());
    }
}

// A blob stored under a length that says no save (0, negative, missing) was never read:
// it is kept like any refused blob before a save replaces it.
void keepUnreadBlob() {
    const eng::SettingsStore& store = eng::SettingsStore::instance();
    const int32_t length = store.getIntegerForKey(SaveStore::kLengthKey, 0);
    // Once a save has been stored the length is positive, so later saves stop at this test.
    if (length > 0 || !store.hasKey(SaveStore::kDataKey)) return;
    const std::size_t size = store.getDataForKey(SaveStore::kDataKey).size();
    if (size == 0) return;
    eng::log("Stored save of %zu bytes refused: its length key says %d", size, length);
    keepRefusedCopy();
}

}  // namespace

bool SaveStore::saveGameData(PlayerState& state) {
    std::vector<uint8_t> blob;
    if (!SaveByteCode::getByteCodeOfSave(state, blob)) return false;
    // Has to run before the keys are set below, since it judges the old length and data.
    keepUnreadBlob();
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setIntegerForKey(kLengthKey, static_cast<int32_t>(blob.size()));
    store.setDataForKey(kDataKey, blob.data(), blob.size());
    if (!store.flush()) {
        eng::log("Save of %zu bytes not written: the settings store failed", blob.size());
        return false;
    }
    failureTold = false;
    return true;
}

bool SaveStore::takeFailureToTell() {
    const bool inMemoryOnly = eng::SettingsStore::instance().loadState() == eng::SettingsStore::LoadState::NotOpen;
    // Gives true once per run of failed saves, until a written save or tellNextFailure resets the
    // flag. A store that is not open gives false without using up that one message.
    if (failureTold || inMemoryOnly) return false;
    failureTold = true;
    return true;
}

void SaveStore::tellNextFailure() { failureTold = false; }

bool SaveStore::isExistSaveFile() { return eng::SettingsStore::instance().getIntegerForKey(kLengthKey, 0) > 0; }

std::vector<uint8_t> SaveStore::storedBlob() {
    const eng::SettingsStore& store = eng::SettingsStore::instance();
    const int32_t length = store.getIntegerForKey(kLengthKey, 0);
    if (length <= 0) return {};
    std::vector<uint8_t> blob = store.getDataForKey(kDataKey);
    if (blob.size() != static_cast<std::size_t>(length)) {
        eng::log("Stored save length %d differs from the %zu bytes stored; reading %zu", length, blob.size(),
                 std::min(blob.size(), static_cast<std::size_t>(length)));
        // A length of 500 with 520 bytes stored gives the first 500; with 480 stored, all 480 are
        // returned and the parser decides.
        if (blob.size() > static_cast<std::size_t>(length)) blob.resize(static_cast<std::size_t>(length));
    }
    return blob;
}

SaveStore::LoadResult SaveStore::loadGameData(PlayerState& state) {
    LoadResult result = LoadResult::NoSave;
    const std::vector<uint8_t> blob = storedBlob();
    if (!blob.empty()) {
        if (SaveByteCode::restoreStrToSave(state, blob.data(), blob.size())) {
            result = LoadResult::Loaded;
        } else {
            keepRefusedCopy();
            result = LoadResult::Refused;
        }
    }
    // This check runs whatever the result, even without a save. A failure shows only in
    // isCheatDetected, not in the returned value.
    if (!state.isOKfromCheat()) {
        eng::log("Save-data check failed");
        state.isCheatDetected = 1;
    }
    // Comes after the load because the blob carries an appVersion of its own, which would
    // overwrite this one.
    setToBuildVersion(state.appVersion);
    return result;
}

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/records/PlayerState.h"

// Stores the player state's save blob in the settings store and loads it back.
class SaveStore final {
public:
    static constexpr const char* kDataKey = "eb8so9wnnp66tmvlg68";
    static constexpr const char* kLengthKey = "ptopm038zcqzbpk45lu";
    // A stored blob the reader refused is copied here before anything can overwrite it.
    static constexpr const char* kRefusedCopyKey = "eb8so9wnnp66tmvlg68.refused";

    enum class LoadResult { NoSave, Loaded, Refused };

    // Writes the whole state (check values refreshed) and flushes; false (logged) when
    // the blob could not be built or the store was not written. A stored blob whose length
    // says there is no save is kept under kRefusedCopyKey first.
    static bool saveGameData(PlayerState& state);
    // Loads the stored state when a save exists. A refused blob leaves the state as it
    // was (and is kept under kRefusedCopyKey). Then runs the save-data check, setting
    // isCheatDetected when it fails, and sets appVersion to the running build's.
    static LoadResult loadGameData(PlayerState& state);
    // After a save that was not written: true the first time since the last save that
    // was, so the player is told once. A run without a data folder keeps its saves in
    // memory: nothing to tell.
    static bool takeFailureToTell();
    // The telling did not reach the player (its screen left first): tell the next failure.
    static void tellNextFailure();
    // True when the stored length is above 0.
    static bool isExistSaveFile();
    // The stored blob, cut to the stored length; empty when there is no save.
    static std::vector<uint8_t> storedBlob();
};

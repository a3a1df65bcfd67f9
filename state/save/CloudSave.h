#pragma once

#include <cstddef>
#include <cstdint>

class CloudMainMenu;

// The cloud save: hands the current save to the host's saved-games screen, and takes
// the save the player picked there into the current main menu.
class CloudSave final {
public:
    static constexpr const char* kLoadFailedText = "Cloud loading failed. Please retry later.";

    // What became of a save the host delivered.
    enum class Delivery { NoMainMenu, Refused, FailedCheck, Stored, NotStored };

    // Makes toCppSendCloudSaveData the body of the host's cloud-save entry point (app start-up).
    static void installNativeEntryPoint();

    // The main menu's callCloudSaveUI (the options overlay's cloud button). Checks the
    // connection and the sign-in, refuses while busy, sets the busy flag, starts the busy
    // phase and opens the host's saved-games screen with the current save. True when the
    // host's screen was opened.
    static bool callCloudSaveUI(CloudMainMenu& menu);

    // The entry point's body: a save of `length` bytes for curMainMenu. A blob the reader
    // refuses changes nothing and shows the load-failed message; one that fails the
    // save-data check shows the cheat warning, leaves the menu's saved fields as they
    // were and is not stored; a good one replaces them and is stored at once.
    static Delivery toCppSendCloudSaveData(const uint8_t* bytes, std::size_t length);
};

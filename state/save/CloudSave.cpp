/*
 * Sends the player's save to the host's saved-games screen and takes a chosen one back. On the way
 * out, callCloudSaveUI passes a row of checks before it encodes the state and marks it busy. On
 * the way in, the host calls the installed handler, which decodes the bytes into a separate
 * staging object, checks that, and only then replaces the live state and stores it. Both
 * directions work on the main menu's player state.
 */
#include "state/save/CloudSave.h"

#include <vector>

#include "engine/Log.h"
#include "host/ActivityQuery.h"
#include "host/HostBridge.h"
#include "host/NativeEntryPoints.h"
#include "state/screens/CloudMainMenu.h"
#include "app/CurrentScreen.h"
#include "state/records/PlayerState.h"
#include "state/save/SaveByteCode.h"

namespace {

// Hands the save to the host's saved-games screen; false (logged) when the host cannot take it.
bool showSavedGamesUI(std::vector<uint8_t> bytes) {
    host::HostBridge& bridge = host::HostBridge::instance();
    const host::HostObject activity = bridge.activityObject();
    host::MethodInfo info;
    if (!bridge.findMethod(info, host::HostMethodId::ShowSavedGamesUI, "SaveLayer::showSavedGamesUI") ||
        !activity) {
        eng::log("SaveLayer::callCloudSaveUI: the host's saved-games screen cannot be opened");
        return false;
    }
    bridge.callVoidMethod(activity, info, std::move(bytes));
    return true;
}

}  // namespace

void CloudSave::installNativeEntryPoint() {
    // The lambda captures nothing and drops the Delivery result, so the host does not learn the
    // outcome from this call.
    host::nativeEntryHandlers().toCppSendCloudSaveData = [](const uint8_t* bytes, std::size_t length) {
        toCppSendCloudSaveData(bytes, length);
    };
}

bool CloudSave::callCloudSaveUI(CloudMainMenu& menu) {
    PlayerState& state = menu.playerState();
    menu.checkConnectivity();
    if (state.isEngageNextScene || menu.isVerNotiOn()) return false;
    if (!menu.isInternetConnected()) {
        menu.view_InternetConnection_Off();
        return false;
    }
    const std::optional<bool> signedIn =
        host::ActivityQuery::ask(host::HostMethodId::IsLoggedGooglePlay, "SaveLayer::isLoggedGooglePlay");
    // An empty answer means the host could not be asked, which differs from a plain no: only the
    // no opens the login view.
    if (!signedIn) {
        eng::log("SaveLayer::callCloudSaveUI: the host cannot say whether a player is signed in");
        return false;
    }
    if (!*signedIn) {
        menu.view_HaveToLoginGPGS();
        return false;
    }
    if (state.isCloudBusy) {
        eng::log("SaveLayer::callCloudSaveUI: a cloud request is running; refused");
        return false;
    }
    std::vector<uint8_t> blob;
    // Encoding comes before the busy mark, so a save that cannot be written does not leave the
    // menu waiting for a request that never started.
    if (!SaveByteCode::getByteCodeOfSave(state, blob)) return false;  // logged by the writer
    // Set before the host is asked, so a second tap in the same frame is refused.
    state.isCloudBusy = 1;
    menu.workTurn_Clouding();
    return showSavedGamesUI(std::move(blob));
}

CloudSave::Delivery CloudSave::toCppSendCloudSaveData(const uint8_t* bytes, std::size_t length) {
    // Works on its own copy of the host's bytes. A null pointer gives an empty buffer whatever the
    // length says.
    const std::vector<uint8_t> buffer(bytes, bytes ? bytes + length : bytes);
    CloudMainMenu* menu = CurrentScreen<CloudMainMenu>::get();
    if (!menu) {
        eng::log("toCppSendCloudSaveData: no main menu; %zu bytes ignored", buffer.size());
        return Delivery::NoMainMenu;
    }
    PlayerState& live = menu->playerState();
    // Decoding into a separate object keeps the live state whole when the bytes are refused
    // halfway or fail the check.
    SavedPlayerState staged;
    staged.languageType = live.languageType;  // the fallback for a language the game does not know
    if (!SaveByteCode::restoreStrToSave(staged, buffer.data(), buffer.size())) {
        eng::log("toCppSendCloudSaveData: the cloud save of %zu bytes is refused", buffer.size());
        menu->view_CloudLoadFailed();
        return Delivery::Refused;
    }
    if (!staged.isOKfromCheat()) {
        eng::log("toCppSendCloudSaveData: the cloud save fails the save-data check; not stored");
        menu->view_CheatWarining();
        return Delivery::FailedCheck;
    }
    // Replaces the stored fields only; what lives just with the screen, such as isCloudBusy and
    // myFaceKind, keeps its value. The lists are moved, so staged must not be read after this.
    static_cast<SavedPlayerState&>(live) = std::move(staged);
    // The live state is already replaced here, so NotStored means the player goes on with the
    // cloud save in memory although storing it failed.
    if (!menu->saveGameData_To_MEM()) {
        eng::log("toCppSendCloudSaveData: the cloud save is loaded but could not be stored");
        return Delivery::NotStored;
    }
    eng::log("toCppSendCloudSaveData: cloud save of %zu bytes loaded and stored", buffer.size());
    return Delivery::Stored;
}

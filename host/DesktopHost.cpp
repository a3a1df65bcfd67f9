/*
 * Routes the activity's calls to the game services, the versus room and the dialogs, and sends
 * replies into the game through the native target. The saved-games call only keeps its bytes; a
 * poller on the main queue opens the dialog later. Score, unlock and step calls act on the id
 * selected last, so the matching open call has to come first.
 */
#include "host/DesktopHost.h"

#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "host/HostDialogs.h"

namespace host {

namespace {

// Each callback holds its own copy of the target, so the events do not depend on the argument's
// lifetime.
VersusRoomEvents eventsFor(const NativeTarget& target) {
    VersusRoomEvents events;
    events.matched = [target] { target.getVsReadyDataFromBattleReadyLayer(); };
    events.record = [target](std::vector<uint8_t> bytes) { target.toCppSendMsgRealtime(std::move(bytes)); };
    // The peer left: the game treats both disconnect entry points alike.
    events.peerLost = [target] { target.viewDisconnectAndGoResultToBattleLayerWin(); };
    events.noMatch = [target] { target.natRunDummyVsBattle(); };
    return events;
}

}  // namespace

// The room is built from the settings_ and target_ members, since the parameters have been moved
// from; both must stay declared before room_ in the class.
DesktopHost::DesktopHost(DesktopHostSettings settings, HostDialogs& dialogs, NativeTarget target)
    : settings_(std::move(settings)),
      dialogs_(dialogs),
      target_(std::move(target)),
      room_(settings_.versus, eventsFor(target_)) {
    // The poller captures this, so the destructor has to remove it.
    pollerId_ = eng::MainQueue::instance().addPoller([this] { runSavedGamesDialog(); });
}

DesktopHost::~DesktopHost() { eng::MainQueue::instance().removePoller(pollerId_); }

bool DesktopHost::open(const std::string& dataFolder) { return services_.open(dataFolder); }

// A second request before the poller runs replaces the bytes of the first, and one dialog opens
// for both.
void DesktopHost::showSavedGamesUI(const std::vector<uint8_t>& bytes) {
    // The screen opens after this frame; the call itself returns at once.
    pendingSavedGames_ = bytes;
}

void DesktopHost::runSavedGamesDialog() {
    if (!pendingSavedGames_) return;
    // Emptied before the dialog opens, so a poll during the dialog finds nothing pending and a
    // request made meanwhile is kept for a later poll.
    std::vector<uint8_t> bytes = std::move(*pendingSavedGames_);
    pendingSavedGames_.reset();
    switch (dialogs_.chooseSavedGame(services_.hasSnapshot())) {
        case SavedGamesAnswer::SaveToCloud:
            if (services_.saveSnapshot(bytes)) eng::log("DesktopHost: stored a cloud snapshot of %zu bytes", bytes.size());
            break;
        case SavedGamesAnswer::LoadFromCloud:
            // The dialog may answer LoadFromCloud although it was told that no snapshot exists.
            if (services_.hasSnapshot()) {
                target_.toCppSendCloudSaveData(services_.snapshot());
            } else {
                eng::log("DesktopHost: no cloud snapshot to load");
            }
            break;
        case SavedGamesAnswer::Cancel:
            break;
    }
}

void DesktopHost::showMatchMaker() {
    if (!room_.join()) target_.natRunDummyVsBattle();  // no room, so no match
}

void DesktopHost::toJavaSendMsgRealtime(const std::vector<uint8_t>& bytes) { room_.send(bytes); }

void DesktopHost::toJavaDisconnectCurGameRoom() { room_.leave(); }

// The reply enters the game before this call returns.
void DesktopHost::askBugReward() { target_.toCppCheckBugReward(settings_.bugRewardReply); }

void DesktopHost::openLeaderboard(const std::string& id) { services_.selectLeaderboard(id); }

void DesktopHost::submitScoreToLeaderboard(int32_t score) { services_.submitScore(score); }

void DesktopHost::openLeaderboardUI() { dialogs_.showRecords("Leaderboard", services_.leaderboardText()); }

void DesktopHost::openAchievement(const std::string& id) { services_.selectAchievement(id); }

void DesktopHost::unlockAchievement() { services_.unlockAchievement(); }

void DesktopHost::updateAchievement(int32_t steps) { services_.addAchievementSteps(steps); }

void DesktopHost::showAchievements() { dialogs_.showRecords("Achievements", services_.achievementsText()); }

void DesktopHost::exitGame() {
    eng::log("DesktopHost: exit requested; the game ends after this frame");
    exitRequested_ = true;
}

}  // namespace host

/*
 * Plays the host's part in tests: calls from the game are written to a log and answered from
 * settable fields, and replies that go back into the game wait for a drain. Match results, room
 * events and messages go into the inbox of the host they are meant for, purchase requests into a
 * separate queue, and the poller empties both, the inbox first. Paired hosts hold raw pointers to
 * each other and change each other's room flag and inbox without locking, so both must be used
 * from one thread.
 */
#include "host/ScriptedHost.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Log.h"
#include "engine/MainQueue.h"

namespace host {

ScriptedHost::ScriptedHost(NativeTarget target) : target_(std::move(target)), queue_(&eng::MainQueue::instance()) {
    // The closure holds a raw this pointer, so the poller must be removed before the host is gone.
    pollerId_ = queue_->addPoller([this] { drain(); });
}

ScriptedHost::~ScriptedHost() {
    // Uses the queue remembered at construction, because another game's queue may be the current
    // one by now.
    queue_->removePoller(pollerId_);
    // Keeps the peer from using a dangling pointer; the peer is not told of a disconnect and its
    // room flag stays as it was.
    if (peer_) peer_->peer_ = nullptr;
}

// The calls into the game are posted here, in the game whose queue is draining, and run in
// this same drain.
void ScriptedHost::drain() {
    std::deque<std::function<void(const NativeTarget&)>> due;
    // Swapping first means that a call added while the loop runs waits for the next drain instead
    // of changing the deque being walked.
    due.swap(inbox_);
    for (const auto& call : due) call(target_);
    answerPurchases();
}

void ScriptedHost::record(const std::string& name, const std::string& args) { calls_.push_back(name + "(" + args + ")"); }

void ScriptedHost::pair(ScriptedHost& a, ScriptedHost& b) {
    a.peer_ = &b;
    b.peer_ = &a;
}

namespace {

void peerLeft(const NativeTarget& game) { game.viewDisconnectAndGoResultToBattleLayerWin(); }
void matched(const NativeTarget& game) { game.getVsReadyDataFromBattleReadyLayer(); }

}  // namespace

void ScriptedHost::losePeer() {
    record("losePeer");
    // Both flags are read before they are cleared below. A side outside the room gets nothing, so
    // a second losePeer() in a row is only recorded.
    if (peer_ && peer_->inRoom_) peer_->deliver(peerLeft);
    if (inRoom_) deliver(peerLeft);
    if (peer_) peer_->inRoom_ = false;
    inRoom_ = false;
}

// The wait is clamped: a delay of -20 does not wait, and 9000 waits 5000 ms.
bool ScriptedHost::isConnectedToInternet() {
    record("isConnectedToInternet");
    // The real check blocks the main thread until the host answers.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp(connectivityDelayMs, 0, 5000)));
    return internet;
}

bool ScriptedHost::isConnectedToWifi() {
    record("isConnectedToWifi");
    return wifi;
}

bool ScriptedHost::isLoggedGooglePlay() {
    record("isLoggedGooglePlay");
    return loggedIn;
}

std::string ScriptedHost::getVersionOnStore() {
    record("getVersionOnStore");
    return versionOnStore;
}

void ScriptedHost::showSavedGamesUI(const std::vector<uint8_t>& bytes) {
    record("showSavedGamesUI", std::to_string(bytes.size()) + " bytes");
    lastSavedGames_ = bytes;
}

void ScriptedHost::showMatchMaker() {
    record("showMatchMaker");
    switch (matchAnswer) {
        case MatchAnswer::Match:
            // Alone, the match is found at once; paired, when the second of the two comes in.
            inRoom_ = true;
            // If A asks first, A is only marked as in the room; when B asks, A's flag is already
            // set and each game gets the match through its own host's inbox.
            if (!peer_) {
                deliver(matched);
            } else if (peer_->inRoom_) {
                deliver(matched);
                peer_->deliver(matched);
            }
            break;
        case MatchAnswer::NoMatch:
            deliver([](const NativeTarget& game) { game.natRunDummyVsBattle(); });
            break;
        case MatchAnswer::Cancel:
            deliver([](const NativeTarget& game) { game.natRunCancelVsBattle(); });
            break;
        case MatchAnswer::Silent:
            break;
    }
}

void ScriptedHost::toJavaSendMsgRealtime(const std::vector<uint8_t>& bytes) {
    record("toJavaSendMsgRealtime", std::to_string(bytes.size()) + " bytes");
    // A message sent while the peer is not in the room is logged and dropped, not kept for later.
    if (inRoom_ && peer_ && peer_->inRoom_) {
        // The bytes are captured by value because the caller's vector may be gone when the peer
        // drains.
        peer_->deliver([bytes](const NativeTarget& game) { game.toCppSendMsgRealtime(bytes); });
    } else {
        eng::log("ScriptedHost: no peer in the room; %zu bytes not sent", bytes.size());
    }
}

void ScriptedHost::toJavaDisconnectCurGameRoom() {
    record("toJavaDisconnectCurGameRoom");
    // Only the peer is told. Its flag is cleared as well, so its own later disconnect sends
    // nothing back.
    if (inRoom_ && peer_ && peer_->inRoom_) {
        peer_->inRoom_ = false;
        peer_->deliver(peerLeft);
    }
    inRoom_ = false;
}

void ScriptedHost::askBugReward() {
    record("askBugReward");
    // The reply is copied now, so changing bugRewardReply afterwards affects only later requests.
    deliver([reply = bugRewardReply](const NativeTarget& game) { game.toCppCheckBugReward(reply); });
}

bool ScriptedHost::isGPGSupported() {
    record("isGPGSupported");
    return gpgSupported;
}

void ScriptedHost::openLeaderboard(const std::string& id) { record("openLeaderboard", id); }
void ScriptedHost::submitScoreToLeaderboard(int32_t value) { record("submitScoreToLeaderboard", std::to_string(value)); }
void ScriptedHost::openLeaderboardUI() { record("openLeaderboardUI"); }
void ScriptedHost::openAchievement(const std::string& id) { record("openAchievement", id); }
void ScriptedHost::unlockAchievement() { record("unlockAchievement"); }
void ScriptedHost::updateAchievement(int32_t steps) { record("updateAchievement", std::to_string(steps)); }
void ScriptedHost::showAchievements() { record("showAchievements"); }

void ScriptedHost::exitGame() {
    record("exitGame");
    exitRequested_ = true;
}

int32_t ScriptedHost::collectScore() {
    record("collectScore");
    return score;
}

void ScriptedHost::setListener(IapListener* listener) {
    record("iap.setListener");
    // Requests already waiting are not dropped; they go to whichever listener is set when they are
    // answered.
    listener_ = listener;
}

void ScriptedHost::removeListener() {
    record("iap.removeListener");
    listener_ = nullptr;
}

void ScriptedHost::init() {
    record("iap.init");
    pendingIap_.emplace_back(IapRequest::Init, "");
}

void ScriptedHost::refresh() {
    record("iap.refresh");
    pendingIap_.emplace_back(IapRequest::Refresh, "");
}

void ScriptedHost::purchase(const std::string& name) {
    record("iap.purchase", name);
    pendingIap_.emplace_back(IapRequest::Purchase, name);
}

// Answers what was asked before this drain, each request once.
void ScriptedHost::answerPurchases() {
    std::deque<std::pair<IapRequest, std::string>> due;
    // A purchase made from inside a listener callback lands in the emptied queue and is answered
    // at the next drain.
    due.swap(pendingIap_);
    for (const auto& [request, name] : due) {
        // Checked for each request because a callback may remove the listener; the remaining
        // requests are then discarded.
        if (!listener_) continue;
        if (request == IapRequest::Init) {
            listener_->onInitialized(initialiseOk);
            continue;
        }
        if (request == IapRequest::Refresh) {
            listener_->onProductRequestSuccess(products);
            continue;
        }
        IapProduct product{name, "scripted." + name};
        auto it = purchaseAnswers.find(name);
        // With "gems" set to Buy, the listener gets onSuccess with the id "scripted.gems"; a name
        // absent from the map fails as "unknown product", one set to Fail as "declined".
        if (it == purchaseAnswers.end() || it->second == PurchaseAnswer::Fail) {
            listener_->onFailure(product, it == purchaseAnswers.end() ? "unknown product" : "declined");
        } else if (it->second == PurchaseAnswer::Buy) {
            listener_->onSuccess(product);
        } else {
            listener_->onCanceled(product);
        }
    }
}

bool ScriptedHost::Ads::isAvailable(const std::string& placement) {
    host_.record("ads.isAvailable", placement);
    // One setting answers for every placement; the name is only recorded.
    return host_.adAvailable;
}

}  // namespace host

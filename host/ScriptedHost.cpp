#include "host/ScriptedHost.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Log.h"
#include "engine/MainQueue.h"

namespace host {

ScriptedHost::ScriptedHost(NativeTarget target) : target_(std::move(target)) {
    pollerId_ = eng::MainQueue::instance().addPoller([this] { answerPurchases(); });
}

ScriptedHost::~ScriptedHost() {
    eng::MainQueue::instance().removePoller(pollerId_);
    if (peer_) peer_->peer_ = nullptr;
}

void ScriptedHost::record(const std::string& name, const std::string& args) { calls_.push_back(name + "(" + args + ")"); }

void ScriptedHost::pair(ScriptedHost& a, ScriptedHost& b) {
    a.peer_ = &b;
    b.peer_ = &a;
}

void ScriptedHost::losePeer() {
    record("losePeer");
    if (peer_ && peer_->inRoom_) peer_->target_.viewDisconnectAndGoResultToBattleLayerWin();
    if (inRoom_) target_.viewDisconnectAndGoResultToBattleLayerWin();
    if (peer_) peer_->inRoom_ = false;
    inRoom_ = false;
}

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
            inRoom_ = true;
            target_.getVsReadyDataFromBattleReadyLayer();
            break;
        case MatchAnswer::NoMatch:
            target_.natRunDummyVsBattle();
            break;
        case MatchAnswer::Cancel:
            target_.natRunCancelVsBattle();
            break;
        case MatchAnswer::Silent:
            break;
    }
}

void ScriptedHost::toJavaSendMsgRealtime(const std::vector<uint8_t>& bytes) {
    record("toJavaSendMsgRealtime", std::to_string(bytes.size()) + " bytes");
    if (inRoom_ && peer_ && peer_->inRoom_) {
        peer_->target_.toCppSendMsgRealtime(bytes);
    } else {
        eng::log("ScriptedHost: no peer in the room; %zu bytes not sent", bytes.size());
    }
}

void ScriptedHost::toJavaDisconnectCurGameRoom() {
    record("toJavaDisconnectCurGameRoom");
    if (inRoom_ && peer_ && peer_->inRoom_) {
        peer_->inRoom_ = false;
        peer_->target_.viewDisconnectAndGoResultToBattleLayerWin();
    }
    inRoom_ = false;
}

void ScriptedHost::askBugReward() {
    record("askBugReward");
    target_.toCppCheckBugReward(bugRewardReply);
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
    due.swap(pendingIap_);
    for (const auto& [request, name] : due) {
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
    return host_.adAvailable;
}

}  // namespace host

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/AdService.h"
#include "host/HostActivity.h"
#include "host/HostDialogs.h"
#include "host/NativeEntryPoints.h"
#include "host/PurchaseService.h"
#include "host/RatingPrompt.h"

namespace eng {
class MainQueue;
}

namespace host {

// A host for tests: every answer is settable, every call is recorded in order with its
// arguments, and two of them can be paired as versus peers in one process. What it calls into
// its game in answer to the game or to its peer waits in its own inbox, which its poller empties
// at the next drain of the main queue that was current when it was made: with two games in one
// process (eng::GameSlot), each host calls into its own game in that game's frames, whichever
// game's frame sent the message.
class ScriptedHost final : public HostActivity, public PurchaseService {
public:
    // The ad and rating-prompt services of the scripted host; they record into its calls.
    class Ads final : public AdService {
    public:
        explicit Ads(ScriptedHost& host) : host_(host) {}
        void init() override { host_.record("ads.init"); }
        void cache(const std::string& placement) override { host_.record("ads.cache", placement); }
        bool isAvailable(const std::string& placement) override;
        void show(const std::string& placement) override { host_.record("ads.show", placement); }

    private:
        ScriptedHost& host_;
    };
    class Rating final : public RatingPrompt {
    public:
        explicit Rating(ScriptedHost& host) : host_(host) {}
        void setTitle(const std::string& text) override { set(texts.title, "rating.setTitle", text); }
        void setMessage(const std::string& text) override { set(texts.message, "rating.setMessage", text); }
        void setCancelButtonTitle(const std::string& text) override { set(texts.cancelButton, "rating.setCancelButtonTitle", text); }
        void setRateButtonTitle(const std::string& text) override { set(texts.rateButton, "rating.setRateButtonTitle", text); }
        void setLaterButtonTitle(const std::string& text) override { set(texts.laterButton, "rating.setLaterButtonTitle", text); }
        void init() override { host_.record("rating.init"); }
        void show(bool force) override { host_.record("rating.show", force ? "forced" : "not forced"); }
        RatingTexts texts;

    private:
        void set(std::string& field, const char* name, const std::string& text) {
            field = text;
            host_.record(name, text);
        }
        ScriptedHost& host_;
    };

    enum class MatchAnswer { Match, NoMatch, Cancel, Silent };

    // Answers (public so a test sets them directly).
    std::set<std::string> missingMethods;  // look-ups of these fail
    bool activityObject = true;
    bool internet = true;
    bool wifi = true;
    bool loggedIn = true;
    bool gpgSupported = true;
    int connectivityDelayMs = 0;  // the blocking connectivity check takes this long (at most 5 s)
    std::string versionOnStore = "1.0.6";
    std::string bugRewardReply;
    int32_t score = -1;
    MatchAnswer matchAnswer = MatchAnswer::Match;
    bool initialiseOk = true;
    std::map<std::string, PurchaseAnswer> purchaseAnswers;  // by product name; missing names fail
    std::vector<IapProduct> products;
    bool adAvailable = false;
    Ads ads{*this};
    Rating rating{*this};

    explicit ScriptedHost(NativeTarget target = {});
    ~ScriptedHost() override;
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    // What was called, in order: "name(arguments)".
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    const std::vector<uint8_t>& lastSavedGamesBytes() const { return lastSavedGames_; }
    bool exitRequested() const { return exitRequested_; }

    // Versus peers: what one sends the other receives, on the next drain. Paired hosts meet
    // in the room once both have answered the match maker with a match.
    static void pair(ScriptedHost& a, ScriptedHost& b);
    // The connection between paired peers drops: both get the disconnect entry point.
    void losePeer();
    // The host hands the game a cloud save or a score, as its own screens would.
    void deliverCloudSave(std::vector<uint8_t> bytes) const { target_.toCppSendCloudSaveData(std::move(bytes)); }
    void deliverScore() const { target_.callCppCallback(); }

    // HostActivity
    bool hasMethod(const std::string& name) const override { return missingMethods.count(name) == 0; }
    bool hasActivityObject() const override { return activityObject; }
    bool isConnectedToInternet() override;
    bool isConnectedToWifi() override;
    bool isLoggedGooglePlay() override;
    std::string getVersionOnStore() override;
    void showSavedGamesUI(const std::vector<uint8_t>& bytes) override;
    void showMatchMaker() override;
    void toJavaSendMsgRealtime(const std::vector<uint8_t>& bytes) override;
    void toJavaDisconnectCurGameRoom() override;
    void askBugReward() override;
    bool isGPGSupported() override;
    void openLeaderboard(const std::string& id) override;
    void submitScoreToLeaderboard(int32_t value) override;
    void openLeaderboardUI() override;
    void openAchievement(const std::string& id) override;
    void unlockAchievement() override;
    void updateAchievement(int32_t steps) override;
    void showAchievements() override;
    void exitGame() override;
    int32_t collectScore() override;

    // PurchaseService
    void setListener(IapListener* listener) override;
    void removeListener() override;
    void init() override;
    void refresh() override;
    std::vector<IapProduct> getProducts() const override { return products; }
    void purchase(const std::string& name) override;

private:
    void record(const std::string& name, const std::string& args = {});
    // A call into this host's game, made at its next drain, in the order given.
    void deliver(std::function<void(const NativeTarget&)> call) { inbox_.push_back(std::move(call)); }
    void drain();
    void answerPurchases();

    NativeTarget target_;
    std::vector<std::string> calls_;
    std::vector<uint8_t> lastSavedGames_;
    bool exitRequested_ = false;
    ScriptedHost* peer_ = nullptr;
    bool inRoom_ = false;
    IapListener* listener_ = nullptr;
    enum class IapRequest { Init, Refresh, Purchase };
    std::deque<std::pair<IapRequest, std::string>> pendingIap_;  // answered at the next drain
    std::deque<std::function<void(const NativeTarget&)>> inbox_;
    eng::MainQueue* queue_ = nullptr;  // where the poller runs
    int pollerId_ = 0;
};

}  // namespace host

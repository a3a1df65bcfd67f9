/*
 * Turns the player's progress into calls on GameSharing. The public operations take the screen,
 * which supplies the connection test, the player state, the save and the offline notice. Their
 * order is the important part: change the state, save it, and only then talk to the game service.
 * Steps of a rank or a mission are worked out by the helpers at the top.
 */
#include "state/services/GameCenterReports.h"

#include <array>
#include <limits>

#include "engine/Log.h"
#include "state/services/GameServiceIds.h"
#include "state/services/GameSharing.h"
#include "state/records/PlayerState.h"
#include "state/services/ServiceScreen.h"
#include "state/effects/VsRank.h"

namespace {

constexpr const char* kNotAvailableLine = "이 디바이스는 게임센터가 안됩니다.";

// Bounds of the rank achievements' steps by versus wins: 0, the ranks' upper bounds, then the
// end of the last rank's step. A step holds up to and including its bound.
constexpr int32_t kLastRankStepEnd = 2988;
// The first entry stays 0 from the initialisation, so the first rank has a lower bound too. The
// bounds must rise strictly, because reportRank searches them in order and divides by the gap
// between two neighbours.
constexpr std::array<int32_t, vs_rank::kRankCount + 1> kRankSteps = [] {
    std::array<int32_t, vs_rank::kRankCount + 1> steps{};
    for (std::size_t i = 0; i < vs_rank::kUpperBounds.size(); ++i) steps[i + 1] = vs_rank::kUpperBounds[i];
    steps.back() = kLastRankStepEnd;
    return steps;
}();

void reportRank(int32_t wins, int32_t amount) {
    // Besides ending the reports after the last rank, this keeps the search below from running off
    // the end of the array.
    if (wins > kRankSteps.back()) {
        eng::log("SaveLayer::send_GameCenter_Msg 에서 계급업적 최고치에 도달. 더 올릴게 없음.");
        return;
    }
    // Starts at 1 so that a lower bound always exists; 0 wins stay in the first step.
    std::size_t upper = 1;
    while (wins > kRankSteps[upper]) ++upper;
    const int32_t low = kRankSteps[upper - 1];
    const int32_t high = kRankSteps[upper];
    // The share of the current step, not of all wins: between bounds 5 and 15, 10 wins give 50 %
    // and 15 wins give 100 %, while 16 wins count towards the next step.
    const double percent = (static_cast<double>(wins) - low) / (high - low) * 100.0;
    // The upper bound doubles as the category, so each bound needs a row of its own in
    // GameServiceIds.
    GameSharing::sendAchievement(high, static_cast<float>(percent), amount);
}

// One more step of a unit mission's counter; the new count.
int32_t raiseMissionCounter(PlayerState& state, GCCategory category) {
    // The first unit mission uses slot 0. The category must have passed isUnitMission before,
    // since the index is not checked here.
    int32_t& counter = state.cnt_MissionAch[category - gc_category::kFirstUnitMission];
    // The counter stops at the largest value instead of overflowing.
    if (counter < std::numeric_limits<int32_t>::max()) ++counter;
    return counter;
}

void reportUnitMission(GCCategory category, int32_t counter, int32_t amount) {
    const int32_t target = GameServiceIds::missionTarget(category);
    // A category without a target has 0 here, and the test keeps that out of the division.
    const float percent = target > 0 ? 100.0f * static_cast<float>(counter / target) : 0.0f;
    GameSharing::sendAchievement(category, percent, amount);
}

}  // namespace

bool GameCenterReports::readyForGameCenter() {
    if (!GameSharing::isGameCenterAvailable()) {
        eng::log("%s", kNotAvailableLine);
        return false;
    }
    GameSharing::initGameSharing();
    return true;
}

// The state changes before the save, so a kill between the two loses nothing.
void GameCenterReports::callGameCenter_Leaderboard(ServiceScreen& screen, GCCategory category) {
    const bool connected = screen.isInternetConnected();
    // The service is asked only when the connection is up.
    const bool ready = connected && readyForGameCenter();
    PlayerState& s = screen.playerState();
    // The best time takes over the last one only if that is higher and the service is ready;
    // otherwise both stay as they are for a later call.
    if (ready && category == gc_category::kInfiniteBestTime && s.lastRecord_Infinite > s.bestRecord_Infinite) {
        s.bestRecord_Infinite = s.lastRecord_Infinite;
    }
    screen.saveGameData_To_MEM();
    // The save above runs in every case, so being offline costs only the leaderboard.
    if (!connected) return screen.view_InternetConnection_Off();
    if (!ready) return;
    switch (category) {
        case gc_category::kVersusWins:
            GameSharing::SubmitScore(s.amt_Match_Mine_Win, category);
            break;
        case gc_category::kInfiniteBestTime:
            GameSharing::SubmitScore(s.bestRecord_Infinite, category);
            break;
        case gc_category::kPartyBest:
            GameSharing::SubmitScore(s.bestRecord_Party, category);
            break;
        default:
            // A category without a score leaves before ShowLeaderboards is reached.
            return;
    }
    GameSharing::ShowLeaderboards(category);
}

void GameCenterReports::callGameCenter_Achievement(ServiceScreen& screen) {
    screen.saveGameData_To_MEM();
    if (!screen.isInternetConnected()) return screen.view_InternetConnection_Off();
    if (!readyForGameCenter()) return;
    GameSharing::ShowAchievementsUI();
}

void GameCenterReports::send_GameCenter_Msg(ServiceScreen& screen, GCCategory category, int32_t amount) {
    if (!screen.isInternetConnected()) {
        if (!screen.isOfflineNoticeShown) {
            screen.view_InternetConnection_Off();
            screen.isOfflineNoticeShown = 1;
        }
        return;
    }
    const bool ready = readyForGameCenter();
    PlayerState& s = screen.playerState();
    // The mission counter rises before the save, so a kill between the two loses nothing.
    const bool mission = gc_category::isUnitMission(category);
    // The counter rises only when the service is ready, so a step made while it is not is not
    // counted. The 0 for the other cases is never read: they return or take another branch below.
    const int32_t missionCount = ready && mission ? raiseMissionCounter(s, category) : 0;
    screen.saveGameData_To_MEM();
    if (!ready) return;
    if (category == gc_category::kCurrentRank) {
        reportRank(s.amt_Match_Mine_Win, amount);
    } else if (gc_category::isUnlockOnly(category)) {
        GameSharing::sendAchievement(category, 100.0f, amount);
    } else if (mission) {
        reportUnitMission(category, missionCount, amount);
    } else if (category != gc_category::kVersusWins) {
        // Versus wins pass without a log line, as their score goes out through
        // callGameCenter_Leaderboard.
        eng::log("SaveLayer::send_GameCenter_Msg: category %d is not reported", category);
    }
}

#pragma once

#include <cstdint>

#include "content/enums/GCCategory.h"

class ServiceScreen;

// The progress screens' game-service operations: open a leaderboard with the current
// score, open the achievements, report one step (rank, unlocks, unit missions).
// SaveLayer's methods of the same names forward here with the screen itself.
class GameCenterReports final {
public:
    // The game service is reachable (then initialised); logs when it is not.
    static bool readyForGameCenter();
    // Saves, then submits the category's score and opens its leaderboard (-100, -99, -98).
    static void callGameCenter_Leaderboard(ServiceScreen& screen, GCCategory category);
    // Saves, then opens the achievements screen.
    static void callGameCenter_Achievement(ServiceScreen& screen);
    // Reports one step of the category: 0 the rank of the versus wins, 2990..3003 an
    // unlock, 3005..3014 a unit mission (its counter rises first). Offline, the notice
    // shows once per screen and nothing else happens.
    static void send_GameCenter_Msg(ServiceScreen& screen, GCCategory category, int32_t amount);
};

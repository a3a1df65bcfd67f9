#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/SettingsStore.h"

namespace host {

// The desktop's game services: leaderboards (every submitted score and the best),
// achievements (unlocks and steps) and the cloud snapshot, kept in a file of the
// player's data folder and written after every change. Never opened (no data folder),
// they are kept in memory only.
class DesktopGameServices final {
public:
    static constexpr std::size_t kMaxIdBytes = 128;
    static constexpr std::size_t kMaxLeaderboards = 32;
    static constexpr std::size_t kMaxAchievements = 256;
    static constexpr std::size_t kMaxScoresKept = 1000;

    DesktopGameServices() : store_("gameservices.txt") {}
    bool open(const std::string& folder);

    // Selection for the calls that follow; a refused id (empty, too long, not printable,
    // or one too many) clears it. False (logged) when refused.
    bool selectLeaderboard(const std::string& id);
    bool selectAchievement(const std::string& id);
    // False (logged) without a selection or when the change could not be stored.
    bool submitScore(int32_t score);
    bool unlockAchievement();
    bool addAchievementSteps(int32_t steps);

    std::vector<int32_t> scores(const std::string& leaderboard) const;
    bool hasBest(const std::string& leaderboard) const;
    int32_t best(const std::string& leaderboard) const;
    bool isUnlocked(const std::string& achievement) const;
    int32_t steps(const std::string& achievement) const;
    // What the leaderboard and achievements screens show.
    std::string leaderboardText() const;
    std::string achievementsText() const;

    bool saveSnapshot(const std::vector<uint8_t>& bytes);
    bool hasSnapshot() const { return store_.hasKey(kSnapshotKey); }
    std::vector<uint8_t> snapshot() const { return store_.getDataForKey(kSnapshotKey); }

private:
    static constexpr const char* kSnapshotKey = "cloud/snapshot";
    static bool isValidId(const std::string& id);
    bool select(const std::string& id, const char* prefix, const char* field, std::size_t limit, std::string& selected);
    bool commit();

    eng::SettingsStore store_;
    std::string leaderboard_;
    std::string achievement_;
    bool toldInMemory_ = false;
};

}  // namespace host

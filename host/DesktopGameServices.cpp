/*
 * Keeps scores, achievements and the cloud snapshot as flat keys in one settings store, such as
 * "lb/<id>/best" and "ach/<id>/steps". A select call checks an id and remembers it; the submit,
 * unlock and step calls then change that id's keys and end in commit, which writes the store. The
 * readers that take an id do not depend on the selection, while leaderboardText shows the selected
 * board.
 */
#include "host/DesktopGameServices.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"

namespace host {

namespace {

// The id stands between two slashes, which is why isValidId refuses a slash inside it.
std::string boardKey(const std::string& id, const char* field) { return "lb/" + id + "/" + field; }
std::string achievementKey(const std::string& id, const char* field) { return "ach/" + id + "/" + field; }

// Ids under a prefix, read back from their "/<field>" keys.
std::vector<std::string> idsOf(const eng::SettingsStore& store, const std::string& prefix, const std::string& field) {
    std::vector<std::string> ids;
    for (const auto& key : store.keysWithPrefix(prefix)) {
        const std::string suffix = "/" + field;
        // The strict size test leaves at least one character for the id. For prefix "lb/" and
        // field "best", the key "lb/abc/best" has 11 characters, and 11 - 3 - 5 = 3 gives "abc";
        // "lb/abc/scores" fails the suffix test.
        if (key.size() > prefix.size() + suffix.size() && key.ends_with(suffix)) {
            ids.push_back(key.substr(prefix.size(), key.size() - prefix.size() - suffix.size()));
        }
    }
    return ids;
}

}  // namespace

bool DesktopGameServices::open(const std::string& folder) { return store_.open(folder); }

bool DesktopGameServices::isValidId(const std::string& id) {
    if (id.empty() || id.size() > kMaxIdBytes) return false;
    // Accepts 0x21 to 0x7E. A byte above ASCII fails whether char is signed or not, as it is then
    // either negative or above the range.
    return std::all_of(id.begin(), id.end(), [](char c) { return c > 0x20 && c < 0x7F && c != '/'; });
}

// The field names the key that marks an id as known. Selecting stores nothing, so an id counts
// towards the limit only once a score, unlock or step has been written for it.
bool DesktopGameServices::select(const std::string& id, const char* prefix, const char* field, std::size_t limit,
                                 std::string& selected) {
    // Cleared first, so that after a refusal the later calls do not write to the previous
    // selection.
    selected.clear();
    if (!isValidId(id)) {
        eng::log("DesktopGameServices: refused the id \"%.*s\"", static_cast<int>(std::min<std::size_t>(id.size(), 64)),
                 id.c_str());
        return false;
    }
    auto known = idsOf(store_, prefix, field);
    // A known id can still be selected when the limit is reached; only a new one is refused.
    if (std::find(known.begin(), known.end(), id) == known.end() && known.size() >= limit) {
        eng::log("DesktopGameServices: refused \"%s\": %zu ids are kept already", id.c_str(), known.size());
        return false;
    }
    selected = id;
    return true;
}

bool DesktopGameServices::selectLeaderboard(const std::string& id) {
    return select(id, "lb/", "best", kMaxLeaderboards, leaderboard_);
}

bool DesktopGameServices::selectAchievement(const std::string& id) {
    return select(id, "ach/", "steps", kMaxAchievements, achievement_);
}

bool DesktopGameServices::commit() {
    // Without an open file the change stays in the store's memory and counts as a success; the
    // notice is logged once per object.
    if (store_.loadState() == eng::SettingsStore::LoadState::NotOpen) {
        if (!toldInMemory_) eng::log("DesktopGameServices: no data folder open; game services are kept in memory only");
        toldInMemory_ = true;
        return true;
    }
    if (store_.flush()) return true;
    eng::log("DesktopGameServices: the game services file was not written");
    return false;
}

bool DesktopGameServices::submitScore(int32_t score) {
    if (leaderboard_.empty()) {
        eng::log("DesktopGameServices: a score of %d without a leaderboard; ignored", score);
        return false;
    }
    auto list = scores(leaderboard_);
    list.push_back(score);
    // Scores are kept oldest first, so the surplus goes from the front: with 1001 entries the
    // first one is dropped.
    if (list.size() > kMaxScoresKept) list.erase(list.begin(), list.end() - kMaxScoresKept);
    std::vector<uint8_t> bytes;
    for (int32_t s : list) {
        auto u = static_cast<uint32_t>(s);
        // Four bytes per score, lowest first, as scores() reads them back: 258 becomes 2, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(u >> shift));
    }
    store_.setDataForKey(boardKey(leaderboard_, "scores"), bytes.data(), bytes.size());
    // The hasBest test makes a first score the best whatever its sign, and so writes the key by
    // which select counts the board.
    if (!hasBest(leaderboard_) || score > best(leaderboard_)) store_.setIntegerForKey(boardKey(leaderboard_, "best"), score);
    return commit();
}

bool DesktopGameServices::unlockAchievement() {
    if (achievement_.empty()) {
        eng::log("DesktopGameServices: unlock without an achievement; ignored");
        return false;
    }
    store_.setBoolForKey(achievementKey(achievement_, "unlocked"), true);
    // The steps key is what lists and counts an achievement, so an unlock without steps writes 0;
    // an existing count is kept.
    if (!store_.hasKey(achievementKey(achievement_, "steps"))) store_.setIntegerForKey(achievementKey(achievement_, "steps"), 0);
    return commit();
}

bool DesktopGameServices::addAchievementSteps(int32_t steps) {
    if (achievement_.empty() || steps < 0) {
        eng::log("DesktopGameServices: %d steps refused (%s)", steps, achievement_.empty() ? "no achievement" : "negative");
        return false;
    }
    // Added in 64 bits and then capped: 2147483640 + 100 is stored as 2147483647 instead of
    // overflowing.
    int64_t sum = static_cast<int64_t>(this->steps(achievement_)) + steps;
    store_.setIntegerForKey(achievementKey(achievement_, "steps"),
                            static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
    return commit();
}

std::vector<int32_t> DesktopGameServices::scores(const std::string& leaderboard) const {
    auto bytes = store_.getDataForKey(boardKey(leaderboard, "scores"));
    std::vector<int32_t> list;
    // A tail shorter than four bytes is ignored.
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        uint32_t u = bytes[i] | (bytes[i + 1] << 8) | (bytes[i + 2] << 16) | (static_cast<uint32_t>(bytes[i + 3]) << 24);
        list.push_back(static_cast<int32_t>(u));
    }
    return list;
}

bool DesktopGameServices::hasBest(const std::string& leaderboard) const {
    return store_.hasKey(boardKey(leaderboard, "best"));
}

int32_t DesktopGameServices::best(const std::string& leaderboard) const {
    return store_.getIntegerForKey(boardKey(leaderboard, "best"));
}

bool DesktopGameServices::isUnlocked(const std::string& achievement) const {
    return store_.getBoolForKey(achievementKey(achievement, "unlocked"));
}

int32_t DesktopGameServices::steps(const std::string& achievement) const {
    return store_.getIntegerForKey(achievementKey(achievement, "steps"));
}

std::string DesktopGameServices::leaderboardText() const {
    if (leaderboard_.empty()) return "No leaderboard selected.";
    auto list = scores(leaderboard_);
    if (list.empty()) return "Leaderboard " + leaderboard_ + ": no scores yet.";
    std::string text = "Leaderboard " + leaderboard_ + "\nBest: " + std::to_string(best(leaderboard_)) + "\nLast:";
    // Shows the last ten at most: 25 scores start at index 15, while ten or fewer start at 0.
    for (std::size_t i = list.size() > 10 ? list.size() - 10 : 0; i < list.size(); ++i) text += " " + std::to_string(list[i]);
    return text;
}

std::string DesktopGameServices::achievementsText() const {
    auto ids = idsOf(store_, "ach/", "steps");
    if (ids.empty()) return "No achievements yet.";
    std::string text;
    for (const auto& id : ids) {
        text += id + (isUnlocked(id) ? ": unlocked" : ": steps " + std::to_string(steps(id))) + "\n";
    }
    return text;
}

bool DesktopGameServices::saveSnapshot(const std::vector<uint8_t>& bytes) {
    // When the store does not take the bytes, nothing is committed.
    if (!store_.setDataForKey(kSnapshotKey, bytes.data(), bytes.size())) return false;
    return commit();
}

}  // namespace host

/*
 * Checks the compensation claim from the rules up to the screen. A player id read from the host's
 * reply is looked up in a list of owed players, and a match puts a reward box on the battle-ready
 * screen, provided the save's claimed version is behind the entry's. Claiming the box grants the
 * reward as a whole and moves the saved version up, which is what stops a second claim. The rules
 * are tested without a screen first. The screen tests then pass in their own lists, because the
 * built-in one is empty.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/LogCapture.h"
#include "state/records/CardData_MEM.h"
#include "tests/units/UnitsFixture.h"
#include "units/rules/CompensationRules.h"
#include "units/widgets/RewardBoxSprite.h"

namespace {

namespace rules = compensation_rules;

// An id may be up to 128 bytes long. A space, a line break, an embedded zero byte or a byte
// outside ASCII refuses the whole reply instead of being trimmed away. The zero-byte case gives
// its length, 6, since the literal would otherwise end at "nul".
TEST(CompensationRulesTest, TheReplyIsReadWithBoundsAndTheRewardInRange) {
    const struct {
        std::string reply;
        bool isId;
    } replies[] = {
        {"", false},
        {"player-42", true},
        {std::string(128, 'a'), true},
        {std::string(129, 'a'), false},
        {"two words", false},
        {"line\n", false},
        {std::string("nul\0id", 6), false},
        {"caf\xC3\xA9", false},
    };
    for (const auto& r : replies) EXPECT_EQ(rules::parsePlayerId(r.reply).has_value(), r.isId) << r.reply.size();

    static constexpr int32_t kFarmer[] = {0};
    static constexpr int32_t kWall[] = {69};
    static constexpr int32_t kTen[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const struct {
        const char* name;
        rules::Reward reward;
        bool sound;
    } rewards[] = {
        {"gold, gems, draws and a unit", {{1, 0, 6}, 500, 20, true, false, 3, kFarmer}, true},
        {"negative gold", {{1, 0, 6}, -1, 0, false, false, 0, {}}, false},
        {"gems past the cap", {{1, 0, 6}, 0, 1000000000, false, false, 0, {}}, false},
        {"ten draws", {{1, 0, 6}, 0, 0, true, false, 10, {}}, false},
        {"a unit that is no card", {{1, 0, 6}, 0, 0, false, false, 0, kWall}, false},
        {"ten units", {{1, 0, 6}, 0, 0, false, false, 0, kTen}, false},
    };
    for (const auto& r : rewards) EXPECT_EQ(rules::isSound(r.reward), r.sound) << r.name;

    // The masked form must hide the readable part of the id and still tell two neighbouring ids
    // apart.
    EXPECT_EQ(rules::maskedId("player-42").find("player"), std::string::npos);
    EXPECT_NE(rules::maskedId("player-42"), rules::maskedId("player-43"));
    EXPECT_TRUE(rules::compensationList().empty());
}

// The check and the box on the battle-ready screen, with a list of one owed player.
class CompensationTest : public UnitsFixture {
protected:
    static constexpr int32_t kUnits[] = {5};
    // The entry carries version 1.0.6, 500 gold, 20 gems, no draws and one unit of kind 5.
    static constexpr std::array<rules::Entry, 1> kList{{{"player-42", {{1, 0, 6}, 500, 20, false, false, 0, kUnits}}}};

    // A battle-ready screen whose save claimed the compensation 1.0.5 last.
    BattleReadyLayer* owedScreen(bool isVS = false, const std::function<void(PlayerState&)>& change = {}) {
        // Only the patch number is lowered, which puts the save one step behind the entry's 1.0.6.
        // The caller's change runs afterwards, so it can build on that state or override it.
        return openReady(isVS, false, [&](PlayerState& s) {
            s.compensationVer[2] = 5;
            if (change) change(s);
        });
    }
};

TEST_F(CompensationTest, OnlyAnOwedPlayerOnTheCampaignScreenGetsOneBox) {
    const struct {
        const char* name;
        bool isVS;
        int32_t claimedPatch;
        std::string reply;
        bool box;
    } cases[] = {
        {"owed", false, 5, "player-42", true},
        {"versus screen", true, 5, "player-42", false},
        {"already claimed (the default 1.0.6)", false, 6, "player-42", false},
        {"not listed", false, 5, "player-7", false},
        {"empty reply", false, 5, "", false},
        {"reply with a control byte", false, 5, "player-42\x01", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleReadyLayer* screen = openReady(c.isVS, false, [&](PlayerState& s) { s.compensationVer[2] = c.claimedPatch; });
        ASSERT_NE(screen, nullptr);
        // Opening the screen may log lines of its own; clearing them leaves just those of the
        // check for the search below.
        log->clear();
        screen->checkBugRewardIn(c.reply, kList);
        ASSERT_EQ(screen->rewardBoxArr.size(), c.box ? 1u : 0u);
        EXPECT_FALSE(log->contains("player-"));  // the id never reaches the log
        if (!c.box) continue;
        const RewardBoxSprite* box = screen->rewardBoxArr.front();
        EXPECT_EQ(box->getPosition(), eng::Vec2(960 - 400, 540));
        EXPECT_EQ(box->getLocalZOrder(), BattleReadyLayer::kZRewardBox);
        EXPECT_EQ(box->hitW, 1204);
        EXPECT_EQ(box->hitH, 996);
        // Asking again while the first box still waits must not stack a second one.
        screen->checkBugRewardIn(c.reply, kList);
        EXPECT_EQ(screen->rewardBoxArr.size(), 1u);
    }
}

// A tap on the box grants gold, gems and the unit, records 1.0.6 and saves; the box goes.
TEST_F(CompensationTest, ATapClaimsTheBoxOnce) {
    BattleReadyLayer* screen = owedScreen();
    ASSERT_NE(screen, nullptr);
    screen->checkBugRewardIn("player-42", kList);
    ASSERT_EQ(screen->rewardBoxArr.size(), 1u);
    const int32_t gold = screen->rs_Gold;
    const std::size_t cards = screen->myCardArray_MEM.size();
    tapAt(screen->rewardBoxArr.front()->getPosition());
    EXPECT_TRUE(screen->rewardBoxArr.empty());
    EXPECT_EQ(screen->rs_Gold, gold + 500);
    EXPECT_EQ(screen->rs_Gem, 30 + 20);
    ASSERT_EQ(screen->myCardArray_MEM.size(), cards + 1);
    EXPECT_EQ(screen->myCardArray_MEM.back()->unitKind, 5);
    const PlayerState saved = stored();
    EXPECT_EQ(saved.compensationVer[2], 6);
    EXPECT_EQ(saved.rs_Gold, gold + 500);
    // The claimed patch is now 6, level with the entry, so the same id no longer earns a box.
    screen->checkBugRewardIn("player-42", kList);
    EXPECT_TRUE(screen->rewardBoxArr.empty());  // claimed: no box comes back
}

// Given units that do not fit refuse the whole claim: nothing granted, the box stays; gold near
// the cap is held there.
TEST_F(CompensationTest, AFullCollectionRefusesTheWholeClaim) {
    // With 249 cards held, the two units would make 251, which is too many.
    BattleReadyLayer* screen = owedScreen(false, [](PlayerState& s) {
        while (s.myCardArray_MEM.size() < 249) s.addToMyCardArray_SumIconDataByKind(0);
        // Adding 500 would give 1000000300, so a granted claim has to stop at 999999999.
        s.rs_Gold = 999999800;
    });
    ASSERT_NE(screen, nullptr);
    static constexpr int32_t kTwo[] = {5, 6};
    const std::array<rules::Entry, 1> list{{{"player-42", {{1, 0, 6}, 500, 0, false, false, 0, kTwo}}}};
    screen->checkBugRewardIn("player-42", list);
    RewardBoxSprite* box = screen->rewardBoxArr.front();
    ASSERT_NE(box, nullptr);
    // Claimed directly instead of by a tap, so that the refusal shows in the return value.
    EXPECT_FALSE(box->getReward());
    EXPECT_EQ(screen->rs_Gold, 999999800);
    EXPECT_EQ(screen->compensationVer[2], 5);
    EXPECT_EQ(screen->rewardBoxArr.size(), 1u);

    const std::array<rules::Entry, 1> goldOnly{{{"player-42", {{1, 0, 6}, 500, 0, false, false, 0, {}}}}};
    // The refused box has to leave both the scene and the array, because a check adds no box while
    // one is waiting.
    screen->rewardBoxArr.front()->removeFromParent();
    screen->rewardBoxArr.clear();
    screen->checkBugRewardIn("player-42", goldOnly);
    ASSERT_FALSE(screen->rewardBoxArr.empty());
    EXPECT_TRUE(screen->rewardBoxArr.front()->getReward());
    EXPECT_EQ(screen->rs_Gold, 999999999);
}

// The host's answer to the query the screen makes at its creation reaches the check.
TEST_F(CompensationTest, TheScreenAsksTheHostAndChecksItsAnswer) {
    // The entry points and the scripted reply must be in place before the screen opens, since it
    // sends its query while being created.
    installUnitsEntryPoints();
    scripted.bugRewardReply = "player-42";
    BattleReadyLayer* screen = owedScreen();
    ASSERT_NE(screen, nullptr);
    frames(2);
    EXPECT_GE(hostCalls("askBugReward"), 1u);
    EXPECT_EQ(screen->userID, "player-42");
    // The id was accepted and stored, but the check ran against the empty built-in list.
    EXPECT_TRUE(screen->rewardBoxArr.empty());  // this build owes no one
}

}  // namespace

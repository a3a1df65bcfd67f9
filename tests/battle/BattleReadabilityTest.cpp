// The lane battle in progress, the versus battle and its result, and the game-over screen, seen through their stand-ins in each
// language and at two screen sizes, by the same check as the title, menu and campaign screens.
#include <functional>
#include <string>
#include <vector>

#include "actors/UnitSprite.h"
#include "battle/hud/StageScoreUI.h"
#include "battle/result/GameOverScene.h"
#include "state/records/PlayerState.h"
#include "state/save/SaveStore.h"
#include "tests/battle/lane/LaneFixture.h"
#include "tests/state/screens/Readability.h"

namespace {

using namespace readability;

class BattleReadabilityTest : public LaneFixture {
protected:
    // Starts a stage of the size with a stored game in the language, changed by `change`,
    // brings the screen up and answers the frame after it.
    std::vector<std::string> check(const char* name, const std::function<void(PlayerState&)>& change,
                                   const std::function<void()>& open) {
        return faultsAcross(name, [&](eng::Size size, int32_t lang) -> const std::vector<Record>& {
            start(size);
            eng::SettingsStore::instance().resetInMemory();
            PlayerState state;
            state.resetToFresh(false);
            state.curBtType = 1;
            state.languageType = lang;
            if (change) change(state);
            SaveStore::saveGameData(state);
            open();
            return backend.renderer().lastFrame();
        });
    }
    // A battle under way: started, its ports up, units of both sides meeting in three rows and
    // BP to spend.
    BattleLayer* battleUnderWay(Lane lane) {
        BattleLayer* battle = openLane(lane);
        if (!battle) {
            ADD_FAILURE() << "no battle";
            return nullptr;
        }
        seconds(8);
        EXPECT_TRUE(battle->isBattleStarted);
        const UnitKind kinds[] = {UnitKind::Soldier, UnitKind::Skeleton, UnitKind::Golem};
        for (int32_t row = 1; row < 4; ++row) {
            for (bool isParty : {true, false}) {
                UnitSprite* unit = UnitSprite::create(false, nullptr, 1, battle->getLanguageType(), BtType::Lane, battle, 0,
                                                      kinds[row - 1], 0, 0, isParty, false, false);
                if (unit) battle->engageUnit(unit, isParty ? 1 : 7, row, true);
            }
        }
        battle->rs_BP = 120;
        seconds(2);
        return battle;
    }
    // The battle paused: the paused picture and the exit button over the dimmed field.
    void pausedBattle() {
        BattleLayer* battle = battleUnderWay({});
        ASSERT_NE(battle, nullptr);
        battle->playPause(nullptr);
        frames(1);
    }
    // Stage 0-1 at its third progress, whose mission (keep every magic port) is told in a
    // window before the battle starts.
    void missionWindow() {
        BattleLayer* battle = openLane();
        ASSERT_NE(battle, nullptr);
        seconds(1);
        EXPECT_NE(battle->misWindowLayer, nullptr);
    }
    // A versus battle after the ready handshake: the peer's units in three rows facing the
    // player's, both scores on the panel.
    BattleLayer* versusUnderWay() {
        BattleLayer* battle = openLane({true, false, false});
        if (!battle || !battle->stageScoreUI) {
            ADD_FAILURE() << "no versus battle";
            return nullptr;
        }
        battle->isReady_Both = true;
        battle->startReadyEnd();
        seconds(BattleBaseLayer::kReadySeconds + 1.0f);
        const UnitKind kinds[] = {UnitKind::Soldier, UnitKind::Fox, UnitKind::Farmer};
        for (int32_t row = 1; row < 4; ++row) {
            const UnitKind kind = kinds[row - 1];
            UnitSprite* mine = UnitSprite::create(false, nullptr, 1, battle->getLanguageType(), BtType::Lane, battle, 0,
                                                  kind, 0, 0, true, false, false);
            if (mine) battle->engageUnit(mine, 1, row, true);
            battle->engageRivalUnit({100 + row, toInt(kind), 7, row, 300, 20, 300, 20, 40, 10, 5, {}});
        }
        battle->stageScoreUI->addScoreToMe(1250, 980);
        battle->rs_BP = 120;
        seconds(2);
        return battle;
    }
    // The versus result: its banner over the stopped field, or later the next button once
    // the ports are paid back and the reward is told.
    void versusResult(VsResultType result, bool untilNextButton) {
        BattleLayer* battle = versusUnderWay();
        ASSERT_NE(battle, nullptr);
        battle->judgeResult_VSMode(result);
        seconds(1);
        for (int32_t s = 0; untilNextButton && !battle->menuGoNext && s < 30; ++s) seconds(1);
        if (untilNextButton) {
            ASSERT_NE(battle->menuGoNext, nullptr);
            seconds(1);
        }
    }
    void gameOver(bool isInfinite) {
        director()->replaceScene(GameOverScene::create(isInfinite));
        seconds(4);  // the title in, the menu button out
    }
};

TEST_F(BattleReadabilityTest, BattleAndGameOverScreensReadThroughTheirStandIns) {
    const auto records = [](PlayerState& s) {
        s.bestRecord_Infinite = 3725;
        s.lastRecord_Infinite = 3725;
    };
    const auto thirdTryOfStage0_1 = [](PlayerState& s) {
        s.curStageNo = 1;
        s.myStageArray_A_MEM.at(1)->prog = 3;
    };
    const struct {
        const char* name;
        std::function<void(PlayerState&)> change;
        std::function<void()> open;
    } screens[] = {
        {"campaign battle", {}, [this] { battleUnderWay({}); }},
        {"paused battle", {}, [this] { pausedBattle(); }},
        {"mission window", thirdTryOfStage0_1, [this] { missionWindow(); }},
        {"infinite battle", {}, [this] { battleUnderWay({false, false, true}); }},
        {"final-wave warning", {},
         [this] {
             if (BattleLayer* battle = battleUnderWay({})) {
                 battle->viewWaveTime();
                 seconds(2.5f);  // risen and fully shown, before it blinks
             }
         }},
        {"versus battle", {}, [this] { versusUnderWay(); }},
        {"versus won", {}, [this] { versusResult(VsResultType::Win, false); }},
        {"versus lost", {}, [this] { versusResult(VsResultType::Lose, false); }},
        {"versus drawn", {}, [this] { versusResult(VsResultType::Draw, false); }},
        {"versus next button", {}, [this] { versusResult(VsResultType::Win, true); }},
        {"game over", {}, [this] { gameOver(false); }},
        {"infinite game over", records, [this] { gameOver(true); }},
    };
    std::vector<std::string> faults;
    for (const auto& screen : screens) {
        for (const std::string& fault : check(screen.name, screen.change, screen.open)) faults.push_back(fault);
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// The infinite run's record window names its two rows: "Best" beside the best time's digits and
// "Last" beside the last run's, each level with its own row, on the left of the digits.
TEST_F(BattleReadabilityTest, InfiniteGameOverNamesTheBestAndTheLastTime) {
    for (const eng::Size size : {eng::Size(1920, 1080), eng::Size(1280, 720)}) {
        SCOPED_TRACE(size.width);
        start(size);
        eng::SettingsStore::instance().resetInMemory();
        PlayerState state;
        state.resetToFresh(false);
        state.curBtType = 1;
        state.bestRecord_Infinite = 3725;  // 1 02 05
        state.lastRecord_Infinite = 39;    // 0 00 39
        SaveStore::saveGameData(state);
        gameOver(true);
        const Record* best = nullptr;
        const Record* last = nullptr;
        std::vector<Rect> bestDigits, lastDigits;
        for (const Record& r : backend.renderer().lastFrame()) {
            if (r.kind != "text") continue;
            if (r.text == "Best") best = &r;
            if (r.text == "Last") last = &r;
            if (r.text == "02" || r.text == "05") bestDigits.push_back(inkOf(r));
            if (r.text == "39") lastDigits.push_back(inkOf(r));
        }
        ASSERT_TRUE(best && last);
        ASSERT_EQ(bestDigits.size(), 2u);
        ASSERT_EQ(lastDigits.size(), 1u);
        for (const auto& [label, digits] : {std::pair{best, bestDigits[0]}, std::pair{last, lastDigits[0]}}) {
            const Rect ink = inkOf(*label);
            SCOPED_TRACE(label->text);
            EXPECT_GT(ink.getMidY(), digits.getMinY());
            EXPECT_LT(ink.getMidY(), digits.getMaxY());
            EXPECT_LT(ink.getMaxX(), digits.getMinX());
        }
    }
}

}  // namespace

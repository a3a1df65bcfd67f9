#include <gtest/gtest.h>

#include "actors/ActorsServices.h"
#include "actors/versus/VsMsg.h"
#include "battle/BattleRegistration.h"
#include "battle/hud/StageScoreUI.h"
#include "battle/hud/StageTimerUI.h"
#include "battle/lane/BattleLayer.h"
#include "campaign/CampaignRegistration.h"
#include "engine/Random.h"
#include "host/NativeEntryPoints.h"
#include "state/services/StateRegistration.h"
#include "tests/state/screens/MenuFixture.h"
#include "units/UnitsRegistration.h"
#include "units/screens/BattleReadyLayer.h"

namespace {

// The versus battle-ready screen with the game's own registrations and entry points over a
// scripted host: match making, the start, and the peer's messages arriving as the host
// delivers them.
class VersusLinkTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        SceneRegistry::reset();
        registerStateScenes();
        registerActorsServices();
        registerCampaignScenes();
        registerUnitsScenes();
        installUnitsEntryPoints();
        registerBattleScenes();
        storeSave([](PlayerState& s) {
            s.curBtType = 1;
            for (int32_t slot = 0; slot < 2; ++slot) {
                s.myCardArray_MEM.at(static_cast<std::size_t>(slot))->is_Formed = 1;
                s.myCardArray_MEM.at(static_cast<std::size_t>(slot))->idxFormed = slot;
            }
        });
        scripted.matchAnswer = host::ScriptedHost::MatchAnswer::Silent;
    }
    BattleReadyLayer* openVersus() {
        finishTransition();
        director()->replaceScene(BattleReadyLayer::createScene(true, false));
        frames(1);
        return running<BattleReadyLayer>();
    }
    // Presses the VS button and lets the checks run.
    void pressVs(BattleReadyLayer* ready) {
        tapAt(ready->vsBtn->getPosition());
        frames(30);
    }
    // The peer's message, as the host delivers it.
    void fromPeer(const vs_msg::VsMsg& msg) {
        const vs_msg::Bytes bytes = *vs_msg::encode(msg);
        host::toCppSendMsgRealtime(bytes.data(), bytes.size());
        frames(1);
    }
    static vs_msg::VsMsg msg(NetMsgType type, int32_t value = 0) {
        vs_msg::VsMsg m;
        m.type = type;
        m.value = value;
        return m;
    }
    BattleLayer* battleAfterStart() {
        frames(40);  // the 0.56 s fade-out
        finishTransition();
        return running<BattleLayer>();
    }
};

TEST_F(VersusLinkTest, TheVsButtonChecksWifiSignInAndTheStoreVersion) {
    struct Case {
        bool wifi, signedIn;
        const char* version;
        bool missingVersionMethod;
        bool opensMatchMaker;
    };
    const Case cases[] = {
        {false, true, "1.0.6", false, false}, {true, false, "1.0.6", false, false},
        {true, true, "1.0.7", false, false},  {true, true, "1.1", false, false},
        {true, true, "1.0.6", false, true},   {true, true, "1", false, true},
        {true, true, "junk", false, true},    {true, true, "9.9", true, true},
    };
    for (const Case& c : cases) {
        scripted.wifi = c.wifi;
        scripted.loggedIn = c.signedIn;
        scripted.versionOnStore = c.version;
        scripted.missingMethods.clear();
        if (c.missingVersionMethod) scripted.missingMethods.insert("getVersionOnStore");
        BattleReadyLayer* ready = openVersus();
        ASSERT_NE(ready, nullptr);
        scripted.clearCalls();
        pressVs(ready);
        EXPECT_EQ(hostCalls("showMatchMaker"), c.opensMatchMaker ? 1u : 0u) << c.wifi << c.signedIn << c.version;
    }
    // Without a formation the button is dimmed and does nothing.
    storeSave([](PlayerState& s) { s.curBtType = 1; });
    BattleReadyLayer* empty = openVersus();
    scripted.clearCalls();
    pressVs(empty);
    EXPECT_EQ(hostCalls("isConnectedToWifi"), 0u);
}

TEST_F(VersusLinkTest, NoMatchStartsTheDummyBattleWhichSendsNothing) {
    scripted.matchAnswer = host::ScriptedHost::MatchAnswer::NoMatch;
    BattleReadyLayer* ready = openVersus();
    ASSERT_NE(ready, nullptr);
    pressVs(ready);
    EXPECT_EQ(hostCalls("toJavaDisconnectCurGameRoom"), 1u);
    BattleLayer* battle = battleAfterStart();
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->isDummyVS);
    EXPECT_TRUE(ready->isDummyVSBattle);
    EXPECT_EQ(ready->curVersusBattle, static_cast<FieldVersus*>(battle));
    EXPECT_EQ(battle->rivalSummonIconArray.size(), BattleBaseLayer::kDeckSize);
    // The first ready message completes the handshake at once; nothing reaches the host.
    frames(70);
    EXPECT_TRUE(battle->isReady_Both);
    EXPECT_EQ(hostCalls("toJavaSendMsgRealtime"), 0u);
    // A late dummy start or a hello during the battle starts nothing more.
    host::natRunDummyVsBattle();
    frames(60);
    EXPECT_EQ(running<BattleLayer>(), battle);
}

TEST_F(VersusLinkTest, APeersHelloStartsTheBattleOnceAndItsMessagesReachIt) {
    scripted.matchAnswer = host::ScriptedHost::MatchAnswer::Match;
    BattleReadyLayer* ready = openVersus();
    ASSERT_NE(ready, nullptr);
    ready->vs_Region = 1;
    ready->vs_ZoneNum = 2;
    pressVs(ready);
    EXPECT_TRUE(ready->isVSMatched);
    EXPECT_EQ(hostCalls("toJavaSendMsgRealtime"), 1u);  // our hello
    // A dummy start after the match does nothing.
    host::natRunDummyVsBattle();
    frames(1);
    EXPECT_FALSE(ready->isChangingScene());

    vs_msg::VsMsg hello = msg(NetMsgType::K_NETMSG_STAGEINFO);
    hello.stage = vs_msg::StageBlock{0, 7, {5, 40, 30, 2}};
    fromPeer(hello);
    fromPeer(hello);  // a second hello during the change starts nothing more
    EXPECT_EQ(ready->vs_Region, 0);
    EXPECT_EQ(ready->vs_ZoneNum, 2);
    EXPECT_EQ(ready->getRivalVsRecord(), (vs_msg::VsRecord{5, 40, 30, 2}));
    BattleLayer* battle = battleAfterStart();
    ASSERT_NE(battle, nullptr);
    EXPECT_FALSE(battle->isDummyVS);

    // The handshake: the peer's ready is answered, its acknowledgement completes ours.
    scripted.clearCalls();
    fromPeer(msg(NetMsgType::K_NETMSG_READY));
    EXPECT_TRUE(battle->isReady_Rival);
    EXPECT_GE(hostCalls("toJavaSendMsgRealtime"), 1u);  // the acknowledgement (and maybe our ready)
    frames(70);  // our ready goes out
    fromPeer(msg(NetMsgType::K_NETMSG_READYACK));
    frames(1);
    EXPECT_TRUE(battle->isReady_Both);
    frames(static_cast<int>(BattleBaseLayer::kReadySeconds * 60) + 10);
    ASSERT_TRUE(battle->isBattleStarted);

    // A placed unit of the peer, column 2 on its side, stands on column 6 here with its id.
    vs_msg::VsMsg summon = msg(NetMsgType::K_NETMSG_SUMMON);
    summon.unit = vs_msg::UnitBlock{9001, 3, 2, 1, 300, 20, 300, 20, 40, 10, 5, {}};
    const std::size_t rivals = battle->enemyUnitArray.size();
    fromPeer(summon);
    ASSERT_EQ(battle->enemyUnitArray.size(), rivals + 1);
    EXPECT_EQ(battle->enemyUnitArray.back()->theID, 9001);
    EXPECT_EQ(battle->enemyUnitArray.back()->curTile->pX, 6);
    EXPECT_EQ(battle->enemyUnitArray.back()->curTile->pY, 1);
    EXPECT_EQ(battle->stageScoreUI->score_Rival, 30);
    fromPeer(msg(NetMsgType::K_NETMSG_SCORE, 150));
    EXPECT_EQ(battle->stageScoreUI->score_Mine, 150);

    // The peer's wall falls: the player wins; later messages change nothing.
    fromPeer(msg(NetMsgType::K_NETMSG_WALLDOWN));
    EXPECT_EQ(battle->vsResult, VsResultType::Win);
    EXPECT_EQ(ready->curVersusBattle, nullptr);
    fromPeer(summon);
    EXPECT_EQ(battle->enemyUnitArray.size(), rivals + 1);
}

// Random and mutated messages into a running battle: each one the decoder refuses leaves the
// battle and the screen as they were.
TEST_F(VersusLinkTest, RefusedMessagesChangeNothing) {
    scripted.matchAnswer = host::ScriptedHost::MatchAnswer::NoMatch;
    BattleReadyLayer* ready = openVersus();
    ASSERT_NE(ready, nullptr);
    pressVs(ready);
    BattleLayer* battle = battleAfterStart();
    ASSERT_NE(battle, nullptr);
    frames(static_cast<int>(BattleBaseLayer::kReadySeconds * 60) + 80);
    ASSERT_TRUE(battle->isBattleStarted);
    ready->isDummyVSBattle = 0;  // a connected peer, so nothing is ignored for being late
    battle->isDummyVS = false;
    battle->tick_AIAct = 1 << 30;  // the AI stays still

    const auto snapshot = [&] {
        return std::vector<int64_t>{static_cast<int64_t>(battle->enemyUnitArray.size()),
                                    static_cast<int64_t>(battle->myUnitArray.size()),
                                    static_cast<int64_t>(battle->dropItemArray.size()),
                                    static_cast<int64_t>(battle->rivalMagicPortArray.size()),
                                    battle->stageScoreUI->score_Mine,
                                    battle->stageScoreUI->score_Rival,
                                    battle->stageTimerUI->leftSec,
                                    battle->isReady_Rival,
                                    battle->isBattleEnded,
                                    static_cast<int64_t>(battle->vsResult),
                                    ready->vs_Region,
                                    ready->vs_ZoneNum,
                                    ready->rivalFaceKind,
                                    ready->isChangingScene()};
    };
    eng::Random& random = eng::Random::instance();
    random.seed(7);
    vs_msg::VsMsg seed = msg(NetMsgType::K_NETMSG_SUMMON);
    seed.unit = vs_msg::UnitBlock{1, 3, 2, 1, 300, 20, 300, 20, 40, 10, 5, {}};
    const vs_msg::Bytes base = *vs_msg::encode(seed);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        vs_msg::Bytes b = base;
        for (int k = 0; k < 3; ++k) b[random.arc4random() % 60] = static_cast<uint8_t>(random.arc4random());
        if (vs_msg::decode(b)) continue;
        ++refused;
        const std::vector<int64_t> before = snapshot();
        ready->receivePeerMsg(b);
        ASSERT_EQ(snapshot(), before) << round;
    }
    EXPECT_GT(refused, 1000);
    // A byte array of another length is refused too.
    const std::vector<int64_t> before = snapshot();
    const std::vector<uint8_t> shortOne(base.begin(), base.begin() + 120);
    host::toCppSendMsgRealtime(shortOne.data(), shortOne.size());
    frames(1);
    EXPECT_EQ(snapshot()[0], before[0]);
}

}  // namespace

/*
 * Drives a field battle through its opening and its frame loop: the ready banner, the versus
 * handshake, the touches it accepts and the removal of spent projectiles. Each test opens a
 * battle, moves time on with frames() or seconds(), and reads flags, opacities and sent messages
 * back. startReadyEnd() is the gate between the two halves: until it is called, ownSteps, the
 * count of the battle's own frame steps, stays at 0. Projectiles share that frame loop, since
 * taking one off the field costs the battle its step.
 */
#include "engine/Sprite.h"
#include "engine/input/Touch.h"
#include "tests/battle/BattleFixture.h"

namespace {

using ReadyAndFrameTest = BattleFixture;

// Returns null while no banner picture is up, which the handshake test uses as its sign that the
// ready sequence has not begun.
eng::Sprite* readyPicture(const FieldBattle* battle) {
    for (eng::Node* node : childrenAtZ(battle, BaseLayer::kZBanner)) {
        // Other nodes may share the banner depth, so the cast skips whatever is not a sprite and
        // the texture check skips sprites without a picture.
        if (auto* picture = dynamic_cast<eng::Sprite*>(node); picture && picture->getTexture()) return picture;
    }
    return nullptr;
}

// Dim at once, "ready" from 1 s to 3.5 s, the "wait" skeleton from 4 s; the start clears the dim.
TEST_F(ReadyAndFrameTest, ReadyBannerRunsItsSequenceAndTheStartClearsTheDim) {
    FieldBattle* battle = openBattle();
    battle->readyFadeBox();
    EXPECT_EQ(battle->getFadeOverlay()->getOpacity(), BattleBaseLayer::kDimOpacity);
    battle->startReady();
    eng::Sprite* ready = readyPicture(battle);
    ASSERT_NE(ready, nullptr);
    EXPECT_TRUE(requested("UI/BattleUI/msg_ready.png"));
    EXPECT_EQ(ready->getPosition(), eng::Vec2(960, 540));
    EXPECT_EQ(ready->getOpacity(), 0);
    auto waitShown = [] {
        return eng::ResourceRegistry::getInstance().wasAnimationRequested("wait", "ObbImg2/UISpn/uisp_06_battle.json");
    };
    seconds(1.0f);
    EXPECT_EQ(ready->getOpacity(), 0);
    seconds(1.0f);
    EXPECT_EQ(ready->getOpacity(), 255);
    seconds(0.5f);
    EXPECT_EQ(ready->getOpacity(), 255);
    seconds(1.0f);
    EXPECT_EQ(ready->getOpacity(), 0);
    // The waits so far add up to 3.5 s. This one reaches 3.95 s, just short of the skeleton's 4 s,
    // and the next 0.1 s crosses it.
    seconds(0.45f);
    EXPECT_FALSE(waitShown());
    seconds(0.1f);
    EXPECT_TRUE(waitShown());
    // The end of the banner sequence does not start the battle by itself; the flag changes only
    // with the call below.
    EXPECT_FALSE(battle->isBattleStarted);
    battle->startReadyEnd();
    EXPECT_TRUE(battle->isBattleStarted);
    seconds(0.3f);
    EXPECT_EQ(battle->getFadeOverlay()->getOpacity(), 0);
}

// Until the rival acknowledges, the ready message goes out on the 61st frame and every 61
// frames; the banner starts only when both sides are ready and acknowledged.
TEST_F(ReadyAndFrameTest, VersusHandshakeResendsUntilAcknowledged) {
    FakeReadyScreen ready;
    FieldBattle* battle = openBattle({.vs = true, .link = &ready});
    // Opening the battle may already have run some frames, so the wait is measured from the
    // counter: with 1 counted, 59 more frames stay silent and the next is the 61st.
    const int before = battle->cnt_ReadyFrame;
    frames(static_cast<unsigned>(61 - before - 1));
    EXPECT_EQ(ready.count(NetMsgType::K_NETMSG_READY), 0u);
    frames(1);
    EXPECT_EQ(ready.count(NetMsgType::K_NETMSG_READY), 1u);
    frames(61 * 3);
    EXPECT_EQ(ready.count(NetMsgType::K_NETMSG_READY), 4u);

    battle->isReady_Ack = true;
    battle->isReady_Me = true;
    // 200 frames would hold three more periods of 61, so the unchanged count shows that the
    // acknowledgement stopped the resending. The banner still waits, because the rival is not
    // ready.
    frames(200);
    EXPECT_EQ(ready.count(NetMsgType::K_NETMSG_READY), 4u);
    EXPECT_FALSE(battle->isReady_Both);
    EXPECT_EQ(readyPicture(battle), nullptr);
    battle->isReady_Rival = true;
    frames(1);
    EXPECT_TRUE(battle->isReady_Both);
    EXPECT_NE(readyPicture(battle), nullptr);
    EXPECT_EQ(battle->ownSteps, 0);  // nothing of the battle runs before its start
    EXPECT_EQ(ready.sent.size(), 4u);
}

TEST_F(ReadyAndFrameTest, TouchesOnlyBetweenTheStartAndTheEnd) {
    struct Case {
        const char* what;
        std::function<void(FieldBattle*)> make;
        bool taken;
    };
    // Apart from the first two, each case starts the battle and then sets a single condition, so a
    // refused touch can be put down to that condition.
    const Case cases[] = {
        {"running", [](FieldBattle* b) { b->startReadyEnd(); }, true},
        {"before the start", [](FieldBattle*) {}, false},
        {"the wall fell", [](FieldBattle* b) { b->startReadyEnd(); b->isGameOver = true; }, false},
        {"the battle ended", [](FieldBattle* b) { b->startReadyEnd(); b->isBattleEnded = true; }, false},
        {"shadow screen", [](FieldBattle* b) { b->startReadyEnd(); b->shadowScreen_On(); }, false},
        {"paused", [this](FieldBattle* b) { b->startReadyEnd(); director()->pause(); }, false},
    };
    for (const Case& c : cases) {
        FieldBattle* battle = openBattle();
        c.make(battle);
        eng::Touch touch(1, {500, 500});
        EXPECT_EQ(battle->onTouchBegan(&touch, nullptr), c.taken) << c.what;
        // The pause belongs to the director, not to the battle, and would carry over into whatever
        // runs next.
        director()->resume();
    }
}

TEST_F(ReadyAndFrameTest, TheBaseFrameStepLetsTheBattleRunOnlyAfterItsStart) {
    FieldBattle* battle = openBattle();
    frames(10);
    EXPECT_EQ(battle->ownSteps, 0);
    battle->startReadyEnd();
    frames(10);
    EXPECT_EQ(battle->ownSteps, 10);
}

// Two projectiles spent in one frame leave in two frames, and in each the battle's own step waits.
TEST_F(ReadyAndFrameTest, OneSpentProjectileLeavesPerFrame) {
    FieldBattle* battle = startedBattle();
    TileSprite* tile = battle->returnTileWith_pXpY(0, 2);
    std::vector<BulletSprite*> shots;
    for (int i = 0; i < 3; ++i) {
        BulletSprite* shot = BulletSprite::create(battle, BulletKind::Arrow, UnitTier::Normal, 10, true, tile,
                                                  tile->getPosition(), 0, 6);
        ASSERT_NE(shot, nullptr);
        ASSERT_TRUE(battle->addBullet(shot));
        EXPECT_EQ(shot->getParent(), battle);
        EXPECT_EQ(shot->getLocalZOrder(), grid_rules::fieldBandZ(shot->getPositionY(), 1.0f));
        shots.push_back(shot);
    }
    // One undisturbed frame comes first, so that the step count taken below belongs to a battle
    // that is already running.
    frames(1);
    const int steps = battle->ownSteps;
    // The first and the last are spent, so the survivor sits between them and must come through
    // both removals.
    shots[0]->is_Dead = true;
    shots[2]->is_Dead = true;
    frames(1);
    EXPECT_EQ(battle->bulletArray.size(), 2u);
    EXPECT_FALSE(battle->bulletArray.contains(shots[0]));
    frames(1);
    EXPECT_EQ(battle->bulletArray.size(), 1u);
    EXPECT_EQ(battle->bulletArray.front(), shots[1]);
    EXPECT_EQ(battle->ownSteps, steps);
    // With nothing left to remove, the battle's own step runs again.
    frames(1);
    EXPECT_EQ(battle->ownSteps, steps + 1);
}

TEST_F(ReadyAndFrameTest, AFullSkyRefusesTheNextProjectile) {
    FieldBattle* battle = startedBattle();
    TileSprite* tile = battle->returnTileWith_pXpY(0, 2);
    auto shot = [&] {
        return BulletSprite::create(battle, BulletKind::Arrow, UnitTier::Normal, 10, true, tile, tile->getPosition(), 0, 6);
    };
    // The list takes exactly kMaxBullets projectiles; the one after that is refused and the size
    // stays as it was.
    for (std::size_t i = 0; i < FieldShots::kMaxBullets; ++i) ASSERT_TRUE(battle->addBullet(shot()));
    EXPECT_FALSE(battle->addBullet(shot()));
    EXPECT_FALSE(battle->addBullet(nullptr));
    EXPECT_EQ(battle->bulletArray.size(), FieldShots::kMaxBullets);
}

}  // namespace

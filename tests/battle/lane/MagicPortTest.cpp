#include <gtest/gtest.h>

#include <vector>

#include "engine/RefPtr.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/battle/lane/EndFixture.h"

namespace {

class MagicPortTest : public EndFixture {
protected:
    // The five ports (and in versus the rival's), built as the start of the battle builds them.
    BattleLayer* withPorts(Lane lane = {}) {
        BattleLayer* battle = fieldLane(lane);
        battle->addMagicPort();
        seconds(1.3f);
        return battle;
    }
    static UnitSprite* portOfRow(const eng::RefVector<UnitSprite>& ports, int32_t row) {
        for (UnitSprite* port : ports) {
            if (port->lineY == row) return port;
        }
        return nullptr;
    }
};

TEST_F(MagicPortTest, PortsAppearRowByRowThreeTenthsOfASecondApart) {
    writeFile("Sound/eff_dung1.mp3", "x");
    BattleLayer* battle = fieldLane();
    battle->addMagicPort();
    const struct {
        float at;  // seconds after the call
        std::size_t ports;
    } timeline[] = {{0.05f, 1}, {0.25f, 1}, {0.35f, 2}, {0.85f, 3}, {0.95f, 4}, {1.15f, 4}, {1.25f, 5}, {2.0f, 5}};
    float now = 0;
    for (const auto& t : timeline) {
        seconds(t.at - now);
        now = t.at;
        EXPECT_EQ(battle->myMagicPortArray.size(), t.ports) << t.at;
    }
    EXPECT_EQ(battle->idxPortRow, 5);
    EXPECT_EQ(played("Sound/eff_dung1.mp3"), 5u);
    EXPECT_TRUE(battle->rivalMagicPortArray.empty());
    const float s = battle->getScreenScale();
    for (int32_t row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        UnitSprite* port = battle->myMagicPortArray.at(static_cast<std::size_t>(row));
        const TileSprite* tile = battle->returnTileWith_pXpY(0, row);
        EXPECT_EQ(port->lineY, row);
        EXPECT_EQ(port->curTile, tile);
        EXPECT_EQ(port->unitKind, static_cast<int32_t>(UnitKind::MagicPort));
        EXPECT_TRUE(port->isParty);
        EXPECT_EQ(port->getPosition(), eng::Vec2(static_cast<float>(static_cast<int>(tile->getPositionX() - 160 * s)),
                                                 static_cast<float>(static_cast<int>(tile->getPositionY() - 40 * s))));
        EXPECT_EQ(port->getParent(), battle);
        EXPECT_EQ(port->getLocalZOrder(), grid_rules::fieldBandZ(port->getPositionY(), s));
        EXPECT_EQ(port->curActState, UnitActState::Ready);
    }
    // Ports stand outside the unit lists, so no unit acts on them or targets them.
    EXPECT_TRUE(battle->myUnitArray.empty());
    EXPECT_TRUE(battle->enemyUnitArray.empty());
    EXPECT_TRUE(requested("Effect/Particle/ptc_build.plist"));
}

TEST_F(MagicPortTest, VersusRivalGetsAPortRightOfColumnEightInEveryRow) {
    BattleLayer* battle = withPorts({.vs = true, .dummy = true});
    ASSERT_EQ(battle->rivalMagicPortArray.size(), 5u);
    ASSERT_EQ(battle->myMagicPortArray.size(), 5u);
    const float s = battle->getScreenScale();
    for (int32_t row = 0; row < 5; ++row) {
        UnitSprite* port = portOfRow(battle->rivalMagicPortArray, row);
        ASSERT_NE(port, nullptr) << row;
        const TileSprite* tile = battle->returnTileWith_pXpY(8, row);
        EXPECT_EQ(port->curTile, tile);
        EXPECT_FALSE(port->isParty);
        EXPECT_EQ(port->getPositionX(), static_cast<float>(static_cast<int>(tile->getPositionX() + 160 * s)));
    }
}

// A port that could not be made leaves its row unguarded; the rows after it get theirs.
TEST_F(MagicPortTest, APortThatCannotBeMadeLeavesItsRowToTheWall) {
    BattleLayer* battle = fieldLane();
    battle->idxPortRow = 2;
    battle->buildUnit = [](auto...) -> UnitSprite* { return nullptr; };
    battle->addMagicPortEach(&battle->idxPortRow);
    EXPECT_EQ(battle->idxPortRow, 3);
    EXPECT_EQ(logLines("2 줄 포트 생성 실패"), 1u);
    battle->buildUnit = &UnitSprite::create;
    battle->addMagicPortEach(&battle->idxPortRow);
    battle->idxPortRow = 5;  // no more ports from the ready sequence
    ASSERT_EQ(battle->myMagicPortArray.size(), 1u);
    EXPECT_EQ(battle->myMagicPortArray.front()->lineY, 3);

    battle->curHP_Wall = 1;
    EXPECT_FALSE(battle->isTry_DestroyMagicPort(true, 2));
    battle->hitWall();
    EXPECT_EQ(battle->curHP_Wall, 0);
    EXPECT_TRUE(battle->isTry_DestroyMagicPort(true, 3));
}

// A row outside the field is refused: the counter only grows, so a second build of the ports
// reaches past row 4 and adds nothing.
TEST_F(MagicPortTest, RowsPastTheFieldGetNoPort) {
    BattleLayer* battle = withPorts();
    ASSERT_EQ(battle->idxPortRow, 5);
    battle->addMagicPort();
    seconds(1.3f);
    EXPECT_EQ(battle->idxPortRow, 10);
    EXPECT_EQ(battle->myMagicPortArray.size(), 5u);
    EXPECT_EQ(logLines("포트 줄 범위 에러 : 9"), 1u);
}

TEST_F(MagicPortTest, ASpentPortKillsEveryoneOnItsEdgeTileFiresItsBoltAndFallsASecondLater) {
    BattleLayer* battle = withPorts();
    UnitSprite* first = unitOn(battle, false, 0, 2);
    UnitSprite* second = unitOn(battle, false, 0, 2);
    UnitSprite* nextTile = unitOn(battle, false, 1, 2);
    UnitSprite* otherRow = unitOn(battle, false, 0, 3);
    // Held: the frame step may take the fallen port off the field.
    const eng::RefPtr<UnitSprite> port(portOfRow(battle->myMagicPortArray, 2));
    const std::size_t bullets = battle->bulletArray.size();

    EXPECT_TRUE(battle->isTry_DestroyMagicPort(true, 2));
    for (UnitSprite* victim : {first, second}) {
        EXPECT_LE(victim->curHP, 0);
        EXPECT_FALSE(victim->isAbleDamage_Include_Down(false));
    }
    for (UnitSprite* spared : {nextTile, otherRow}) EXPECT_GT(spared->curHP, 0);
    ASSERT_EQ(battle->bulletArray.size(), bullets + 1);
    const BulletSprite* bolt = battle->bulletArray.back();
    EXPECT_EQ(bolt->bulletKind, BulletKind::PortBolt);
    EXPECT_TRUE(bolt->isParty);
    EXPECT_EQ(bolt->getPositionY(), battle->returnTileWith_pXpY(0, 2)->getPositionY());
    EXPECT_EQ(port->curActState, UnitActState::Leaving);
    EXPECT_TRUE(link.sent.empty());  // no peer outside versus

    // Spent once: the row is unguarded from now on.
    EXPECT_FALSE(battle->isTry_DestroyMagicPort(true, 2));
    EXPECT_EQ(battle->bulletArray.size(), bullets + 1);
    seconds(0.9f);
    EXPECT_FALSE(port->is_Died);
    seconds(0.2f);
    // The dead flag is what the frame step reads to remove the port and fail "keep all magic stones".
    EXPECT_TRUE(port->is_Died);
    if (port->skell_Node) {
        EXPECT_EQ(port->skell_Node->getOpacity(), 0);
    }
    for (int32_t row : {0, 1, 3, 4}) EXPECT_EQ(portOfRow(battle->myMagicPortArray, row)->curActState, UnitActState::Ready);
}

// A full sky refuses the next shot but never a spent port's bolt: the list grows past the cap.
TEST_F(MagicPortTest, ASpentPortsBoltFliesOverAFullSky) {
    BattleLayer* battle = withPorts();
    TileSprite* tile = battle->returnTileWith_pXpY(4, 0);
    while (battle->bulletArray.size() < FieldShots::kMaxBullets) {
        ASSERT_TRUE(battle->addBullet(BulletSprite::create(battle, BulletKind::Arrow, UnitTier::Normal, 10, true, tile,
                                                           tile->getPosition(), 0, 6)));
    }
    EXPECT_FALSE(battle->addBullet(
        BulletSprite::create(battle, BulletKind::Arrow, UnitTier::Normal, 10, true, tile, tile->getPosition(), 0, 6)));
    EXPECT_TRUE(battle->isTry_DestroyMagicPort(true, 2));
    ASSERT_EQ(battle->bulletArray.size(), FieldShots::kMaxBullets + 1);
    EXPECT_EQ(battle->bulletArray.back()->bulletKind, BulletKind::PortBolt);
    EXPECT_EQ(battle->bulletArray.back()->getParent(), battle);
}

TEST_F(MagicPortTest, VersusReportsAFallenPortToThePeerButNotOneThePeerReported) {
    BattleLayer* battle = withPorts({.vs = true});
    UnitSprite* mine = portOfRow(battle->myMagicPortArray, 1);
    EXPECT_TRUE(battle->isTry_DestroyMagicPort(true, 1));
    ASSERT_EQ(link.count(NetMsgType::K_NETMSG_PORTDESTROY), 1u);
    const FakeReadyScreen::Sent& sent = link.sent.back();
    EXPECT_TRUE(sent.flag);
    EXPECT_EQ(sent.value, 1000);
    EXPECT_EQ(sent.unit, mine);

    // The peer's message 7 carries its own side; the receiver spends the mirrored port.
    UnitSprite* rival = portOfRow(battle->rivalMagicPortArray, 3);
    EXPECT_TRUE(battle->isTry_DestroyMagicPort_FromPeer(false, 3));
    EXPECT_EQ(rival->curActState, UnitActState::Leaving);
    EXPECT_EQ(link.count(NetMsgType::K_NETMSG_PORTDESTROY), 1u);
    EXPECT_FALSE(battle->isTry_DestroyMagicPort_FromPeer(false, 3));
}

TEST_F(MagicPortTest, ARivalPortKillsThePlayersUnitsOnColumnEightAndShootsLeft) {
    BattleLayer* battle = withPorts({.vs = true, .dummy = true});
    UnitSprite* atEdge = unitOn(battle, true, 8, 4);
    UnitSprite* before = unitOn(battle, true, 7, 4);
    EXPECT_TRUE(battle->isTry_DestroyMagicPort(false, 4));
    EXPECT_LE(atEdge->curHP, 0);
    EXPECT_GT(before->curHP, 0);
    const BulletSprite* bolt = battle->bulletArray.back();
    EXPECT_FALSE(bolt->isParty);
    EXPECT_GT(bolt->getPositionX(), battle->returnTileWith_pXpY(7, 4)->getPositionX());  // from the right edge
    EXPECT_EQ(portOfRow(battle->myMagicPortArray, 4)->curActState, UnitActState::Ready);
}

// Through the units' own edge rule: the first enemy to arrive spends the port, which takes
// every enemy on the edge tile with it; the next one through the empty row breaks the wall.
TEST_F(MagicPortTest, EnemiesReachingTheEdgeSpendThePortThenBreakTheWall) {
    BattleLayer* battle = withPorts();
    battle->curHP_Wall = 1;
    const auto arrive = [](UnitSprite* enemy) {
        enemy->setPosition(enemy->pos_Walk);
        enemy->curActState = UnitActState::Walk;
        enemy->doAction(1.0f / 60, enemy->pos_Walk);
    };
    UnitSprite* first = unitOn(battle, false, 0, 2);
    UnitSprite* beside = unitOn(battle, false, 0, 2);
    arrive(first);
    EXPECT_LE(first->curHP, 0);
    EXPECT_LE(beside->curHP, 0);
    EXPECT_EQ(battle->curHP_Wall, 1);
    seconds(1.1f);
    UnitSprite* late = unitOn(battle, false, 0, 2);
    arrive(late);
    EXPECT_EQ(battle->curHP_Wall, 0);
    EXPECT_GT(late->curHP, 0);
}

// Versus base walls on the edge tiles of both sides, every other free plain row from row 0.
TEST_F(MagicPortTest, VersusBaseWallsTakeEveryOtherFreePlainEdgeTile) {
    using Rows = std::vector<int32_t>;
    const struct {
        const char* what;
        int32_t column, row;  // a tile taken before the walls, or a farm tile when `farm`
        bool farm;
        Rows mine, rival;
    } cases[] = {
        {"all free", -1, -1, false, {0, 2, 4}, {0, 2, 4}},
        {"(0, 1) occupied", 0, 1, false, {0, 2, 4}, {0, 2, 4}},
        {"(0, 0) occupied", 0, 0, false, {1, 3}, {0, 2, 4}},
        {"(8, 2) a farm", 8, 2, true, {0, 2, 4}, {0, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BattleLayer* battle = fieldLane({.vs = true, .dummy = true});
        // Start from bare edges, whatever the set-up has placed.
        for (eng::RefVector<UnitSprite>* side : {&battle->myUnitArray, &battle->enemyUnitArray}) {
            const std::vector<eng::RefPtr<UnitSprite>> units(side->begin(), side->end());
            for (const eng::RefPtr<UnitSprite>& unit : units) {
                unit->dropCurTile();
                side->eraseObject(unit.get());
                battle->missionUnitArray.eraseObject(unit.get());
                unit->removeFromParent();
            }
        }
        if (c.column >= 0) {
            TileSprite* tile = battle->returnTileWith_pXpY(c.column, c.row);
            if (c.farm) {
                tile->kind = TileType::Farm;
            } else {
                tile->isFilled = true;
            }
        }
        battle->addBaseDefUnit_VSBattle();
        const auto wallRows = [](const eng::RefVector<UnitSprite>& side, int32_t column) {
            Rows rows;
            for (const UnitSprite* unit : side) {
                if (unit->unitKind == toInt(UnitKind::Wall) && unit->curTile->pX == column) rows.push_back(unit->lineY);
            }
            return rows;
        };
        EXPECT_EQ(wallRows(battle->myUnitArray, 0), c.mine);
        EXPECT_EQ(wallRows(battle->enemyUnitArray, 8), c.rival);
        EXPECT_EQ(battle->missionUnitArray.size(), c.mine.size() + c.rival.size());
        for (const UnitSprite* wall : battle->missionUnitArray) {
            EXPECT_TRUE(wall->curTile->isFilled);
            EXPECT_EQ(wall->unitLevel, battle->curStageSpr->monLv[0]);
        }
        battle->removeFromParent();
    }
}

TEST_F(MagicPortTest, TheWallLosesOnePointAHitAndNeverGoesBelowZero) {
    BattleLayer* battle = fieldLane();
    battle->curHP_Wall = 2;
    for (int32_t expected : {1, 0, 0}) {
        battle->hitWall();
        EXPECT_EQ(battle->curHP_Wall, expected);
    }
}

}  // namespace

// BattleLayer's edges of the field: the magic ports, their fall, the wall and the versus base walls.
#include <algorithm>
#include <vector>

#include "battle/lane/BattleLayer.h"
#include "battle/lane/PortRules.h"
#include "campaign/StageSprite.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/RefPtr.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

constexpr float kPortInterval = 0.3f;  // between two rows' ports
constexpr float kPortFadeSeconds = 1.0f;
constexpr int32_t kPortBoltRange = 9;
constexpr int32_t kPortMsgValue = 1000;

}  // namespace

// Each row gets an empty carrier sprite whose sequence waits, builds one row's ports and removes
// the carrier. The first fires after no delay, the second after 0.3 s, the third after 0.6 s. The
// row does not come from i: every callback passes the shared idxPortRow, so the counter has to
// stand at 0 when this is called for the rows to come out in order.
void BattleLayer::addMagicPort() {
    for (int i = 0; i < port_rules::kRows; ++i) {
        eng::Sprite* carrier = eng::Sprite::create();
        addChild(carrier);
        carrier->runAction(eng::Sequence::create(eng::DelayTime::create(static_cast<float>(i) * kPortInterval),
                                                 eng::CallFunc::create([this] { addMagicPortEach(&idxPortRow); }),
                                                 eng::RemoveSelf::create(), nullptr));
    }
}

void BattleLayer::addMagicPortEach(int32_t* rowCounter) {
    if (!rowCounter) return;
    const int32_t row = *rowCounter;
    // The counter moves on before the range check, so a call with a bad row still uses up its
    // step.
    ++*rowCounter;
    if (row < 0 || row >= port_rules::kRows) {
        eng::log("BattleLayer::addMagicPortEach - 포트 줄 범위 에러 : %d", row);
        return;
    }
    buildMagicPort(true, row);
    // A versus battle builds both sides' ports of a row in the same step, so one sound covers the
    // pair.
    if (isVSMode) buildMagicPort(false, row);
    playEffectSound("Sound/eff_dung1.mp3");
}

// Own ports stand in column 0, the rival's in the last column. The tile is looked up first because
// a port is positioned from it; a missing tile and a failed build both end in the logged null
// return below.
UnitSprite* BattleLayer::buildMagicPort(bool isParty, int32_t row) {
    TileSprite* tile = returnTileWith_pXpY(isParty ? 0 : grid_rules::kLastColumn, row);
    UnitSprite* port = tile ? buildUnit(false, nullptr, 1, getLanguageType(), BtType::Lane, this, 0,
                                        UnitKind::MagicPort, 0, 0, isParty, false, false)
                            : nullptr;
    if (!port) {
        // The row simply stands without a port: the wall guards it.
        eng::log("BattleLayer::addMagicPortEach - %d 줄 포트 생성 실패 (isParty %d)", row, isParty);
        return nullptr;
    }
    const float s = getScreenScale();
    const eng::Vec2 at = port_rules::portPosition(tile->getPosition(), isParty, s);
    // Ports are not put down through engageUnit, so their cell is written here by hand.
    // spendMagicPorts later finds a port by curTile->pY and passes over one without a tile.
    port->curTile = tile;
    port->setPosition(at);
    port->lineY = row;
    port->viewOff_HPBar();
    (isParty ? myMagicPortArray : rivalMagicPortArray).pushBack(port);
    // The z band is derived from the port's own y, and the puff takes the same value so that it
    // belongs to the same depth as the port.
    const int z = grid_rules::fieldBandZ(at.y, s);
    addChild(port, z);
    addBuildPuff(at, z);
    return port;
}

// The local entry and the peer's entry differ only in the report flag. A port spent on the peer's
// word is not reported back, which keeps one event from bouncing between the two devices.
bool BattleLayer::isTry_DestroyMagicPort(bool isMine, int32_t row) { return spendMagicPorts(isMine, row, true); }

bool BattleLayer::isTry_DestroyMagicPort_FromPeer(bool isMine, int32_t row) {
    return spendMagicPorts(isMine, row, false);
}

// Returns true only when at least one port of the row was spent by this call. portDestroyedByPeer
// relies on that to decide whether points are due.
bool BattleLayer::spendMagicPorts(bool isMine, int32_t row, bool reportToPeer) {
    // A port's kill can change the lists while they are walked.
    const std::vector<eng::RefPtr<UnitSprite>> ports(isMine ? myMagicPortArray.begin() : rivalMagicPortArray.begin(),
                                                     isMine ? myMagicPortArray.end() : rivalMagicPortArray.end());
    bool isSpent = false;
    for (const eng::RefPtr<UnitSprite>& port : ports) {
        // A port already Leaving is still in the list while it fades, so it is passed over here: a
        // second hit on the row within that second spends nothing and returns false.
        if (!port->curTile || port->curTile->pY != row || port->curActState == UnitActState::Leaving) continue;
        isSpent = true;
        spendMagicPort(port.get(), isMine, row, reportToPeer);
    }
    return isSpent;
}

// Strikes the opposing units on the port's edge tile, sends a bolt along the row, reports to the
// peer if asked and starts the fade. isMine picks both ends of this: an own port strikes
// enemyUnitArray at column 0, a rival port strikes myUnitArray at the last column.
void BattleLayer::spendMagicPort(UnitSprite* port, bool isMine, int32_t row, bool reportToPeer) {
    const float s = getScreenScale();
    const int32_t edgeColumn = isMine ? 0 : grid_rules::kLastColumn;
    TileSprite* edge = returnTileWith_pXpY(edgeColumn, row);
    const eng::RefVector<UnitSprite>& victimList = isMine ? enemyUnitArray : myUnitArray;
    // The victims are walked as a copy that holds references, so a unit that leaves the live list
    // while being damaged neither upsets the loop nor is freed under it.
    const std::vector<eng::RefPtr<UnitSprite>> victims(victimList.begin(), victimList.end());
    for (const eng::RefPtr<UnitSprite>& victim : victims) {
        if (!edge || victim->curTile != edge || !victim->isAbleDamage_Include_Down(false)) continue;
        const eng::Vec2 at = victim->getPosition();
        SaveLayer::viewCritical(false, at, 1.0f);
        victim->damageJudge(at, 0, 1.0f, nullptr, port->unitTier, StainBlack, true, DamMotion::Normal);
    }
    // The bolt flies even over a full sky: only shots and splits are capped.
    if (edge) {
        // The bolt takes its x from the port but its y from the edge tile, so it flies at the
        // row's height whatever offset the port was placed with.
        appendBullet(BulletSprite::create(this, BulletKind::PortBolt, UnitTier::Cosmic, 0, isMine, edge,
                                          eng::Vec2(port->getPositionX(), edge->getPositionY()), 0, kPortBoltRange));
    }
    if (isVSMode && batRedLayer && reportToPeer) {
        batRedLayer->sendMsgToVS(NetMsgType::K_NETMSG_PORTDESTROY, isMine, kPortMsgValue, port, nullptr);
    }
    addBuildPuff(port->getPosition() + eng::Vec2(-68 * s, 0), port->getLocalZOrder());
    viewMsgEff("  Destroy!  ", port->getPosition() + eng::Vec2(-120 * s, -120 * s), eng::Vec2(0.5f, 0.5f),
               eng::Color3B(255, 0, 0));

    // Set at once, not after the fade, because this state is what stops spendMagicPorts from
    // spending the same port again.
    port->curActState = UnitActState::Leaving;
    if (port->skell_Node) port->skell_Node->runAction(eng::FadeOut::create(kPortFadeSeconds));
    if (port->shadowSpr) port->shadowSpr->runAction(eng::FadeOut::create(kPortFadeSeconds));
    // Dead after the fade; the frame step then takes an own port off the field.
    port->runAction(eng::Sequence::create(eng::DelayTime::create(kPortFadeSeconds),
                                          eng::CallFunc::create([port] { port->exitFromField(false); }), nullptr));
}

// The wall's points stop at 0: from 1 a hit leaves 0, and a further hit leaves 0 again.
void BattleLayer::hitWall() { curHP_Wall = std::max(0, curHP_Wall - 1); }

void BattleLayer::addBaseDefUnit_VSBattle() {
    // Without a stage the walls are built at level 1.
    const int32_t level = curStageSpr ? curStageSpr->monLv[0] : 1;
    for (const bool isParty : {true, false}) {
        const int32_t column = isParty ? 0 : grid_rules::kLastColumn;
        // The whole edge column is surveyed before any wall goes up, since baseWallRows chooses
        // from all the rows' flags together. A row counts as free when its tile exists, is
        // unfilled and is of the Plain type.
        port_rules::RowFlags isFree{};
        for (int32_t row = 0; row < port_rules::kRows; ++row) {
            const TileSprite* tile = returnTileWith_pXpY(column, row);
            isFree[row] = tile && !tile->isFilled && tile->kind == TileType::Plain;
        }
        const port_rules::RowFlags walls = port_rules::baseWallRows(isFree);
        for (int32_t row = 0; row < port_rules::kRows; ++row) {
            if (walls[row]) addMissionUnit(isParty, static_cast<int32_t>(UnitKind::Wall), level, 0, 0, 0, 0, column, row);
        }
    }
}

void BattleLayer::addBuildPuff(eng::Vec2 at, int z) {
    eng::ParticleSystem* puff = eng::ParticleSystem::create("Effect/Particle/ptc_build.plist");
    if (!puff) return;
    puff->setScale(2 * getScreenScale());
    // The effect takes itself off the layer when it finishes, so no caller has to keep or remove
    // it.
    puff->setAutoRemoveOnFinish(true);
    puff->setPosition(at);
    addChild(puff, z);
}

// Gives a node's position in this layer's coordinates. A direct child already has it, and a node
// without a parent gets its raw position back; anything deeper goes through world space.
eng::Vec2 BattleLayer::positionOnLayer(const eng::Node* node) const {
    const eng::Node* parent = node->getParent();
    if (!parent || parent == this) return node->getPosition();
    return convertToNodeSpace(parent->convertToWorldSpace(node->getPosition()));
}

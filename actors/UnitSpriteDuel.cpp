// A unit on the duel field: its start tile, the glide toward its destination, its countdowns
// and its request for an AI turn.
#include <cmath>

#include "actors/BattleField.h"
#include "actors/UnitDuelRules.h"
#include "actors/UnitSprite.h"
#include "actors/field/FieldDuel.h"
#include "actors/field/FieldTile.h"
#include "app/AppUtils.h"
#include "engine/Random.h"

namespace {

// The avoid point lies this far above home (at a 1920-wide screen).
constexpr float kAvoidHeight = 160.0f;
// The glide covers this share of the way per second (capped at half a frame's way).
constexpr float kGlideRate = 11.8f;
constexpr float kZBase = 1600.0f;

bool isFree(const FieldTile* tile) { return tile && !tile->isFilled; }

}  // namespace

bool UnitSprite::setStartPos() {
    curTile = nullptr;
    FieldTile* tile = findStartTile();
    if (!tile) return false;
    tile->isFilled = true;
    curTile = tile;
    lineY = tile->pY;
    pos_Home = tile->getPosition();
    pos_Dst = pos_Home;
    pos_Avoid = pos_Home + eng::Vec2(0, kAvoidHeight * screenScale);
    dis_MaxAvoid = pos_Home.distance(pos_Avoid);
    setPosition(pos_Home);
    return true;
}

// A side's main unit stands on its tile whether or not it is taken; a summoned unit takes the
// first free of its four tiles, then a free tile of its side's half.
FieldTile* UnitSprite::findStartTile() const {
    if (!battleBaseLayer) return nullptr;
    if (!isHalfAppear) {
        const duel_rules::Cell main = duel_rules::mainTile(isParty);
        return battleBaseLayer->returnTileWith_pXpY(main.column, main.row);
    }
    for (const duel_rules::Cell c : duel_rules::summonTiles(isParty)) {
        FieldTile* tile = battleBaseLayer->returnTileWith_pXpY(c.column, c.row);
        if (isFree(tile)) return tile;
    }
    return freeTileOfHalf();
}

// Random tiles of the half for a bounded number of draws, then the half in order, so a full
// half ends the search instead of looping.
FieldTile* UnitSprite::freeTileOfHalf() const {
    eng::Random& random = eng::Random::instance();
    for (int32_t i = 0; i < duel_rules::kFreeTileDraws; ++i) {
        const float u1 = random.random01();
        const float u2 = random.random01();
        const duel_rules::Cell c = duel_rules::drawnHalfTile(isParty, u1, u2);
        FieldTile* tile = battleBaseLayer->returnTileWith_pXpY(c.column, c.row);
        if (isFree(tile)) return tile;
    }
    for (int32_t i = 0; i < duel_rules::kHalfColumns * duel_rules::kRows; ++i) {
        const duel_rules::Cell c = duel_rules::halfTileAt(isParty, i);
        FieldTile* tile = battleBaseLayer->returnTileWith_pXpY(c.column, c.row);
        if (isFree(tile)) return tile;
    }
    return nullptr;
}

void UnitSprite::doAction_Duel(float dt) {
    if (!doAction_Common()) return;
    glideDuel(dt);
    countDownDuel(dt);
    if (isAttackAnimating) return;
    if (curActState != UnitActState::Ready) return;
    requestTurn();
    if (curMotion != UnitMotion::Wait) run_SpMo_wait();
}

void UnitSprite::glideDuel(float dt) {
    if (!battleBaseLayer || getPosition().distance(pos_Dst) <= screenScale) {
        setPosition(pos_Dst);
        return;
    }
    const eng::Vec2 next = AppUtils::Lerp(getPosition(), pos_Dst, dt * kGlideRate);
    setPosition(next);
    if (std::fabs(next.y - lastZOrderY) > screenScale) {
        setLocalZOrder(static_cast<int>(kZBase - next.y / (4.0f * screenScale)));
        lastZOrderY = next.y;
    }
}

void UnitSprite::countDownDuel(float dt) {
    const float step = dt / (btSpdMulti > 0 ? btSpdMulti : 1.0f);
    for (float* left : {&sec_AvoidLeft, &curCtSkl, &curTurn}) {
        if (*left >= 0) *left -= step;
    }
}

// An idle unit that the player does not command queues for its next AI turn once its
// countdown has run out; the countdown starts again at once with the strikes' extra delay.
void UnitSprite::requestTurn() {
    if (!duelLayer || duelLayer->getMyControlUnit() == this || duelLayer->isInTurnQueue(this) || curTurn >= 0) return;
    randMaxCts();
    curTurn = turnDelayTime + cnt_DuelAtt;
    duelLayer->joinTurnQueue(this);
}

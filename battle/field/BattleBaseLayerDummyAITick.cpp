// BattleBaseLayer's dummy versus AI at play: every 0.04 s it may grab a neutral item, and when
// its wait is over it chooses one icon and one tile (defending the player's front unit,
// producing food or plain summoning) and places the unit as a peer's message would.
#include <algorithm>

#include "actors/versus/VsMsgBlocks.h"
#include "battle/field/BattleBaseLayer.h"
#include "battle/field/DummyAIRules.h"
#include "content/roster/UnitRoster.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

using dummy_ai_rules::isBomber;
using dummy_ai_rules::isProducer;

int32_t kindOf(const SummonIconSprite* icon) { return icon->cardMEM ? icon->cardMEM->unitKind : -1; }

// Neutral food and hearts that have landed.
bool isGrabbable(const ItemSprite* item) {
    const int32_t kind = toInt(item->itemKind);
    return item->ownType == OwnType::Nobody && !item->isDropping && kind >= 1 && kind <= 30;
}

}  // namespace

void BattleBaseLayer::runAI_DummyVS() {
    if (isBattleEnded || !isVSMode || !isDummyVS || !isBattleStarted) return;
    eng::Random& random = eng::Random::instance();
    grabItemForRival(random);

    if (cnt_AITick < tick_AIAct) {
        ++cnt_AITick;
        return;
    }
    if (random.arc4random() % 100 <= 39) {
        tick_AIAct = tick_AIAct + dummy_ai_rules::nextWait(tick_AIBase, random.random01());
        eng::log("인공지능 틱 연장. %d / %d", cnt_AITick, tick_AIAct);
        return;
    }
    cnt_AITick = 0;
    tick_AIAct = dummy_ai_rules::nextWait(tick_AIBase, random.random01());
    eng::log("인공지능 틱 초기화 - 동작 한개 수행. %d / %d", cnt_AITick, tick_AIAct);
    const AIChoice choice = chooseAIPlacement(random);
    if (choice.icon && choice.tile) placeAIUnit(choice.icon, choice.tile->pX, choice.tile->pY);
}

void BattleBaseLayer::grabItemForRival(eng::Random& random) {
    for (std::size_t i = 0; i < dropItemArray.size(); ++i) {
        ItemSprite* item = dropItemArray.at(i);
        if (!isGrabbable(item) || random.random01() * 100 >= 20) continue;
        viewMsg("Rival Gets!", kZScorePopup, item->getPosition(), 1.0f, 0.2f, 0.3f);
        item->ownType = OwnType::Enemy;
        getDropItem(item);
        return;
    }
}

BattleBaseLayer::AIChoice BattleBaseLayer::chooseAIPlacement(eng::Random& random) {
    // The player's front walker and how many rival units stand on its row at or beyond it.
    int32_t fx = 0;
    int32_t fy = 0;
    for (const UnitSprite* unit : myUnitArray) {
        if (unit->isFixed || !unit->curTile || unit->curTile->pX <= fx) continue;
        fx = unit->curTile->pX;
        fy = unit->curTile->pY;
    }
    const auto guards = static_cast<int32_t>(std::count_if(enemyUnitArray.begin(), enemyUnitArray.end(), [&](const UnitSprite* u) {
        return u->curTile && u->curTile->pY == fy && u->curTile->pX >= fx;
    }));
    if (dummy_ai_rules::isDefenceUrgent(guards, fx)) {
        eng::log("BattleLayer::runAI_DummyVS - 방어가 시급하다. 현재 BP : %d", rs_RivalBP);
        return chooseAIDefence(fx, fy);
    }
    eng::log("BattleLayer::runAI_DummyVS - 방어가 그닥 시급하지 않다. 현재 BP: %d - 평균 Cost:%d", rs_RivalBP, avgCost_AI);
    return chooseAIPlain(random);
}

// The first free tile of row fy walking the columns from `from` to `to` that `fits`.
template <class Fits>
TileSprite* BattleBaseLayer::freeTileOnRow(int32_t fy, int32_t from, int32_t to, Fits&& fits) const {
    const int32_t step = from <= to ? 1 : -1;
    for (int32_t c = from; c != to + step; c += step) {
        TileSprite* tile = returnTileWith_pXpY(c, fy);
        if (tile && !tile->isFilled && fits(c)) return tile;
    }
    return nullptr;
}

BattleBaseLayer::AIChoice BattleBaseLayer::chooseAIDefence(int32_t fx, int32_t fy) {
    const auto any = [](int32_t) { return true; };
    // 1. A bomber landing near the front unit.
    for (SummonIconSprite* icon : rivalSummonIconArray) {
        const int32_t kind = kindOf(icon);
        if (!isBomber(kind) || !icon->isAbleSummonBase()) continue;
        const int32_t reach = kind == toInt(UnitKind::LittleBomber) ? 1 : 2;
        eng::log("BattleLayer::runAI_DummyVS - 방어용 소환 가능 상태의 봄버 발견 : %d", kind);
        if (TileSprite* tile = freeTileOnRow(fy, std::max(fx, grid_rules::kVersusFenceColumn), grid_rules::kLastColumn,
                                             [&](int32_t c) { return std::abs(c - fx) <= reach; })) {
            eng::log("BattleLayer::runAI_DummyVS - 방어용 봄버 착지 위치 선정 : %d - %d", tile->pX, tile->pY);
            return {icon, tile};
        }
    }
    // 2. A fixed defender on the rival's half of the row.
    eng::log("BattleLayer::runAI_DummyVS - 방어시급. 봄버로 대응 불가하여 방어형 대응 체크 시작.");
    for (SummonIconSprite* icon : rivalSummonIconArray) {
        const int32_t kind = kindOf(icon);
        if (!icon->isFixed || !icon->isAbleSummonBase() || isProducer(kind) || isBomber(kind)) continue;
        eng::log("BattleLayer::runAI_DummyVS - 소환가능상태의 방어형 유닛 결정 - 종류: %d", kind);
        if (TileSprite* tile = freeTileOnRow(fy, grid_rules::kLastColumn, grid_rules::kRightHalf, any)) return {icon, tile};
    }
    // 3. A walker from the rival's edge of the row.
    eng::log("BattleLayer::runAI_DummyVS - 방어시급. 봄버.방어형 대응 불가하여 공격형 대응 체크 시작.");
    for (SummonIconSprite* icon : rivalSummonIconArray) {
        if (icon->isFixed || !icon->isAbleSummonBase() || kindOf(icon) == toInt(UnitKind::Daikon)) continue;
        eng::log("BattleLayer::runAI_DummyVS - 방어를 공격형으로 대응 - 종류: %d", kindOf(icon));
        return {icon, returnTileWith_pXpY(grid_rules::kLastColumn, fy)};
    }
    // 4. Even a producer blocks the row.
    eng::log("BattleLayer::runAI_DummyVS - 아직도 안되면 생산유닛으로라도 틀어막자");
    for (SummonIconSprite* icon : rivalSummonIconArray) {
        if (!icon->isFixed || !isProducer(kindOf(icon)) || !icon->isAbleSummonBase()) continue;
        if (TileSprite* tile = freeTileOnRow(fy, grid_rules::kLastColumn, grid_rules::kRightHalf, any)) return {icon, tile};
    }
    return {};
}

BattleBaseLayer::AIChoice BattleBaseLayer::chooseAIPlain(eng::Random& random) {
    const auto producers = static_cast<int32_t>(std::count_if(enemyUnitArray.begin(), enemyUnitArray.end(),
                                                              [](const UnitSprite* u) { return isProducer(u->unitKind); }));
    const int32_t keenness = dummy_ai_rules::producerKeenness(producers);
    SummonIconSprite* chosen = nullptr;
    if (rs_RivalBP < avgCost_AI || static_cast<float>(keenness) >= random.random01() * 100) {
        for (SummonIconSprite* icon : rivalSummonIconArray) {
            if (isProducer(kindOf(icon)) && icon->isAbleSummonBase()) {
                eng::log("BattleLayer::runAI_DummyVS - BP가 부족한 편이라 생산유닛 소환");
                chosen = icon;
                break;
            }
        }
    } else {
        for (const std::size_t i : dummy_ai_rules::plainSummonWalk(rivalSummonIconArray.size(), random.random01())) {
            eng::log("BattleLayer::runAI_DummyVS - BP가 넉넉해서 기타 유닛 소환 - 순환 i: %zu", i);
            SummonIconSprite* icon = rivalSummonIconArray.at(i);
            if (isBomber(kindOf(icon)) || isProducer(kindOf(icon))) continue;
            eng::log("BattleLayer::runAI_DummyVS - BP가 넉넉해서 기타 유닛 소환 - 종류: %d", kindOf(icon));
            chosen = icon;
            break;
        }
    }
    if (!chosen) return {};
    if (chosen->isFixed) {
        const AppearType appear = rosterClassData(toUnitKind(kindOf(chosen)), BtType::Lane, getLanguageType()).appearType;
        return {chosen, getTileOfFixed_ByAppearType(appear)};
    }
    const int32_t row = std::min(static_cast<int32_t>(random.random01() * grid_rules::kRows), grid_rules::kRows - 1);
    return {chosen, returnTileWith_pXpY(grid_rules::kLastColumn, row)};
}

// The AI pays the cost, and the icon's summon takes it once more: each placement costs the
// rival twice the icon's cost. The unit reaches the field through the versus decoder.
void BattleBaseLayer::placeAIUnit(SummonIconSprite* icon, int32_t column, int32_t row) {
    if (!icon->isAbleSummonBase() || !batRedLayer) return;
    const int32_t before = rs_RivalBP;
    rs_RivalBP -= icon->cost_BP;
    if (!icon->summonCharacterIn(column, row)) {
        rs_RivalBP = before;  // nothing was placed
        return;
    }
    const int32_t level = icon->cardMEM ? icon->cardMEM->getAvgLv() : 1;
    UnitSprite* unit = UnitSprite::create(true, nullptr, level, getLanguageType(), toBtType(curBtType), nullptr, 0,
                                          toUnitKind(kindOf(icon)), 0, 0, false, false, false);
    if (!unit) return;
    vs_msg::VsMsg msg;
    msg.type = NetMsgType::K_NETMSG_SUMMON;
    msg.unit = vs_msg::unitBlockOf(*unit);
    // The rival's own view of the tile, mirrored back by the decoder.
    msg.unit->pX = grid_rules::kLastColumn - column;
    msg.unit->pY = row;
    if (const std::optional<vs_msg::Bytes> bytes = vs_msg::encode(msg)) batRedLayer->doWorkByRTMMsg(*bytes);
}

// BattleBaseLayer's dummy versus AI: its deck and the rival's made-up record, and its tick,
// which grabs neutral items and now and then places one unit through the versus decoder.
#include <algorithm>

#include "actors/versus/VsMsgBlocks.h"
#include "battle/field/BattleBaseLayer.h"
#include "battle/field/DummyAIRules.h"
#include "content/roster/UnitRoster.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {
// Tries of the deck's random kind draw before the first free kind is taken in order.
constexpr int kDrawTries = 1000;
}  // namespace

// Makes one rival card and its icon. A temporary unit is levelled first and the card then copies
// its values from it, so copyValue has to come after tryLvUP. Null means that the card, the unit
// or the icon could not be made.
SummonIconSprite* BattleBaseLayer::addAISummonIcon(UnitKind kind, int32_t level) {
    CardData_MEM* card = CardData_MEM::create();
    if (!card) return nullptr;
    card->setValueEmpty();
    card->unitKind = toInt(kind);
    UnitSprite* unit = UnitSprite::create(true, card, 1, getLanguageType(), BtType::Lane, nullptr, 0, kind, 0, 0, false,
                                          false, false);
    if (!unit) return nullptr;
    // The casts drop the fraction: level 3 gives 3, 2, 4, 3 and 1.
    unit->tryLvUP(level, static_cast<int32_t>(0.8 * level), static_cast<int32_t>(1.5 * level),
                  static_cast<int32_t>(1.2 * level), static_cast<int32_t>(0.5 * level));
    card->copyValue(unit);
    rivalCardArray.pushBack(card);
    SummonIconSprite* icon = SummonIconSprite::create(card, this, false);
    if (icon) rivalSummonIconArray.pushBack(icon);
    return icon;
}

// Keeps the drawn kinds distinct, both in the random tries and in the ordered fallback. An icon
// without a card matches no kind.
bool BattleBaseLayer::isAlreadyContainAISummonIconArr(UnitKind kind) const {
    return std::any_of(rivalSummonIconArray.begin(), rivalSummonIconArray.end(),
                       [kind](const SummonIconSprite* icon) { return icon->cardMEM && icon->cardMEM->unitKind == toInt(kind); });
}

void BattleBaseLayer::settingDummyVSAI() {
    if (!isVSMode || !isDummyVS) return;
    eng::log("BattleLayer::settingDummyVSAI 호출");
    eng::Random& random = eng::Random::instance();
    cnt_AITick = 0;
    // Gives a base wait between 15 and 35 ticks, which is 0.6 to 1.4 s at 0.04 s a tick. The first
    // action waits for this base, and later waits are derived from it.
    tick_AIBase = static_cast<int32_t>(random.randomMinus1To1() * 10 + 25);
    tick_AIAct = tick_AIBase;

    int64_t levelSum = 0;
    // An icon without a card adds 0 but still counts in the divisor: levels 4, 5 and 6 plus one
    // such icon give 15 / 4 = 3. An empty deck takes 1 as its mean, which avoids dividing by zero.
    for (const SummonIconSprite* icon : mySummonIconArray) levelSum += icon->cardMEM ? icon->cardMEM->getAvgLv() : 0;
    const std::size_t icons = mySummonIconArray.size();
    const auto mean = icons ? static_cast<int32_t>(levelSum / static_cast<int64_t>(icons)) : 1;
    // Drawn in its own statement, since C++ leaves the order in which arguments are evaluated open
    // and two draws inside the call could swap.
    const float r1 = random.random01();
    const int32_t level = dummy_ai_rules::deckLevel(mean, icons, r1, random.randomMinus1To1());

    // Stays empty until a kind is chosen for the face; if it is still empty at the end, the face
    // already in the rival's record is kept.
    std::optional<int32_t> face;
    const auto roll = static_cast<int32_t>(random.random01() * 100);
    const bool hasProducer = std::any_of(rivalSummonIconArray.begin(), rivalSummonIconArray.end(), [](const SummonIconSprite* i) {
        return i->cardMEM && dummy_ai_rules::isProducer(i->cardMEM->unitKind);
    });
    // The producer goes in before the random filling, while there may still be a free place. Its
    // kind becomes the face even when the deck is full.
    if (!hasProducer) {
        const UnitKind producer = dummy_ai_rules::producerFor(roll);
        eng::log("BattleLayer::settingDummyVSAI 에서 결정된 생산자 유닛 종류 :%d", toInt(producer));
        face = toInt(producer);
        if (rivalSummonIconArray.size() < kDeckSize) addAISummonIcon(producer, level);
    }
    // Each round adds one icon or leaves the loop, so the filling ends. The icon's level is the
    // deck level plus 2 plus up to 4, cut to a whole number: level 5 with a draw of 0.6 gives 9.
    while (rivalSummonIconArray.size() < kDeckSize) {
        int32_t kind = -1;
        for (int tries = 0; tries < kDrawTries && kind < 0; ++tries) {
            const auto k = static_cast<int32_t>(random.arc4random() % kCollectableKindCount);
            eng::log("BattleLayer::settingDummyVSAI 에서 while 시도중인 유닛 종류 :%d", k);
            if (!dummy_ai_rules::isBarredFromDraw(k) && !isAlreadyContainAISummonIconArr(toUnitKind(k))) kind = k;
        }
        // Runs only when the random tries found nothing. If no kind is left here either, kind
        // stays -1 and the filling stops.
        for (int32_t k = 0; k < kCollectableKindCount && kind < 0; ++k) {
            if (!dummy_ai_rules::isBarredFromDraw(k) && !isAlreadyContainAISummonIconArr(toUnitKind(k))) kind = k;
        }
        eng::log("BattleLayer::settingDummyVSAI 에서 결정된 유닛 종류 :%d", kind);
        // An icon that cannot be made ends the filling: the deck plays with what it has.
        if (kind < 0 || !addAISummonIcon(toUnitKind(kind), static_cast<int32_t>(level + 2 + random.random01() * 4))) break;
        // True for one draw in four, when both low bits are 0. A later hit replaces an earlier
        // face, the producer's included.
        if ((random.arc4random() & 3) == 0) face = kind;
    }

    if (batRedLayer) {
        const int32_t faceKind = face.value_or(batRedLayer->getRivalVsRecord().faceKind);
        batRedLayer->setRivalVsRecord(dummy_ai_rules::madeUpRecord(amt_Match_Mine, faceKind, random.randomMinus1To1(),
                                                                   random.random01(), random.random01()));
    }
    int64_t costs = 0;
    for (std::size_t i = 0; i < rivalSummonIconArray.size(); ++i) {
        const SummonIconSprite* icon = rivalSummonIconArray.at(i);
        eng::log("생성 : 인공지능 소유 아이콘 정보 - 인덱스:%zu, 종류:%d, 코스트:%d", i, icon->cardMEM->unitKind, icon->cost_BP);
        costs += icon->cost_BP;
    }
    // chooseAIPlain compares the rival's BP with this mean to tell whether BP is short. Costs of
    // 25, 50 and 50 give 41; an empty deck gives 0.
    avgCost_AI = rivalSummonIconArray.empty() ? 0 : static_cast<int32_t>(costs / static_cast<int64_t>(rivalSummonIconArray.size()));
}

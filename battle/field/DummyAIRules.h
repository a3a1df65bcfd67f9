#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "actors/versus/VsMsg.h"
#include "content/enums/UnitKind.h"

// Pure rules of the dummy versus AI: its deck's level, its producer, its made-up record, when
// defence is urgent, how keen it is on producers and which icons its plain summon walks.
// Draws come in as numbers: rPlus in [0, 1], rPm in [-1, 1].
namespace dummy_ai_rules {

// The producers (units that make food) and the bombers.
constexpr bool isProducer(int32_t kind) {
    return kind == toInt(UnitKind::Farmer) || kind == toInt(UnitKind::BattleFarmer) || kind == toInt(UnitKind::Daikon);
}
constexpr bool isBomber(int32_t kind) {
    return kind == toInt(UnitKind::OldBomber) || kind == toInt(UnitKind::LittleBomber);
}
// Kinds the deck's random draw never takes: the producers and kind 49.
constexpr bool isBarredFromDraw(int32_t kind) { return isProducer(kind) || kind == 49; }

// The deck's level from the mean card level of the player's icons: the mean plus 2..6, divided
// by the number of icons, plus -3..7, held within 1..999. Without player icons the mean is 1
// and nothing is divided.
int32_t deckLevel(int32_t meanLevel, std::size_t playerIcons, float rPlus, float rPm);
// The producer of a deck that has none, by a roll 0..99: Farmer 60 %, Battle Farmer 20 %, Daikon 20 %.
UnitKind producerFor(int32_t roll);
// The rival's record made up from the player's match count.
vs_msg::VsRecord madeUpRecord(int32_t playerMatches, int32_t faceKind, float rPmMatches, float rPlusWins,
                              float rPlusDraws);
// Defence is urgent when the rival guards the player's front column fx with fewer than fx / 2 units.
constexpr bool isDefenceUrgent(int32_t guards, int32_t frontColumn) { return guards < frontColumn / 2; }
// How keen the AI is on another producer, in percent: 100 less 20 a producer on the field, at least 20.
constexpr int32_t producerKeenness(int32_t producersOnField) {
    return producersOnField >= 4 ? 20 : 100 - 20 * producersOnField;
}
// The deck indices the plain summon examines, in order: from start = trunc(rPlus (n - 1) + 1)
// with n = deck size - 1, up to n, then from 1 on, stopping before start - 1 (after n when
// start is 1). Index 0 is never examined.
std::vector<std::size_t> plainSummonWalk(std::size_t deckSize, float rPlus);
// The next wait, in ticks: the base interval times 0.3 to 1.0.
int32_t nextWait(int32_t baseTicks, float rPlus);

}  // namespace dummy_ai_rules

// BattleLayer's side of the versus link: the ready handshake, what the peer's messages do on
// the field, the clock re-sync and the result.
#include "actors/versus/VsMsgBlocks.h"
#include "battle/hud/StageTimerUI.h"
#include "battle/lane/BattleLayer.h"
#include "engine/Log.h"
#include "state/records/CardData_MEM.h"
#include "state/records/ItemData_MEM.h"

namespace {
// The receiver's clock follows the peer's only when it runs this much ahead.
constexpr int32_t kClockSlack = 2;
}  // namespace

// A dummy opponent has no device that could answer, so the rival's readiness and the
// acknowledgement are set together with the player's own.
void BattleLayer::markReadyMe() {
    isReady_Me = true;
    if (isDummyVS) {
        isReady_Rival = true;
        isReady_Ack = true;
    }
}

void BattleLayer::markReadyRival() { isReady_Rival = true; }

void BattleLayer::markReadyAck() { isReady_Ack = true; }

void BattleLayer::judgeResult_VSMode(VsResultType result) { BattleBaseLayer::judgeResult_VSMode(result); }

void BattleLayer::workDisconnet() { BattleBaseLayer::workDisconnet(); }

// Rebuilds the peer's unit from its message: the card first, then the unit on the rival's side,
// the items it carries, its place on the field, and last the score and the rival's deck. A block
// that yields no card or no unit is logged and changes nothing.
void BattleLayer::engageRivalUnit(const vs_msg::UnitBlock& block) {
    CardData_MEM* card = vs_msg::cardOf(block);
    const UnitKind kind = toUnitKind(block.unitKind);
    UnitSprite* unit = card ? buildUnit(false, card, -1, getLanguageType(), toBtType(curBtType), this, block.theID, kind,
                                        block.curHP, block.curMP, false, false, false)
                            : nullptr;
    if (!unit) {
        eng::log("BattleLayer::engageRivalUnit - 상대 유닛 생성 실패 : %d", block.unitKind);
        return;
    }
    // The items are attached before the unit is engaged, so it enters the field already carrying
    // them. A record that cannot be created costs only that one item.
    for (const vs_msg::CarriedItem& c : block.carried) {
        ItemData_MEM* record = ItemData_MEM::create();
        if (!record) continue;
        record->itemKind = c.itemKind;
        record->uniqueID = c.uniqueId;
        record->amount = c.amount;
        record->bonusLv = c.bonusLevel;
        record->spareValue = c.spare;
        unit->carriedItemArr_MEM.pushBack(record);
    }
    // Success is read from the list: if enemyUnitArray has not grown after engageUnit, the unit
    // did not enter, and neither the score nor the deck may change.
    const std::size_t before = enemyUnitArray.size();
    engageUnit(unit, block.pX, block.pY, true);
    if (enemyUnitArray.size() == before) return;  // the cell has no tile; logged by engageUnit
    const float s = getScreenScale();
    const TileSprite* tile = returnTileWith_pXpY(block.pX, block.pY);
    // The score appears 160 * s to the right of the unit's tile, or halfway up the right edge of
    // the screen when the tile cannot be found.
    const eng::Vec2 point = tile ? tile->getPosition() + eng::Vec2(160 * s, 0)
                                 : eng::Vec2(winSize.width, winSize.height / 2);
    addScoreTo(true, point, kSummonPoints);
    // The rival's deck learns each new kind the peer plays.
    if (!isAlreadyContainAISummonIconArr(kind) && rivalSummonIconArray.size() < kDeckSize) {
        addAISummonIcon(kind, std::max(1, card->getAvgLv()));
    }
}

void BattleLayer::runRivalSkill(int32_t theID) { UnitSprite::runSkillOfVersusMsg(this, theID); }

// The sides are mirrored: the sender's own port is the rival's here, so senderOwnPort true looks
// in the rival's list and the last column.
void BattleLayer::portDestroyedByPeer(bool senderOwnPort, int32_t row, int32_t points) {
    // Points are given only when a port was really spent by this message. A repeat for the same
    // row, during the fade or after it, finds none and adds nothing.
    if (!isTry_DestroyMagicPort_FromPeer(!senderOwnPort, row)) return;
    const float s = getScreenScale();
    const TileSprite* tile = returnTileWith_pXpY(senderOwnPort ? grid_rules::kLastColumn : 0, row);
    // The nudge moves the score outwards from the field, to the right at the last column and to
    // the left at column 0.
    const eng::Vec2 nudge = senderOwnPort ? eng::Vec2(160 * s, -40 * s) : eng::Vec2(-160 * s, -40 * s);
    const eng::Vec2 point = tile ? tile->getPosition() + nudge : eng::Vec2(winSize.width, winSize.height / 2);
    addScoreTo(!senderOwnPort, point, points);
}

// Only the connected peer's wall counts, and only while the battle runs.
void BattleLayer::winByRivalWallDown() {
    if (!isBattleStarted || isBattleEnded || isDummyVS) {
        eng::log("BattleLayer::winByRivalWallDown - 진행 중인 대전이 아니라 무시");
        return;
    }
    judgeResult_VSMode(VsResultType::Win);
}

void BattleLayer::syncClock(int32_t peerSecondsLeft) {
    // The clock is only ever pulled down. With 50 s left here and 47 s at the peer the lead is 3,
    // so it is set to 47; with 49 s the lead is 2 and it stays, as it does when this side is
    // behind.
    if (stageTimerUI && stageTimerUI->leftSec - peerSecondsLeft > kClockSlack) {
        stageTimerUI->syncLeftSec(peerSecondsLeft);
        eng::log("내 남은시간이 2초이상 더 많아서 재 싱크가 일어남");
    }
    // Set whether or not the clock was corrected: the call itself shows that the peer is still
    // there.
    isVSAlive = true;
}

void BattleLayer::dropItemFromPeer(const vs_msg::ItemBlock& block) {
    // The sender's own items are the rival's here, and the other way round.
    const OwnType owner = block.ownType == toInt(OwnType::Mine)    ? OwnType::Enemy
                          : block.ownType == toInt(OwnType::Enemy) ? OwnType::Mine
                                                                  : OwnType::Nobody;
    ItemSprite* item = ItemSprite::create(true, this, owner, toInitType(block.initType), false, block.uniqueId,
                                          toItemKind(block.itemKind), block.amount, block.bonusLevel, block.value);
    if (!item) {
        eng::log("BattleLayer::dropItemFromPeer - 아이템 생성 실패 : %d", block.itemKind);
        return;
    }
    const float s = getScreenScale();
    // The block's coordinates are free of the screen scale; they are multiplied by this device's
    // scale and cut to whole units, so 101 at a scale of 0.5 becomes 50.
    item->setPosition(static_cast<float>(static_cast<int32_t>(block.x * s)), static_cast<float>(static_cast<int32_t>(block.y * s)));
    dropItemArray.pushBack(item);
    addChild(item, grid_rules::fieldBandZ(item->getPositionY(), s));
    playEffectSound("Sound/eff_itemdrop.mp3");
}

void BattleLayer::takeItemByRival(int32_t uniqueId, int32_t itemKind) {
    for (std::size_t i = 0; i < dropItemArray.size(); ++i) {
        ItemSprite* item = dropItemArray.at(i);
        // The id and the kind must both match, and an item owned by the player is never given to
        // the rival.
        if (item->itemID != uniqueId || toInt(item->itemKind) != itemKind || item->ownType == OwnType::Mine) continue;
        viewMsg("Rival Gets!", kZScorePopup, item->getPosition(), 1.0f, 0.2f, 0.3f);
        // Holds the item through its removal from both the array and the layer, either of which
        // may drop a reference to it.
        const eng::RefPtr<ItemSprite> keep(item);
        dropItemArray.erase(i);
        item->removeFromParent();
        playEffectSound("Sound/eff_pickup.mp3");
        return;
    }
}

void BattleLayer::removeRivalUnit(const vs_msg::UnitBlock& block) {
    for (std::size_t i = 0; i < enemyUnitArray.size(); ++i) {
        UnitSprite* unit = enemyUnitArray.at(i);
        // The id, the kind and the cell must all agree before a unit is struck down, so one that
        // has since moved to another tile is left alone. curTile is tested first because a unit
        // may stand on no tile.
        if (unit->theID == block.theID && unit->unitKind == block.unitKind && unit->curTile &&
            unit->curTile->pX == block.pX && unit->curTile->pY == block.pY) {
            strikeDown(unit);
        }
    }
}

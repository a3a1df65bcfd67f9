// BattleBaseLayer's units on the field: engaging and leaving, the instant strike, the
// unit achievements, the versus score popup and the mirroring of points for the peer.
#include <cstdio>

#include "battle/field/BattleBaseLayer.h"
#include "battle/field/FieldRules.h"
#include "battle/hud/StageScoreUI.h"
#include "engine/Actions.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/Random.h"

// Puts a unit on the field: tile, position, walking goal, the array of its side, and the draw
// order. A null unit or a missing tile is refused before the unit is changed, so a refused unit is
// not added to either array.
void BattleBaseLayer::engageUnit(UnitSprite* unit, int32_t pX, int32_t pY, bool isNoRecycle) {
    if (!unit) return;
    TileSprite* tile = returnTileWith_pXpY(pX, pY);
    // Walkers of the player's side leave past column 8, enemies past column 0 of their row.
    const TileSprite* laneEnd = unit->isParty ? returnTileWith_pXpY(grid_rules::kLastColumn, 0) : returnTileWith_pXpY(0, pY);
    if (!tile || !laneEnd) {
        eng::log("BattleBaseLayer::engageUnit - (%d, %d) 에 타일이 없어서 유닛 배치 거부", pX, pY);
        return;
    }
    const float s = getScreenScale();
    unit->isNoRecycle = isNoRecycle;
    unit->curTile = tile;
    // The walking goal lies 80 scaled units beyond the end tile's centre, to the right for the
    // player's side and to the left for enemies. Only the x of laneEnd is used, so row 0 serves
    // the player's units of every row.
    const float laneEndX = laneEnd->getPositionX() + (unit->isParty ? 80 * s : -80 * s);
    const int x = static_cast<int>(tile->getPositionX());
    int y = 0;
    if (unit->isFixed) {
        // A later fixed unit of the rival replaces the older one on its tile.
        if (isVSMode) {
            // This runs before the new unit joins an array; it already has the same curTile and
            // could otherwise be found as its own predecessor. Leaving the loop right after the
            // strike also avoids iterating on if strikeDown changes the array.
            for (UnitSprite* older : enemyUnitArray) {
                if (older->isFixed && older->curTile == tile) {
                    strikeDown(older);
                    break;
                }
            }
        }
        // Marked after the strike, so that the mark of the new unit stands even if the older one
        // gives up the tile while falling. Walkers do not fill their tile.
        tile->isFilled = true;
        y = field_rules::fixedUnitY(tile->getPositionY(), pX, s);
    } else {
        y = field_rules::walkerY(tile->getPositionY(), eng::Random::instance().random01(), s);
    }
    unit->lineY = pY;
    unit->setPosition(static_cast<float>(x), static_cast<float>(y));
    // The goal has the same y as the unit, including the walker's random offset, so the path runs
    // level along the row.
    unit->pos_Walk = eng::Vec2(static_cast<float>(static_cast<int>(laneEndX)), static_cast<float>(y));
    (unit->isParty ? myUnitArray : enemyUnitArray).pushBack(unit);
    addChild(unit, grid_rules::fieldBandZ(static_cast<float>(y), s));
    runSoundEff_VoiceKind(static_cast<int32_t>(unit->voiceKind));
    // Only the player's own units are announced to the peer, and only once tile, row and position
    // are set, as the message is given the unit itself.
    if (isVSMode && unit->isParty && batRedLayer) {
        batRedLayer->sendMsgToVS(NetMsgType::K_NETMSG_SUMMON, false, 0, unit, nullptr);
    }
}

// The unit is released from its tile and flagged, but stays in its unit array; code that walks the
// arrays has to expect units with is_Died set.
void BattleBaseLayer::exitFromMap(bool, UnitSprite* unit) {
    if (!unit) return;
    unit->dropCurTile();
    unit->is_Died = true;
}

// The strike goes through the unit's own damageJudge instead of exitFromMap, so neither the tile
// nor is_Died is changed directly here.
void BattleBaseLayer::strikeDown(UnitSprite* unit) {
    if (!unit) return;
    unit->damageJudge(unit->getPosition(), 1, 1.0f, nullptr, UnitTier::Cosmic, StainBlack, true, DamMotion::Normal);
}

// Each matching event counts as one; a pair of type and kind outside the mission table sends
// nothing.
void BattleBaseLayer::checkAchievementMission(Ach_MiType type, UnitKind kind) {
    if (const std::optional<GCCategory> mission = field_rules::unitMissionFor(type, kind)) {
        send_GameCenter_Msg(*mission, 1);
    }
}

// --- versus --------------------------------------------------------------------------------------

void BattleBaseLayer::addScoreTo(bool isToRival, eng::Vec2 at, int32_t amount) {
    const float x = at.x;
    const float y = at.y;
    playEffectSound("Sound/eff_herosk5.mp3");
    const float s = getScreenScale();
    // The longest text, "Rival", a line break, a plus sign and an eleven-character number, takes
    // 19 bytes with its terminator.
    char text[32];
    std::snprintf(text, sizeof text, isToRival ? "Rival\n+%d" : "You\n+%d", amount);
    const ArtChoice font = getMetrics().pickArt("Font/bf_fhd.fnt", "Font/bf_hd.fnt");
    if (eng::LabelBMFont* label = eng::LabelBMFont::create(text, font.file)) {
        label->setScale(font.scale);
        label->setColor(isToRival ? eng::Color3B(247, 62, 62) : eng::Color3B(59, 199, 27));
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setOpacity(30);
        // The popup leans toward the middle of the screen.
        label->setPosition(x > winSize.width / 2 ? x - 120 * s : x + 120 * s, y);
        addChild(label, kZScorePopup);
        // The label rises 60, 24 and 12 scaled units, 96 in all, over 1.2 seconds while it fades
        // in, holds and fades out. It is removed after one more second, 2.2 seconds from the
        // start.
        label->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::FadeTo::create(0.3f, 230), eng::MoveBy::create(0.3f, eng::Vec2(0, 60 * s)),
                               nullptr),
            eng::MoveBy::create(0.4f, eng::Vec2(0, 24 * s)),
            eng::Spawn::create(eng::FadeTo::create(0.5f, 0), eng::MoveBy::create(0.5f, eng::Vec2(0, 12 * s)),
                               nullptr),
            eng::DelayTime::create(1.0f), eng::RemoveSelf::create(), nullptr));
    }
    // Stands outside the label's block, so the points count even when the popup could not be
    // created.
    addToScorePanel(isToRival ? 0 : amount, isToRival ? amount : 0);
}

void BattleBaseLayer::addToScorePanel(int32_t mine, int32_t rival) {
    if (stageScoreUI) stageScoreUI->addScoreToMe(mine, rival);
}

eng::Vec2 BattleBaseLayer::getAbsPos_FlipSide(eng::Vec2 p) const {
    // The two ends of row 0 fix the axis of the mirroring. If either tile is missing, the answer
    // is the zero point.
    const TileSprite* first = returnTileWith_pXpY(0, 0);
    const TileSprite* last = returnTileWith_pXpY(grid_rules::kLastColumn, 0);
    if (!first || !last) {
        eng::log("BattleBaseLayer::getAbsPos_FlipSide - 기준 타일이 없음");
        return eng::Vec2::ZERO;
    }
    return field_rules::mirrorForPeer(p, first->getPosition(), last->getPosition(), getScreenScale());
}

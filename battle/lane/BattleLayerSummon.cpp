// The lane battle's summoning: the icon column, the planting cursors, the placement test and
// the operations that put units on the field.
#include "battle/lane/BattleLayer.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

// --- icon column ---------------------------------------------------------------------------------------

void BattleLayer::addSummonIcon() {
    eng::log("addSummonIcon 호출. 현재 myCardArray_MEM 내 갯수:%d", static_cast<int>(myCardArray_MEM.size()));
    for (CardData_MEM* card : myCardArray_MEM) {
        // Only cards in the formation get an icon, so the icon array can be shorter than the card
        // array.
        if (!card->is_Formed) continue;
        SummonIconSprite* icon = SummonIconSprite::create(card, this, true);
        if (!icon) continue;
        mySummonIconArray.pushBack(icon);
        // Its skeleton loads now rather than at the first summon; an infinite run does without.
        UnitSprite* display = makeDisplayUnit(card);
        if (display && !isInfinite) preloadArray.pushBack(display);
    }
    eng::log("mySummonIconArray 내 갯수:%d", static_cast<int>(mySummonIconArray.size()));
    const float s = getScreenScale();
    for (SummonIconSprite* icon : mySummonIconArray) {
        icon->viewOffExpParamOnly();
        // The place in the column comes from idxFormed and not from the order of the array. Slot 0
        // sits at pos_SummonIcon and slot 2 sits 304 * s below it.
        const auto slot = static_cast<float>(icon->cardMEM->idxFormed);
        icon->setPosition(pos_SummonIcon.x, pos_SummonIcon.y - slot * 152 * s);
        addChild(icon, kZSummonIcon);
    }
}

// Builds a unit for show from a card: addSummonIcon keeps it as a preload, beginPlacement drags it
// as the preview. It is created directly, without the buildUnit and engageUnit steps that a unit
// placed on the field goes through.
UnitSprite* BattleLayer::makeDisplayUnit(CardData_MEM* card) {
    return UnitSprite::create(false, card, -1, getLanguageType(), BtType::Lane, this, 0, toUnitKind(card->unitKind),
                              card->curHP, card->curMP, true, false, true);
}

// --- planting cursors ------------------------------------------------------------------------------

void BattleLayer::addPlantingCursor() {
    const ArtChoice art =
        getMetrics().pickArt("UI/BattleUI/plantingcursor-ipadhd.png", "UI/BattleUI/plantingcursor-hd.png");
    for (int i = 0; i < grid_rules::kRows; ++i) {
        eng::Sprite* cursor = eng::Sprite::create(art.file);
        // A missing picture gives way to an empty sprite rather than a skipped row, because
        // turnOn_PlantingCursor uses the array index as the row number.
        if (!cursor) cursor = eng::Sprite::create();
        cursor->setAnchorPoint(eng::Vec2(0.5f, 0));
        cursor->setScale(art.scale);
        cursor->setOpacity(150);
        cursor->setVisible(false);
        plantingCursorArray.pushBack(cursor);
        addChild(cursor, kZUnits);
    }
}

void BattleLayer::turnOn_PlantingCursor() {
    // Without this guard a repeated call would stack a second endless jump on each cursor.
    if (isPlantingCursorOn) return;
    const float s = getScreenScale();
    for (int32_t row = 0; row < static_cast<int32_t>(plantingCursorArray.size()); ++row) {
        eng::Sprite* cursor = plantingCursorArray.at(static_cast<std::size_t>(row));
        if (const TileSprite* tile = returnTileWith_pXpY(0, row)) {
            cursor->setPosition(tile->getPosition() + eng::Vec2(0, -40 * s));
        }
        // A jump with no displacement, 32 * s high and one second long, repeated for ever, makes
        // the cursor bob on the spot.
        cursor->runAction(eng::RepeatForever::create(eng::JumpBy::create(1.0f, eng::Vec2::ZERO, 32 * s, 1)));
        cursor->setVisible(true);
    }
    isPlantingCursorOn = true;
}

void BattleLayer::turnOff_PlantingCursor() {
    if (!isPlantingCursorOn) return;
    for (eng::Sprite* cursor : plantingCursorArray) {
        // The bobbing never ends by itself, so it has to be stopped here. A cursor may halt in
        // mid-jump; turnOn_PlantingCursor puts it back at its tile's position before it jumps
        // again.
        cursor->stopAllActions();
        cursor->setVisible(false);
    }
    isPlantingCursorOn = false;
}

// --- placement --------------------------------------------------------------------------------------

bool BattleLayer::tryAddMyUnit(SummonIconSprite* icon, TileSprite* tile) {
    eng::log("tryAddMyUnit 진입 ");
    // The highlight is the permission to plant: a tile that is not lit refuses the unit. The
    // caller therefore has to bring the highlights up to date first, as endPlacement does with
    // turnOnTileHighlights.
    if (!icon || !tile || !tile->isHighlightOn()) {
        eng::log("플랜트 커버가 안보여서 NO 리턴 ");
        return false;
    }
    if (icon->summonCharacterIn(tile->pX, tile->pY)) {
        eng::log("소환캐릭터 좌표내 소환에 성공해서 YES 리턴 ");
        return true;
    }
    eng::log("소환캐릭터 좌표내 소환에 실패해서 NO 리턴 ");
    return false;
}

// Drops the whole selection from any state: the mode, the chosen icon, the preview, the cursors
// and the highlights. Nothing needs to be active beforehand, so the picket tool and a failed
// planting can both call it directly.
void BattleLayer::cancel_PlantMode() {
    isPlantMode = false;
    curSummonIcon = nullptr;
    for (SummonIconSprite* icon : mySummonIconArray) icon->viewOff_SelectMode();
    clearPlantingPreview();
    turnOff_PlantingCursor();
    turnOffTileHighlights();
}

// The previews leave the layer and then the array. The emptied array matters, since beginPlacement
// builds a new preview only when it finds none.
void BattleLayer::clearPlantingPreview() {
    for (UnitSprite* preview : plantingUnitArray) removeChild(preview, true);
    plantingUnitArray.clear();
}

// Each tile decides for itself whether it can be planted on, so this may be called repeatedly
// during a drag to refresh the answer.
void BattleLayer::turnOnTileHighlights() {
    for (TileSprite* tile : tileArray) tile->turnOn_PlantMode_IfAble();
}

void BattleLayer::turnOffTileHighlights() {
    for (TileSprite* tile : tileArray) tile->turnOff_PlantMode_IfAble();
}

// --- units put on the field ------------------------------------------------------------------------

bool BattleLayer::addPartyMemeber(CardData_MEM* card, int column, int row) {
    eng::log("addPartyMemeber 진입 - pX: %d, pY:%d", column, row);
    // A missing card or a unit that did not reach the field returns false before the icons are
    // refreshed or the achievement is counted.
    if (!card || !addUnitCore(0, card, column, row, true, false, false, true)) return false;
    // Every icon is checked again, not just the one used, because they all depend on the same
    // current BP.
    for (SummonIconSprite* icon : mySummonIconArray) icon->refreshCon_Per_CurBP();
    checkAchievementMission(Ach_MiType::Placed, toUnitKind(card->unitKind));
    return true;
}

// Builds by kind and explicit level, with no card. The two unnamed parameters are accepted but
// have no effect.
UnitSprite* BattleLayer::addUnitCore(int32_t theID, UnitKind kind, int32_t pX, int32_t pY, int32_t level, int32_t,
                                     int32_t, int32_t hp, int32_t mp, bool isParty, bool expBar, bool semiTransparent,
                                     bool isNoRecycle) {
    UnitSprite* unit = buildUnit(false, nullptr, level, getLanguageType(), toBtType(curBtType), this, theID, kind, hp,
                                 mp, isParty, expBar, semiTransparent);
    return engageBuiltUnit(unit, pX, pY, isNoRecycle);
}

UnitSprite* BattleLayer::addUnitCore(int32_t theID, CardData_MEM* card, int32_t pX, int32_t pY, bool isParty,
                                     bool expBar, bool semiTransparent, bool isNoRecycle) {
    // The card version passes -1 where the other passes a level, and takes hp and mp from the
    // card's current values. The null test must come first because the card is read while the
    // arguments are built.
    if (!card) return nullptr;
    UnitSprite* unit = buildUnit(false, card, -1, getLanguageType(), toBtType(curBtType), this, theID,
                                 toUnitKind(card->unitKind), card->curHP, card->curMP, isParty, expBar, semiTransparent);
    return engageBuiltUnit(unit, pX, pY, isNoRecycle);
}

// The common end of both addUnitCore versions: a non-null result means the unit was built and is
// now a child of this layer.
UnitSprite* BattleLayer::engageBuiltUnit(UnitSprite* unit, int32_t pX, int32_t pY, bool isNoRecycle) {
    if (!unit) {
        eng::log("BattleLayer::addUnitCore - 유닛 생성 실패 (%d, %d)", pX, pY);
        return nullptr;
    }
    engageUnit(unit, pX, pY, isNoRecycle);
    // engageUnit refuses a cell without a tile; the unit then goes with the frame.
    return unit->getParent() == this ? unit : nullptr;
}

// A unit's summoning skill brings its unit onto the field like any other placed unit.
void BattleLayer::addSkillUnit(bool isParty, UnitKind kind, int32_t pX, int32_t pY, int32_t level) {
    addUnitCore(0, kind, pX, pY, level, 0, 0, 0, 0, isParty, false, false, true);
}

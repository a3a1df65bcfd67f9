// The lane battle's touch handlers: the speed button, the picket tool, dropped items, choosing
// a summon icon and dragging its unit onto a tile, with their hit tests.
#include "app/SpineButton.h"
#include "battle/lane/BattleLayer.h"
#include "battle/lane/LaneRules.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/input/Touch.h"

// --- touch began -----------------------------------------------------------------------------------

bool BattleLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (!BattleBaseLayer::onTouchBegan(touch, event)) return false;
    // The order of these tests is the order of priority: speed button, picket tool, dropped item,
    // summon icon, then the field. A speed change or a pickup is complete with the press itself
    // and returns false.
    if (pressSpeedButton(touch)) return false;
    if (picketMenuSpr && isTouchPicketMenu(picketMenuSpr, touch)) {
        turnOn_PicketActive();
        curPicketTile = nullptr;
        // Taking up the picket drops any planting under way, so that the drag which follows serves
        // one tool only.
        cancel_PlantMode();
        return true;
    }
    if (pickDropItem(touch)) return false;
    // False here means only that a second tap cleared the selection. A touch that hits no icon
    // gives true, and if an icon was chosen earlier isPlantMode is still set, so the touch goes on
    // to place that unit.
    if (!selectSummonIcon(touch)) return false;
    if (isPlantMode) beginPlacement(touch);
    return true;
}

bool BattleLayer::pressSpeedButton(const eng::Touch* touch) {
    // A popup or the pause dims the screen, and the speed button is not pressed through it.
    if (!spnBtSpd || getFadeOverlay()->getOpacity() != 0 || !spnBtSpd->isVisible()) return false;
    if (!spnBtSpd->isTouchInsideWithTouch(touch)) return false;
    changeBtSpd(nullptr);
    return true;
}

bool BattleLayer::pickDropItem(const eng::Touch* touch) {
    for (std::size_t i = 0; i < dropItemArray.size(); ++i) {
        ItemSprite* item = dropItemArray.at(i);
        // Items still falling and items owned by the enemy cannot be picked; those owned by the
        // player or by nobody can.
        if (item->isDropping || item->ownType == OwnType::Enemy || !isTouchDropItem(item, touch)) continue;
        if (!isAble_GetDropItem(false, item)) continue;
        // The peer is told before getDropItem runs, while the item is still on the field.
        if (isVSMode && batRedLayer) batRedLayer->sendMsgToVS(NetMsgType::K_NETMSG_ITEMPICK, false, 0, nullptr, item);
        getDropItem(item);
        // One touch picks one item, and leaving at once means the array is not walked further
        // after getDropItem.
        return true;
    }
    return false;
}

bool BattleLayer::selectSummonIcon(const eng::Touch* touch) {
    for (SummonIconSprite* icon : mySummonIconArray) {
        if (!isTouchInsideInSummonIcon(icon, touch->getLocation())) continue;
        // An icon that is cooling down or short of BP is passed over as if it had not been
        // touched, so an earlier selection stays as it was.
        if (icon->spr_CoolCover->isVisible() || icon->isNoBP) continue;
        isPlantMode = true;
        curSummonIcon = icon;
        // Looks for the icon that was selected until now. If it is another one, its mark is taken
        // off and the new choice stands; if it is the same one, everything set just above is
        // undone. At most one icon is marked at a time, so the search stops at the first.
        for (SummonIconSprite* other : mySummonIconArray) {
            if (!other->spr_Select->isVisible()) continue;
            if (other == icon) {
                // A second tap on the selected icon drops the selection.
                icon->viewOff_SelectMode();
                // Choosing a fixed unit never leaves the cursors on, so there is nothing to switch
                // off for it.
                if (!icon->isFixed) turnOff_PlantingCursor();
                clearPlantingPreview();
                turnOffTileHighlights();
                isPlantMode = false;
                curSummonIcon = nullptr;
                curPicketTile = nullptr;
                return false;
            }
            other->viewOff_SelectMode();
            break;
        }
        icon->viewOn_SelectMode();
        // The cursors mark column 0, where walking units enter. A fixed unit goes onto the touched
        // tile itself, so the cursors would point to the wrong place.
        if (icon->isFixed) {
            turnOff_PlantingCursor();
        } else {
            turnOn_PlantingCursor();
        }
        // The old preview shows the previous icon's unit; with it gone, beginPlacement can build
        // one for the new choice.
        clearPlantingPreview();
    }
    return true;
}

void BattleLayer::beginPlacement(const eng::Touch* touch) {
    // A preview can already be here: after a touch lifted outside the grid it is only hidden, and
    // the next touch carries on with it. It shows again once movePlacement finds a tile.
    if (!plantingUnitArray.empty()) {
        eng::log("터치비긴에서 임시소환수배열이 비어있질 않다");
        return;
    }
    UnitSprite* preview = curSummonIcon ? makeDisplayUnit(curSummonIcon->cardMEM) : nullptr;
    if (!preview) return;
    plantingUnitArray.pushBack(preview);
    // Hidden until a tile is known, so a touch that starts outside the grid, on the icon column
    // for instance, shows no unit at a meaningless position.
    preview->setVisible(false);
    addChild(preview, kZUnits);
    curPicketTile = getpXpY_ByPos(touch->getLocation());
    if (curPicketTile) {
        preview->setPosition(curPicketTile->getPosition());
        preview->setVisible(true);
    }
    turnOnTileHighlights();
}

// --- touch moved -----------------------------------------------------------------------------------

void BattleLayer::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    BattleBaseLayer::onTouchMoved(touch, event);
    if (isPicketActive) {
        move_PicketActive(touch->getLocation());
        curPicketTile = getpXpY_ByPos(touch->getLocation());
        for (TileSprite* tile : tileArray) tile->turnOn_ActiveMode_IFAble_InPicketMode();
    }
    if (isPlantMode) movePlacement(touch);
}

// Moves the preview to the tile it would be planted on, not to the finger itself. With the finger
// over column 5 of row 2, a fixed unit shows at (5, 2) and a walking one at (0, 2).
void BattleLayer::movePlacement(const eng::Touch* touch) {
    // Cleared first, so that a finger off the grid leaves no tile and the loop below hides the
    // preview.
    curPicketTile = nullptr;
    TileSprite* under = getpXpY_ByPos(touch->getLocation());
    if (under && !plantingUnitArray.empty()) {
        // A walking unit always enters at the player's edge of the row under the finger.
        curPicketTile = plantingUnitArray.at(0)->isFixed ? under : returnTileWith_pXpY(0, under->pY);
    }
    for (UnitSprite* preview : plantingUnitArray) {
        if (!curPicketTile) {
            preview->setVisible(false);
            continue;
        }
        const eng::Vec2 at = curPicketTile->getPosition();
        preview->setPosition(at);
        // The depth follows the tile's y, so the preview is sorted into the field like the units
        // of the row it hovers over.
        reorderChild(preview, grid_rules::fieldBandZ(at.y, getScreenScale()));
        preview->setVisible(true);
    }
    turnOnTileHighlights();
}

// --- touch ended -----------------------------------------------------------------------------------

void BattleLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    BattleBaseLayer::onTouchEnded(touch, event);
    if (isPicketActive) endPicket(touch);
    if (isPlantMode && curSummonIcon) endPlacement(touch);
}

// One drag of the picket removes at most one unit, and the tool is put away at the end whether or
// not it found a target.
void BattleLayer::endPicket(const eng::Touch* touch) {
    eng::log("피켓 모드였다");
    if (const TileSprite* tile = getpXpY_ByPos(touch->getLocation())) {
        eng::log("타일이 하나 터치되었다.");
        if (UnitSprite* unit = picketTargetOn(tile)) {
            eng::log("해당 유닛을 제거한다. 종류: %d, pX: %d, pY: %d", unit->unitKind, tile->pX, tile->pY);
            if (isVSMode && batRedLayer) {
                // Sent before suicideSelf, while the unit still stands on its tile.
                batRedLayer->sendMsgToVS(NetMsgType::K_NETMSG_UNITREMOVE, true, 0, unit, nullptr);
            }
            unit->suicideSelf();
        }
    }
    turnOff_PicketActive();
}

// Only the player's own fixed units, and never a unit a campaign stage's mission protects.
UnitSprite* BattleLayer::picketTargetOn(const TileSprite* tile) const {
    for (UnitSprite* unit : myUnitArray) {
        if (!unit->isFixed || unit->curTile != tile) continue;
        // The protection of mission units applies to campaign battles only; in a versus battle
        // missionUnitArray is not consulted.
        if (!isVSMode && missionUnitArray.contains(unit)) continue;
        return unit;
    }
    return nullptr;
}

// There are three outcomes. Off the grid, the selection is kept and the preview hidden; on a tile
// that cannot take the unit, cancel_PlantMode drops the selection; on success, only the used icon
// and the preview are cleaned up.
void BattleLayer::endPlacement(const eng::Touch* touch) {
    eng::log("터치엔드에서 심기모드 중이었다. ");
    TileSprite* touched = getpXpY_ByPos(touch->getLocation());
    bool placed = false;
    if (touched && !plantingUnitArray.empty()) {
        curPicketTile = touched;
        // The highlights are refreshed for the final tile before they are read, both just below
        // and again in tryAddMyUnit.
        turnOnTileHighlights();
        TileSprite* target = nullptr;
        // A fixed unit needs the touched tile itself to be lit. A walking unit is sent to column 0
        // of that row, so a release at (4, 1) aims at (0, 1), and it is that edge tile's highlight
        // which tryAddMyUnit then tests.
        if (plantingUnitArray.at(0)->isFixed) {
            if (touched->isHighlightOn()) {
                eng::log("터치이벤트 종료 _ 심기 가능한 타일이 터치됨");
                target = touched;
            }
        } else {
            target = returnTileWith_pXpY(0, touched->pY);
        }
        if (!target) {
            eng::log("심을 타일이 NULL 이라 유닛 심기에 실패");
            cancel_PlantMode();
        } else if (tryAddMyUnit(curSummonIcon, target)) {
            eng::log("배치에 성공");
            placed = true;
        } else {
            eng::log("심기는 가능한 타일이었으나 유닛 심기에 실패");
            cancel_PlantMode();
        }
    }
    if (!placed) {
        // Lifted outside the grid the selection stays: the next touch on the field places it.
        for (UnitSprite* preview : plantingUnitArray) preview->setVisible(false);
        return;
    }
    SummonIconSprite* icon = curSummonIcon;
    clearPlantingPreview();
    isPlantMode = false;
    curPicketTile = nullptr;
    if (!icon->isFixed) turnOff_PlantingCursor();
    icon->viewOff_SelectMode();
    curSummonIcon = nullptr;
    turnOffTileHighlights();
}

// --- hit tests ---------------------------------------------------------------------------------------

bool BattleLayer::isTouchInsideInSummonIcon(const SummonIconSprite* icon, eng::Vec2 point) const {
    // This and the two tests below compare the touch with the node's own position, scaled to the
    // screen, and a null argument counts as not touched.
    return icon && lane_rules::isInsideSummonIcon(icon->getPosition(), point, getScreenScale());
}

bool BattleLayer::isTouchDropItem(const ItemSprite* item, const eng::Touch* touch) const {
    return item && touch && lane_rules::isInsideDropItem(item->getPosition(), touch->getLocation(), getScreenScale());
}

bool BattleLayer::isTouchPicketMenu(const eng::Sprite* image, const eng::Touch* touch) const {
    return image && touch && lane_rules::isInsidePicketMenu(image->getPosition(), touch->getLocation(), getScreenScale());
}

// BattleLayer's missions: the mission of the stage's progress, the pre-placed units and the
// hold line's fences, the mission window before the start, the hold line's failure and the
// tile hints.
#include "battle/field/FieldRules.h"
#include "battle/field/GridRules.h"
#include "battle/hud/MissionUI.h"
#include "battle/lane/BattleLayer.h"
#include "battle/lane/MissionRules.h"
#include "campaign/StageSprite.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Random.h"
#include "state/records/StageData_MEM.h"

namespace {

// The id every pre-placed unit carries.
constexpr int32_t kMissionUnitId = 5555;
constexpr int kZFence = -47;

}  // namespace

// Picks the mission type and level for the stage's progress, then sets up what that type needs on
// the field. It needs the tiles and curStageSpr in place, since units and fences are put on tiles.
void BattleLayer::settingMission() {
    isMissionOK = true;
    int32_t level = 1;
    const int32_t prog = curStageSpr && curStageSpr->stageData ? curStageSpr->stageData->prog : 0;
    // The entry is -1 without a stage, and a negative entry leaves curMissionType as it was and
    // the level at 1. The same entry indexes both arrays, so the type and the level belong
    // together.
    const int entry = curStageSpr ? StageDefinition::progEntry(prog) : -1;
    if (entry >= 0) {
        curMissionType = curStageSpr->missionType[static_cast<std::size_t>(entry)];
        level = curStageSpr->monLv[static_cast<std::size_t>(entry)];
    } else {
        eng::log("BattleLayer_settingMission 내 현재 진행도 범위 에러");
    }
    // Overrides whatever the stage gave, so it has to come after the lookup. Infinite runs have no
    // mission and their mission display is hidden just below.
    if (isInfinite) curMissionType = MissionNone;
    if (curMissionType == MissionNone || isVSMode || !curStageSpr) {
        if (missionUI) missionUI->setVisible(false);
        return;
    }
    if (curMissionType == MissionProtect) placeProtectedUnits(level);
    if (curMissionType == MissionHoldLine) placeFences();
    if (missionUI) missionUI->refreshByBattleLayer();
}

// Each unit walks from its own random start; the tries are counted for all units together.
void BattleLayer::placeProtectedUnits(int32_t level) {
    // A cell off the grid has no tile and is refused here. addMissionUnit marks its tile as
    // filled, so the next unit's search can't settle on the same one.
    auto usable = [this](mission_rules::Cell c) {
        const TileSprite* tile = returnTileWith_pXpY(c.pX, c.pY);
        return tile && tile->kind == TileType::Plain && !tile->isFilled;
    };
    int32_t tried = 0;
    for (int32_t u = 0; u < curStageSpr->mission_UnitAmt; ++u) {
        const double columnDraw = randomClosed01();
        const uint32_t rowDraw = eng::Random::instance().arc4random();
        const std::optional<mission_rules::Cell> cell =
            mission_rules::findFreeCell(mission_rules::searchStart(columnDraw, rowDraw), tried, usable);
        // When no free cell is found the unit is left out, so fewer than mission_UnitAmt may end
        // up on the field.
        if (cell) addMissionUnit(true, toInt(curStageSpr->mission_UnitKind), level, 0, 0, 0, 0, cell->pX, cell->pY);
    }
}

// The fences only mark the line: they neither occupy nor block their tiles.
void BattleLayer::placeFences() {
    for (TileSprite* tile : tileArray) {
        // One fence for each tile of the held column, at the scale of that tile's picture. They
        // are kept in fenceArray so that failToMissionHoldLine can fade them.
        if (tile->pX != curStageSpr->holdLine_pX) continue;
        eng::Sprite* fence = eng::Sprite::create("UI/tile_fence.png");
        fence->setPosition(tile->getPosition());
        fence->setScale(tile->getTilePicture()->getScale());
        fenceArray.pushBack(fence);
        addChild(fence, kZFence);
    }
}

// Places one unit that is fixed to its tile, on either side. The two unnamed numbers are ignored.
// Null means that nothing was placed and no tile was taken: the tile is marked as filled only
// after the unit has been built.
UnitSprite* BattleLayer::addMissionUnit(bool isParty, int32_t kind, int32_t level, int32_t, int32_t, int32_t hp,
                                        int32_t mp, int32_t pX, int32_t pY) {
    TileSprite* tile = returnTileWith_pXpY(pX, pY);
    // Only the x of this tile is used, so row 0 serves for every row. Own units head for the last
    // column, enemies for column 0.
    const TileSprite* laneEnd = returnTileWith_pXpY(isParty ? grid_rules::kLastColumn : 0, 0);
    if (!tile || !laneEnd) {
        eng::log("BattleLayer::addMissionUnit - (%d, %d) 에 타일이 없어서 배치하지 않음", pX, pY);
        return nullptr;
    }
    UnitSprite* unit = buildUnit(false, nullptr, level, getLanguageType(), BtType::Lane, this, kMissionUnitId,
                                 toUnitKind(kind), hp, mp, isParty, true, false);
    if (!unit) {
        eng::log("BattleLayer::addMissionUnit - 유닛 생성 실패, 배치하지 않음 : %d", kind);
        return nullptr;
    }
    const float s = getScreenScale();
    // Own units placed here also count in sche_BattleAddLogic, which counts the fixed units of
    // myUnitArray against the Old Bomber limit.
    unit->isFixed = true;
    unit->curTile = tile;
    tile->isFilled = true;
    // The target lies 80 scaled units beyond the lane's end, to the right for own units and to the
    // left for enemies. It shares its y with the unit's position, so the path is level.
    const auto destX = static_cast<int32_t>(laneEnd->getPositionX() + (isParty ? 80 * s : -80 * s));
    const int32_t y = field_rules::fixedUnitY(tile->getPositionY(), pX, s);
    unit->lineY = tile->pY;
    unit->setPosition(tile->getPositionX(), static_cast<float>(y));
    unit->pos_Walk = eng::Vec2(static_cast<float>(destX), static_cast<float>(y));
    (isParty ? myUnitArray : enemyUnitArray).pushBack(unit);
    // The unit is in two lists from now on. This one lets removeDeadOwnUnit tell a protected unit
    // from any other.
    missionUnitArray.pushBack(unit);
    addChild(unit, grid_rules::fieldBandZ(static_cast<float>(y), s));
    unit->fadeToFull();
    return unit;
}

// Gives -1, which is no column, unless a hold-line mission is running; callers have to take it as
// no line.
int32_t BattleLayer::getHeldLine_pX() const {
    return curMissionType == MissionHoldLine && curStageSpr ? curStageSpr->holdLine_pX : -1;
}

void BattleLayer::failToMissionHoldLine() {
    if (isVSMode) {
        eng::log("BattleLayer::failToMissionHoldLine 호출 됐지만, 대전 모드라 그냥 리턴.");
        return;
    }
    // Only the first breach counts: later ones would start the fade again. The fences turn
    // invisible but stay on the layer and in fenceArray.
    if (!isMissionOK) return;
    isMissionOK = false;
    if (missionUI) missionUI->refreshByBattleLayer();
    for (eng::Sprite* fence : fenceArray) fence->runAction(eng::FadeOut::create(1.0f));
}

// --- the mission window ------------------------------------------------------------------------------

void BattleLayer::popUp_MissionWindow() {
    // Opens the window and leaves it at that: the battle's preparation goes on only when the
    // button calls clickMisClose, which runs startReady.
    isMisWindowOn = true;
    const ScreenMetrics& metrics = getMetrics();
    const float s = metrics.scale;
    const eng::Vec2 centre = metrics.centre();
    misWindowLayer = eng::Node::create();
    addChild(misWindowLayer, kZMissionWindow);

    eng::Sprite* backing = eng::Sprite::create("UI/Alarm/alarmBG-hd.png");
    backing->setScale(2 * s);
    backing->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    backing->setPosition(centre);
    misWindowLayer->addChild(backing);

    const ArtChoice titleArt = metrics.pickArt("UI/Alarm/alti_mission-ipadhd.png", "UI/Alarm/alti_mission-hd.png");
    eng::Sprite* title = eng::Sprite::create(titleArt.file);
    title->setScale(titleArt.scale);
    title->setPosition(centre + eng::Vec2(0, 220 * s));
    misWindowLayer->addChild(title, 1);

    const char* text = mission_rules::missionText(curMissionType, getLanguageType());
    if (!text) {
        eng::log("popUp_MissionWindow 내 현재미션타입의 범위 에러 발생");
        // The label needs a string, and a null pointer isn't one; a blank keeps the window usable
        // for a type without text.
        text = " ";
    }
    eng::Label* label = eng::Label::createWithSystemFont(text, "Arial", 56 * s, eng::Size(800 * s, 400 * s),
                                                         eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    label->setPosition(centre + eng::Vec2(0, 48 * s));
    misWindowLayer->addChild(label, 1);

    // The button art is drawn at 0.8 of the usual art scale.
    const ArtChoice normal = metrics.pickArt("UI/Button/bt_clnext_n-ipadhd.png", "UI/Button/bt_clnext_n-hd.png");
    const ArtChoice pressed = metrics.pickArt("UI/Button/bt_clnext_a-ipadhd.png", "UI/Button/bt_clnext_a-hd.png");
    const float scale = 0.8f * normal.scale;
    eng::MenuItemImage* close =
        eng::MenuItemImage::create(normal.file, pressed.file, [this](eng::Ref* sender) { clickMisClose(sender); });
    close->setScale(scale);
    close->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    close->setPosition(centre + eng::Vec2(0, -128 * s));
    // With an art scale of 1 the button rests at 0.8, grows to 0.88, shrinks to 0.72 and comes
    // back to 0.8, over and over.
    close->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::ScaleTo::create(0.3f, 1.1f * scale),
                                                                      eng::ScaleTo::create(0.4f, 0.9f * scale),
                                                                      eng::ScaleTo::create(0.5f, scale), nullptr)));
    eng::Menu* menu = eng::Menu::create(close, nullptr);
    menu->setPosition(eng::Vec2::ZERO);
    misWindowLayer->addChild(menu, 2);

    // At z -1 the dim lies beneath the backing at 0, the title and text at 1 and the button at 2.
    // As a child of the window's node it goes away together with it.
    makeScreenRect(eng::Color3B(0, 0, 100), 120, -1, misWindowLayer);
}

void BattleLayer::clickMisClose(eng::Ref*) {
    // The pointer is cleared on closing, so a further call ends here and startReady runs once for
    // each window.
    if (!misWindowLayer) return;
    removeChild(misWindowLayer, true);
    misWindowLayer = nullptr;
    isMisWindowOn = false;
    startReady();
}

// --- tile hints --------------------------------------------------------------------------------------

void BattleLayer::showTutorial() {
    if (!curStageSpr) return;
    const TileType hinted = curStageSpr->tutorialTileType;
    const char* text = mission_rules::tileHintText(hinted);
    // Tile types without a hint have no text, and then nothing is shown.
    if (!text) return;
    for (const TileSprite* tile : tileArray) {
        // Every tile of the hinted type gets its own message, so a stage with four of them shows
        // the text four times.
        if (tile->kind == hinted) viewMsg(text, kZTileHint, tile->getPosition(), 0.6f, 1.5f, 6.0f);
    }
}

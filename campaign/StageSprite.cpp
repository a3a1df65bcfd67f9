// The stage holder: creation and the filling of the definition from the stage table.
#include "campaign/StageSprite.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "state/records/StageData_MEM.h"
#include "state/screens/SaveLayer.h"

// Builds a stage object from one record: creation refuses a missing record, then init fills the
// definition, tiles and texts before it draws the card. That order matters, as the drawing uses
// the screen scale and the level from the definition. Enemy amounts are cut at random during the
// filling, so two objects made from the same record can differ.
StageSprite* StageSprite::create(SaveLayer* owner, StageData_MEM* record) {
    if (!record) {
        eng::log("StageSprite::create : stageData 가 없음");
        return nullptr;
    }
    return eng::createAutoreleased<StageSprite>(owner, record);
}

bool StageSprite::init(SaveLayer* owner, StageData_MEM* record) {
    if (!eng::Sprite::init()) return false;
    ownerLayer = owner;
    stageData = record;
    metrics = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize());
    dataTileArr.reserve(kTileRoom);
    initClassData();
    addBG();
    addStarSpr();
    return true;
}

void StageSprite::initClassData() {
    const int32_t region = stageData->region;
    const int32_t stageNo = stageData->stageNo;
    // Assigns just the StageDefinition part of this object; the sprite part and the card's own
    // members are untouched.
    static_cast<StageDefinition&>(*this) = stageDefinitionOf(region, stageNo);
    if (!stageRowOf(region, stageNo)) {
        eng::log("StageSprite::initClassData 범위 에러 : region %d, stageNo %d; the defaults stay", region, stageNo);
    }
    dataTileArr.clear();
    for (const StageTile& tile : stageTilesOf(region, stageNo)) {
        if (DataTile* cell = DataTile::create(tile.tileType, tile.pX, tile.pY)) dataTileArr.pushBack(cell);
    }
    // The cut visits the cut kinds in their order, each over the groups Common to Boss.
    for (UnitKind kind : kCutKinds) {
        // Each group is compared on its own, so two groups of the same kind are both cut, each
        // with its own random draw.
        if (kind_Common == kind) adjustTargetAmt_Random(&amt_Common);
        if (kind_Rare == kind) adjustTargetAmt_Random(&amt_Rare);
        if (kind_Special == kind) adjustTargetAmt_Random(&amt_Special);
        if (kind_Boss == kind) adjustTargetAmt_Random(&amt_Boss);
    }
    const LangType lang = ownerLayer ? ownerLayer->getLanguageType() : LangType::English;
    stageTitle = title.in(lang);
    stageDesc = story.in(lang);
}

void StageSprite::adjustTargetAmt_Random(int32_t* amount) {
    if (!amount) return;
    *amount = cutEnemyAmount(*amount, eng::Random::instance().arc4random());
}

// Progress 0 means locked; from 1 upwards the stage is open.
bool StageSprite::isLocked() const { return stageData->prog == 0; }

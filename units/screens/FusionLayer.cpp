// Fusion screen: set-up, the tier collection panel, the ready-for-fusion covers and the way back.
#include "units/screens/FusionLayer.h"

#include "actors/summon/SummonIconSprite.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "units/widgets/FusionSlotSprite.h"

// Builds the fusion screen on top of the shared unit screen: the base lays out pages and tabs, and
// this code adds the tray and the tier panel. init must run createUI before createMenu, whose
// arrow buttons stand relative to the page position set there. Entering the screen recounts the
// cards, fills the panel and starts the music; leaving goes through changeScene.
eng::Scene* FusionLayer::createScene() { return eng::sceneWith<FusionLayer>(); }

FusionLayer* FusionLayer::create() { return eng::createAutoreleased<FusionLayer>(); }

bool FusionLayer::init() {
    eng::log("FusionLayer::init");
    const TabScreenSetUp base = initTabScreen(MenuLType::Fusion, BGCity);
    // Under the cheat warning init still succeeds, so the layer exists without its screen; a
    // failed base makes init fail too.
    if (base != TabScreenSetUp::Ready) return base == TabScreenSetUp::UnderCheatWarning;
    createUI();
    createMenu();
    refreshCurPageSummonicons();
    return true;
}

void FusionLayer::createUI() {
    // The base call comes first because it sets curPage_SumIcon_Pos, from which the tray is placed
    // below.
    MenuLayer::createUI();
    // The fusion screen shows no formation column.
    if (equipBG) equipBG->setVisible(false);
    const float s = getScreenScale();
    fusionSlot = FusionSlotSprite::create(this);
    if (fusionSlot) {
        fusionSlot->setPosition(curPage_SumIcon_Pos + eng::Vec2(-895.4f * s, -592.8f * s));
        addChild(fusionSlot, kZButton);
    }
    dimPanelNode = eng::Node::create();
    dimPanelNode->setCascadeOpacityEnabled(true);
    addChild(dimPanelNode, kZLabel);
}

void FusionLayer::onEnter() {
    MenuLayer::onEnter();
    refreshAllUnitDataIHave();
    playScreenMusic();
}

void FusionLayer::playScreenMusic() {
    if (isBGMOn) setBGM(kMusic, false);
}

// --- the tier collection panel --------------------------------------------------------------------------

void FusionLayer::refreshUnitCount() {
    const tier_collection::TierCount count = tier_collection::countTiers(myCardArray_MEM);
    tierKindCount = count.kinds;
    tierOwnedCount = count.owned;
}

void FusionLayer::refreshAllUnitDataIHave() {
    if (!dimPanelNode) return;  // the screen stayed unbuilt under the cheat warning
    refreshUnitCount();
    tier_collection::fillPanel(dimPanelNode, {tierKindCount, tierOwnedCount}, getLanguageType(), 40 * getScreenScale(),
                               winSize.height, getScreenScale());
}

// --- covers and back ---------------------------------------------------------------------------------------

void FusionLayer::refreshFusionCover_InCurSumIconArr() {
    // Marks are cleared first, then set again for the tray's cards. A ready card from another page
    // has no icon here and is skipped.
    for (SummonIconSprite* icon : curPage_SumIcon_Arr) icon->spr_FusionMark->setVisible(false);
    if (!fusionSlot) return;
    for (const SummonIconSprite* ready : fusionSlot->readyArr) {
        if (SummonIconSprite* icon = pageIconOf(ready->cardMEM.get())) icon->spr_FusionMark->setVisible(true);
    }
}

void FusionLayer::backScene(eng::Ref*) {
    if (!isAbleToWorkState() || isChangingScene() || isUnitInfoLOn) return;
    playEffect(kBackSound);
    saveGameData_To_MEM();
    // changeScene accepts RegionMap from any tab, and it also stops the music and fades out.
    changeScene(MenuLType::RegionMap);
}

// Unit book: set-up, pages of icons, the tier collection panel and the way back to the menu.
#include "units/screens/UnitBookLayer.h"

#include "actors/summon/SummonIconSprite.h"
#include "app/DialogWindow.h"
#include "app/SceneRegistry.h"
#include "app/SpineButton.h"
#include "app/Text3.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TransitionFade.h"
#include "engine/audio/AudioEngine.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/records/CardData_MEM.h"
#include "units/rules/UnitBookRules.h"
#include "units/rules/UnitPageRules.h"
#include "units/widgets/CardSprite.h"
#include "units/widgets/TierCollectionPanel.h"

namespace {

namespace pages = unit_page_rules;

// Builds a browsable book of unit kinds from the saved cards. Set-up loads the state, makes one
// entry per kind in book order, then lays out the background, labels, arrows, icons and tier
// panel. The page number is the shared state: turning a page changes it first, then rebuilds the
// icons and the label from it. The entries are copies, so showing them leaves the player's cards
// alone, while the tier counts come from the cards themselves. Leaving sets a flag that blocks
// further page turns and exits.
constexpr SpnBtnType kLeftArrowKind = 3;
constexpr SpnBtnType kRightArrowKind = 5;
constexpr int kMapRegion = 7;  // the region map drawn behind the book

constexpr Text3 kTitle{"[g]유닛 수집 도감[/]", "[g]ユニットコレクションブック[/]", "[g]Unit Collection Book[/]"};

}  // namespace

eng::Scene* UnitBookLayer::createScene() { return eng::sceneWith<UnitBookLayer>(); }

UnitBookLayer* UnitBookLayer::create() { return eng::createAutoreleased<UnitBookLayer>(); }

// Constructor and destructor are defined here because the header only forward-declares the element
// types of its RefVector members, while this file includes them in full.
UnitBookLayer::UnitBookLayer() = default;

UnitBookLayer::~UnitBookLayer() = default;

bool UnitBookLayer::init() {
    eng::log("UnitBookLayer::init");
    if (!SaveLayer::init()) return false;
    activeCard_1_Arr.reserve(1);
    activeCardMEM = nullptr;
    // The order from here on matters: the entries need the loaded cards, the labels need the page
    // numbers set with the entries, and the arrows need the icon origin set in addUI. The icons
    // and the tier panel come after all of these.
    loadGameData_From_MEM();
    initAllUnits();
    addBG();
    addUI();
    createMenu();
    refreshCurPageSummonicons();
    refreshAllUnitDataIHave();
    if (isBGMOn) setBGM(kMusic, false);
    turnOnBackKey();
    return true;
}

void UnitBookLayer::onEnter() {
    SaveLayer::onEnter();
    setTouchEnabled(true);
    // Touches the book accepts are kept from whatever lies beneath it.
    setSwallowsTouches(true);
}

void UnitBookLayer::onExit() {
    setTouchEnabled(false);
    SaveLayer::onExit();
}

// Pairs each kind of the book with the first card of that kind in the player's array; later cards
// of the same kind are ignored, even if their levels are higher.
void UnitBookLayer::initAllUnits() {
    curCardPage_Dic = 1;
    maxCardPage = pages::maxPage(unit_book::kBookOrder.size());
    all_DicMEM_Arr.clear();
    all_DicMEM_Arr.reserve(unit_book::kEntryCount);
    for (int32_t kind : unit_book::kBookOrder) {
        CardData_MEM* entry = CardData_MEM::create();
        const CardData_MEM* owned = nullptr;
        for (const CardData_MEM* card : myCardArray_MEM) {
            if (card->unitKind == kind) {
                owned = card;
                break;
            }
        }
        // The copy comes before the two assignments because it may bring the card's own formed
        // flag along. An owned card outside the formation could have 0 there and would then look
        // like a kind never owned.
        if (owned) entry->copyValue(owned);
        entry->unitKind = kind;
        // The entry's formed flag marks an owned kind; the book never forms anything.
        entry->is_Formed = owned ? 1 : 0;
        all_DicMEM_Arr.pushBack(entry);
    }
}

void UnitBookLayer::addBG() {
    const float s = getScreenScale();
    const eng::Vec2 centre(winSize.width / 2, winSize.height / 2);
    eng::Sprite* ground = eng::Sprite::create("ObbImg/Map/stage_bg.jpg");
    ground->setPosition(centre);
    ground->setScale(2 * s);
    addChild(ground, kZBackground);
    char stem[40];
    // Region 7 gives "ObbImg2/Map/spn_reg_07", 22 characters, which fits the buffer with room to
    // spare. The skeleton and its atlas share this stem.
    std::snprintf(stem, sizeof stem, "ObbImg2/Map/spn_reg_%02d", kMapRegion);
    eng::SkeletonNode* map = eng::SkeletonNode::create(std::string(stem) + ".json", std::string(stem) + ".atlas", s);
    // The map is decoration: without it the book goes on with the plain ground picture.
    if (!map) return;  // logged by the skeleton
    map->setPosition(centre);
    addChild(map, kZMap);
}

void UnitBookLayer::addUI() {
    const float s = getScreenScale();
    title_Dial = DialogWindow::create();
    title_Dial->setEnv(14);
    title_Dial->runTxt(kTitle.in(getLanguageType()));
    title_Dial->setOpacity(0);
    title_Dial->runAction(eng::FadeIn::create(0.1f));
    addChild(title_Dial, kZLabel);

    curPage_SumIcon_Pos = eng::Vec2(winSize.width / 2 + 26 * s, winSize.height / 2 + 70 * s);
    // The row under the icons: createMenu puts the arrows at this same height, and the two page
    // numbers sit 20 scaled units lower, between the arrows.
    const eng::Vec2 c = curPage_SumIcon_Pos + eng::Vec2(0, -532 * s);
    const ArtChoice art =
        getMetrics().pickArt("UI/BattleReadyUI/bt_curpagebg-ipadhd.png", "UI/BattleReadyUI/bt_curpagebg-hd.png");
    curPageBG = eng::Sprite::create(art.file);
    curPageBG->setScale(art.scale);
    curPageBG->setOpacity(200);
    curPageBG->setAnchorPoint(eng::Vec2(0, 1));
    curPageBG->setPosition(curPage_SumIcon_Pos + eng::Vec2(-144 * s, 176 * s));
    addChild(curPageBG, kZPageBG);

    curCardPage_Label = addNumberLabel("wh", curCardPage_Dic, c + eng::Vec2(206 * s, -20 * s), eng::Vec2(1, 0), 160, kZLabel);
    maxCardPage_Label = addNumberLabel("gr", maxCardPage, c + eng::Vec2(266 * s, -20 * s), eng::Vec2(0, 0), 160, kZLabel);

    dimPanelNode = eng::Node::create();
    // Lets one opacity change on the holder dim the whole tier panel.
    dimPanelNode->setCascadeOpacityEnabled(true);
    addChild(dimPanelNode, kZLabel);
}

void UnitBookLayer::createMenu() {
    const float s = getScreenScale();
    const CornerButton exit = addTopRightButton("UI/Button/bt_exit", [this](eng::Ref* sender) { backScene(sender); },
                                                "UnitBookLayer::createMenu - 나가기 버튼 그림이 없음", kZLabel);
    exitItem = exit.item;
    exitMenu = exit.menu;
    buttonLeft = addLanguageButton(kLeftArrowKind, curPage_SumIcon_Pos + eng::Vec2(0, -532 * s), kZButton);
    buttonRight = addLanguageButton(kRightArrowKind, curPage_SumIcon_Pos + eng::Vec2(726 * s, -532 * s), kZButton);
}

// --- pages ------------------------------------------------------------------------------------------

void UnitBookLayer::refreshCurPageSummonicons() {
    // Rebuilds the page from nothing: the old icons leave the screen first, then the array drops
    // them. Clearing the array alone would leave them drawn, since the screen holds them as
    // children too.
    refreshMaxPageLabel();
    for (SummonIconSprite* icon : curPage_SumIcon_Arr) icon->removeFromParent();
    curPage_SumIcon_Arr.clear();
    const pages::PageRange range = pages::pageRange(curCardPage_Dic, all_DicMEM_Arr.size());
    const float s = getScreenScale();
    // The range stops before its end, and the cell counts from the page's first entry: with 16 to
    // a page, entry 18 is on page 2 and takes cell 18 - 16 = 2.
    for (std::size_t i = range.first; i < range.end; ++i) {
        CardData_MEM* entry = all_DicMEM_Arr.at(i);
        SummonIconSprite* icon = SummonIconSprite::create(entry, this, true);
        // The cell follows from the entry's index, so an icon that cannot be made leaves a gap and
        // the others keep their places.
        if (!icon) continue;  // logged by the icon
        const eng::Vec2 cell = pages::pageCell(curPage_SumIcon_Pos, static_cast<int>(i - range.first), s);
        icon->setPosition(cell);
        icon->pos_Dst = cell;
        icon->viewOff_noBPCover();
        // The inactive cover darkens a kind never owned: its picture shows, dimmed.
        if (icon->spr_CoolShade) icon->spr_CoolShade->setVisible(entry->is_Formed == 0);
        curPage_SumIcon_Arr.pushBack(icon);
        addChild(icon, kZIcon);
    }
}

void UnitBookLayer::refreshMaxPageLabel() {
    // Counted from the entries actually made, so the label and the arrows' limits follow the
    // array.
    maxCardPage = pages::maxPage(all_DicMEM_Arr.size());
    if (maxCardPage_Label) maxCardPage_Label->setString(std::to_string(maxCardPage));
}

void UnitBookLayer::refreshCurPageLabel() {
    if (curCardPage_Label) curCardPage_Label->setString(std::to_string(curCardPage_Dic));
}

void UnitBookLayer::moveItemLeft(eng::Ref*) { turnPage(pages::previousPage(curCardPage_Dic, maxCardPage)); }

void UnitBookLayer::moveItemRight(eng::Ref*) { turnPage(pages::nextPage(curCardPage_Dic, maxCardPage)); }

void UnitBookLayer::turnPage(int32_t page) {
    // Once the book is leaving, an arrow tapped during the fade neither sounds nor rebuilds the
    // page.
    if (!isAbleToWorkState()) return;
    if (isEffOn) getAudioEngine()->playEffect(kPageSound, 1.0f, 0.0f, 1.0f);
    // Set before the two refreshes, as both read the page from this field.
    curCardPage_Dic = page;
    refreshCurPageSummonicons();
    refreshCurPageLabel();
}

// --- the tier collection panel ------------------------------------------------------------------------

void UnitBookLayer::refreshUnitCount() {
    // Counts from the player's cards, not the book's entries, so it does not depend on the formed
    // flags set there.
    const tier_collection::TierCount count = tier_collection::countTiers(myCardArray_MEM);
    amt_TierUnit = count.kinds;
    owned_TierUnit = count.owned;
}

void UnitBookLayer::refreshAllUnitDataIHave() {
    // The recount comes first because the panel is filled from the two arrays it writes.
    refreshUnitCount();
    tier_collection::fillPanel(dimPanelNode, {amt_TierUnit, owned_TierUnit}, getLanguageType(), 10 * getScreenScale(),
                               winSize.height, getScreenScale());
}

// --- back -----------------------------------------------------------------------------------------------

void UnitBookLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key == eng::KeyCode::BACK) backScene(nullptr);
}

void UnitBookLayer::backScene(eng::Ref*) {
    if (!isAbleToWorkState()) return;
    // The menu is made before anything is given up. If that fails, the music plays on, the flag
    // stays clear and the player can try again.
    eng::Scene* menu = SceneRegistry::make<SceneTarget::MainMenu>();
    if (!menu) {
        eng::log("UnitBookLayer::backScene - the main menu could not be made; the book stays");
        return;
    }
    if (isBGMOn) getAudioEngine()->stopBackgroundMusic();
    // Set before the one-second fade starts, so a second tap or back key during it cannot replace
    // the scene again. Nothing here clears it, as the book is on its way out.
    isLeaving = true;
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(1.0f, menu, eng::Color3B::BLACK));
}

// Unit screens' base: set-up, layout, tabs, scene changes, back key, the store and the banners.
#include "units/screens/MenuLayer.h"

#include "app/GoldGemUI.h"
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
#include "engine/SpriteFrameCache.h"
#include "engine/TransitionFade.h"
#include "engine/audio/AudioEngine.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/records/StageData_MEM.h"
#include "units/rules/UnitPageRules.h"
#include "units/widgets/CardSprite.h"
#include "units/widgets/RewardBoxSprite.h"
#include "actors/summon/SummonIconSprite.h"

namespace {

// Gives the unit screens their common frame: picture layout, tabs, page arrows, scene changes, the
// back key, the shop and two one-time banners. A tab screen starts with initTabScreen, then
// createUI, then createMenu, since the buttons use positions that createUI computes. Leaving runs
// from changeScene through a fade to changeScene_Core, while the shop is pushed on top and popped
// again. isOpeningShop and the scene-change state block input in between, and
// stayAfterMissingScene undoes both if the next scene cannot be made.
constexpr SpnBtnType kTabKinds[] = {11, 12, 13, 14};  // formation, status, fusion, shop
constexpr SpnBtnType kLeftArrowKind = 3;
constexpr SpnBtnType kRightArrowKind = 5;
constexpr SpnBtnType kUnitInfoKind = 11;
constexpr int kSellOpensAt = 7;    // region 0 stage 7 open: the trash can shows
constexpr int kSellBannerAt = 4;   // region 0 stage 4 open: the selling banner is due
constexpr int kFusionOpensAt = 8;  // region 0 stage 8 open: fusion unlocks

// The progress of a stage of region 0; a missing record counts as locked.
int32_t firstRegionProg(const SavedPlayerState& state, int stageNo) {
    const StageData_MEM* record = findStageRecord(state.myStageArray_A_MEM, 0, stageNo);
    // Callers compare the result with 0 only, so any other progress value counts as open.
    return record ? record->prog : 0;
}

constexpr Text3 kSellBanner{"[r]<판매>[/] 열림!", "<販売>[/]開！", "[r]<Sell>[/] Open!"};
constexpr Text3 kFusionBanner{"[r]<퓨전>[/] 열림!", "[r]<フュージョン>[/]開！", "[r]<Fusion>[/] Open!"};

}  // namespace

MenuLayer::MenuLayer() = default;

MenuLayer::~MenuLayer() = default;

bool MenuLayer::init() {
    if (!SaveLayer::init()) return false;
    curPage_SumIcon_Arr.reserve(unit_page_rules::kIconsPerPage);
    sel_SumIcon_Arr.reserve(7);
    moveIcon_1_Arr.reserve(1);
    activeCard_1_Arr.reserve(1);
    rewardBoxArr.reserve(1);
    activeCardMEM = nullptr;
    curStageSpr = nullptr;
    buttonUnitInfo = nullptr;
    turnOnBackKey();
    eng::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
    return true;
}

MenuLayer::TabScreenSetUp MenuLayer::initTabScreen(MenuLType kind, BGType background) {
    // The kind and the two mode flags are set before init and loading, so whatever runs from here
    // on sees a normal tab screen.
    curMenuLType = kind;
    isVS = false;
    isInfinite = false;
    // The qualified call is needed: a subclass's init calls this method, so a virtual init() here
    // would call itself without end.
    if (!MenuLayer::init()) return TabScreenSetUp::Failed;
    loadGameData_From_MEM();
    // Stops before the page and the background are set; the caller must then build nothing
    // further.
    if (endsSetUpUnderCheatWarning()) return TabScreenSetUp::UnderCheatWarning;
    curCardPage = 1;
    drawBG(background, BGTimeNone);
    return TabScreenSetUp::Ready;
}

void MenuLayer::onEnter() {
    eng::log("MenuLayer::onEnter");
    SaveLayer::onEnter();
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

void MenuLayer::onExit() {
    setTouchEnabled(false);
    SaveLayer::onExit();
}

eng::Sprite* MenuLayer::sizedPicture(const char* stem, int opacity) const {
    // Takes one of two files by screen metrics, along with the scale that fits the chosen file.
    const ArtChoice art = getMetrics().pickArt(std::string(stem) + "-ipadhd.png", std::string(stem) + "-hd.png");
    eng::Sprite* picture = eng::Sprite::create(art.file);
    picture->setScale(art.scale);
    // The cast keeps the low eight bits, so opacity must lie in 0 to 255; 256 would turn into 0.
    picture->setOpacity(static_cast<uint8_t>(opacity));
    return picture;
}

void MenuLayer::playEffect(const char* file) {
    if (isEffOn) getAudioEngine()->playEffect(file, 1.0f, 0.0f, 1.0f);
}

// --- layout -------------------------------------------------------------------------------------------

void MenuLayer::createUI() {
    const float s = getScreenScale();
    const float w = winSize.width;
    const float h = winSize.height;
    const bool versusReady = isVS && curMenuLType == MenuLType::BattleReady;
    // For a 2048 x 1536 window with s = 1, the formation starts at (120, 1148) and the page at
    // (1050, 838).
    sel_SumIcon_Pos = eng::Vec2(120 * s, h / 2 + 380 * s);
    curPage_SumIcon_Pos = eng::Vec2(w / 2 + 26 * s, h / 2 + 70 * s);
    if (versusReady) {
        // The pages and the formation lie out of sight on the versus screen.
        sel_SumIcon_Pos += eng::Vec2(w, h);
        curPage_SumIcon_Pos += eng::Vec2(w, h);
    }
    // Computed after the versus shift, so the last cell moves out of sight together with the
    // first.
    curPage_SumIcon_LastPos = unit_page_rules::lastPageCell(curPage_SumIcon_Pos, s);
    // The centre of the bottom row, 532 * s below the first icon. With the page at (1050, 838) and
    // s = 1 it is (1050, 306), which puts the trash can at (1534, 306).
    const eng::Vec2 c = curPage_SumIcon_Pos + eng::Vec2(0, -532 * s);
    addPageLabels(c);

    iconMoveSpn = eng::SkeletonNode::create("ObbImg2/UISpn/uisp_05_iconmove.json",
                                            "ObbImg2/UISpn/uisp_05_iconmove.atlas", s);
    iconMoveSpn->setAnimation(0, "wait", true);
    iconMoveSpn->setOpacity(200);
    iconMoveSpn->setVisible(false);
    addChild(iconMoveSpn, kZHint);

    trashCan = eng::Sprite::create("UI/BattleReadyUI/trashcan.png");
    trashCan->setPosition(c + eng::Vec2(484 * s, 0));
    trashCan->setScale(s);
    // Visibility is decided once, while the screen is built; showTutorial later relies on it.
    trashCan->setVisible(firstRegionProg(*this, kSellOpensAt) != 0);
    addChild(trashCan, kZButton);

    equipBG = sizedPicture("UI/BattleReadyUI/bt_equipbg", 255);
    equipBG->setAnchorPoint(eng::Vec2(0, 0.5f));
    // This picture does not hang on the shifted page position, so the versus screen needs its own
    // offset here, as does the counter below.
    equipBG->setPosition(versusReady ? eng::Vec2(-2 * w, 0) : eng::Vec2(0, h / 2));
    addChild(equipBG, kZPageBG);

    curPageBG = sizedPicture("UI/BattleReadyUI/bt_curpagebg", 200);
    curPageBG->setAnchorPoint(eng::Vec2(0, 1));
    curPageBG->setPosition(curPage_SumIcon_Pos + eng::Vec2(-144 * s, 176 * s));
    addChild(curPageBG, kZPageBG);

    GoldGemUI* counter = GoldGemUI::create(this, GoldGemBoth);
    if (counter) {
        if (versusReady) counter->setPosition(counter->getPosition() + eng::Vec2(2 * w, 0));
        addChild(counter, kZLabel);
    }
    goldGemUI = counter;

    moveSignal = sizedPicture("UI/BattleReadyUI/movesignal", 150);
    moveSignal->setVisible(false);
    addChild(moveSignal, kZMoveSignal);
}

void MenuLayer::addPageLabels(eng::Vec2 c) {
    const float s = getScreenScale();
    // The two numbers stand 60 * s apart, at 206 * s and 266 * s from the row's start, between the
    // left and right arrows.
    curCardPage_Label = addNumberLabel("wh", curCardPage, c + eng::Vec2(206 * s, -20 * s), eng::Vec2(1, 0), 160, kZLabel);
    maxCardPage_Label = addNumberLabel("gr", maxCardPage, c + eng::Vec2(266 * s, -20 * s), eng::Vec2(0, 0), 160, kZLabel);
}

void MenuLayer::createMenu() {
    const float s = getScreenScale();
    // backScene is called virtually, so a subclass's own way back, such as the fusion screen's,
    // serves this button too.
    const CornerButton exit = addTopRightButton("UI/Button/bt_exit", [this](eng::Ref* sender) { backScene(sender); },
                                                "MenuLayer::createMenu - 나가기 버튼 그림이 없음", kZLabel);
    exitItem = exit.item;
    exitMenu = exit.menu;

    addTabs();
    addPageButtons();
    // Must follow addTabs, because it marks the current screen's tab among the buttons made there.
    refreshMainMenu();
    // The infinite mode hides the four tabs; the versus mode hides three of them in addTabs and
    // keeps the shop.
    if (isInfinite) {
        for (SpineButton* tab : {menuBtRed, menuStatus, menuFusion, menuShop}) {
            if (tab) tab->setVisible(false);
        }
    }
    // The top-left corner of the shown card's place.
    buttonUnitInfo = addLanguageButton(kUnitInfoKind, eng::Vec2(winSize.width / 2 - 540 * s, winSize.height / 2 - 8 * s), kZHint);
    if (buttonUnitInfo) buttonUnitInfo->setVisible(false);
}

void MenuLayer::addTabs() {
    const float s = getScreenScale();
    const eng::Vec2 a(winSize.width / 2 - 560 * s, winSize.height - 110 * s);
    // The step is cut to a whole number so the tabs keep equal gaps: s = 0.33 gives 72.6, cut to
    // 72, and offsets of 0, 72, 144 and 216.
    const float step = static_cast<float>(static_cast<int>(220 * s));
    // The order must match kTabKinds, since one index picks both the button kind and the field
    // that receives it.
    SpineButton** tabs[] = {&menuBtRed, &menuStatus, &menuFusion, &menuShop};
    for (int i = 0; i < 4; ++i) *tabs[i] = addLanguageButton(kTabKinds[i], a + eng::Vec2(step * static_cast<float>(i), 0), kZButton);
    // Reads the flag that showTutorial sets when the fusion banner appears; until then the tab
    // shows as locked.
    if (menuFusion && !isOpenFusionMenu) menuFusion->changeToLock(true);
    if (isVS) {
        for (SpineButton* tab : {menuBtRed, menuStatus, menuFusion}) {
            if (tab) tab->setVisible(false);
        }
    }
}

void MenuLayer::addPageButtons() {
    const float s = getScreenScale();
    // The left arrow stands on the same point as the page row's centre in createUI, and the right
    // one 726 * s further along.
    buttonLeft = addLanguageButton(kLeftArrowKind, curPage_SumIcon_Pos + eng::Vec2(0, -532 * s), kZButton);
    buttonRight = addLanguageButton(kRightArrowKind, curPage_SumIcon_Pos + eng::Vec2(726 * s, -532 * s), kZButton);
}

void MenuLayer::refreshMainMenu() {
    SpineButton* own = nullptr;
    switch (curMenuLType) {
        case MenuLType::BattleReady: own = menuBtRed; break;
        case MenuLType::Status: own = menuStatus; break;
        case MenuLType::Fusion: own = menuFusion; break;
        // A kind without a tab of its own leaves the tabs as they are. The shop tab never becomes
        // own, so it is turned off with the others.
        default:
            eng::log("MenuLayer::refreshMainMenu 에서 범위 에러 발생! %d", static_cast<int32_t>(curMenuLType));
            return;
    }
    for (SpineButton* tab : {menuBtRed, menuStatus, menuFusion, menuShop}) {
        if (tab) tab->turnTo(tab == own);
    }
}

// --- virtual hooks --------------------------------------------------------------------------------

void MenuLayer::refreshMenuItem() { eng::log("MenuLayer::refreshMenuItem"); }

// The base only logs; a screen with a fusion tray overrides this to mark its icons.
void MenuLayer::refreshFusionCover_InCurSumIconArr() { eng::log("MenuLayer::refreshFusionCover_InCurSumIconArr"); }

// --- tabs and scene changes ------------------------------------------------------------------------

void MenuLayer::openBtRedScene(eng::Ref*) { changeScene(MenuLType::BattleReady); }

void MenuLayer::openStatusScene(eng::Ref*) { changeScene(MenuLType::Status); }

void MenuLayer::openFusionScene(eng::Ref*) { changeScene(MenuLType::Fusion); }

void MenuLayer::changeScene(MenuLType target) {
    // Kinds that replace nothing are refused before the fade, which would leave the screen dark.
    const bool leads = target == MenuLType::MainMenu || target == MenuLType::RegionMap ||
                       ((target == MenuLType::BattleReady || target == MenuLType::Status ||
                         target == MenuLType::Fusion) && target != curMenuLType);
    if (!leads) {
        eng::log("MenuLayer::changeScene 에서 범위 에러 발생! %d", static_cast<int32_t>(target));
        return;
    }
    // Tested before the change is marked as begun, so a second tap during the fade neither saves
    // again nor queues another swap.
    if (isChangingScene()) return;
    beginSceneChange();
    if (isBGMOn) getAudioEngine()->stopBackgroundMusic();
    playEffect(kTabSound);
    // The state is stored before the swap because the next tab screen loads it again in
    // initTabScreen.
    saveGameData_To_MEM();
    fadeOut();
    // The wait equals the fade time, so the scene is swapped once the screen is dark.
    getActionRunner()->runAction(eng::Sequence::create(
        eng::DelayTime::create(kFadeSeconds), eng::CallFunc::create([this, target] { changeScene_Core(target); }),
        nullptr));
}

void MenuLayer::changeScene_Core(MenuLType target) {
    eng::Scene* next = nullptr;
    // Must handle the same kinds that changeScene lets through. A kind accepted there but absent
    // here would end in the default branch after the fade, with the scene change still marked as
    // running.
    switch (target) {
        case MenuLType::BattleReady: next = SceneRegistry::make<SceneTarget::BattleReady>(false, false); break;
        case MenuLType::Status: next = SceneRegistry::make<SceneTarget::Status>(); break;
        case MenuLType::Fusion: next = SceneRegistry::make<SceneTarget::Fusion>(); break;
        case MenuLType::MainMenu: next = SceneRegistry::make<SceneTarget::MainMenu>(); break;
        case MenuLType::RegionMap: next = SceneRegistry::make<SceneTarget::RegionMap>(); break;
        default: eng::log("MenuLayer::changeScene 에서 범위 에러 발생!"); return;
    }
    if (!next) {
        stayAfterMissingScene();
        return;
    }
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(kFadeSeconds, next, eng::Color3B::BLACK));
}

void MenuLayer::stayAfterMissingScene() {
    eng::log("MenuLayer: the next screen could not be made; the screen stays");
    // Undoes what either caller did before its fade: changeScene marked a scene change,
    // openShopScene set isOpeningShop, and both stopped the music, which playScreenMusic starts
    // again.
    endSceneChange();
    isOpeningShop = false;
    fadeInWithLoading();
    playScreenMusic();
}

void MenuLayer::backScene(eng::Ref*) {
    if (!MenuLayer::isAbleToWorkState() || isChangingScene() || isUnitInfoLOn) return;
    if (isBGMOn) getAudioEngine()->stopBackgroundMusic();
    // The versus and infinite modes lead back to the main menu, the other screens to the region
    // map.
    changeScene(isVS || isInfinite ? MenuLType::MainMenu : MenuLType::RegionMap);
}

void MenuLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::BACK) return;
    // With a popup open, the back key answers No and the screen stays; otherwise it acts like the
    // exit button.
    if (getPopupDim()->isVisible()) {
        clickPopupNo(nullptr);
        return;
    }
    backScene(nullptr);
}

// --- the store ---------------------------------------------------------------------------------------

void MenuLayer::openShopScene(eng::Ref*) {
    if (!MenuLayer::isAbleToWorkState()) return;
    fadeOutWithLoading(getLanguageType());
    if (isBGMOn) getAudioEngine()->stopBackgroundMusic();
    playEffect(kTabSound);
    refreshActiveCard_1_Arr(true, nullptr);
    for (SummonIconSprite* icon : sel_SumIcon_Arr) icon->viewOff_Choose();
    // From here isAbleToWorkState is false, so a second tap cannot open the shop again;
    // closeShopScene or a failed creation clears the flag.
    isOpeningShop = true;
    getActionRunner()->runAction(eng::Sequence::create(
        eng::DelayTime::create(kFadeSeconds), eng::CallFunc::create([this] { moveToShopScene(); }), nullptr));
}

void MenuLayer::moveToShopScene() {
    eng::Scene* shop = SceneRegistry::make<SceneTarget::CashShop>(this);
    if (!shop) {
        stayAfterMissingScene();
        return;
    }
    // Pushed rather than replaced, so this screen stays on the stack and popScene in
    // closeShopScene returns to it.
    eng::Director::getInstance()->pushScene(eng::TransitionFade::create(1.0f, shop, eng::Color3B::BLACK));
}

void MenuLayer::closeShopScene(eng::Scene*) {
    isOpeningShop = false;
    fadeInWithLoading();
    eng::Director::getInstance()->popScene();
    // Runs after the pop, when frames the shop no longer uses can be dropped from the cache.
    eng::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
}

// --- banners, idle guard, drag reset ----------------------------------------------------------------

void MenuLayer::pulseTutorialNode(eng::Node* node, float low, float high, float rest) {
    // The pulse lasts 0.2 + 0.4 + 1.0 = 1.6 seconds. It ends at rest, which must be the node's
    // normal scale: s for the trash can, 1.0 for the fusion tab.
    node->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, low), eng::ScaleTo::create(0.4f, high),
                                          eng::ScaleTo::create(1.0f, rest), nullptr));
}

void MenuLayer::showTutorial() {
    if (isVS || isInfinite) return;
    const float s = getScreenScale();
    const LangType lang = getLanguageType();
    // The banner also needs a visible trash can. With stage 4 open but stage 7 still locked the
    // can is hidden, so nothing shows and the flag stays 0 for a later try.
    if (firstRegionProg(*this, kSellBannerAt) != 0 && !isOpenSellMenu && trashCan && trashCan->isVisible()) {
        pulseTutorialNode(trashCan, 0.8f, 1.5f, s);
        viewBalloonMsg(kSellBanner.in(lang), kZMessage, trashCan->getPosition() + eng::Vec2(0, 160 * s), 1.5f, 1.5f,
                       1.5f);
        showTutorial_AddEffWithPos(trashCan->getPosition());
        // Set together with the banner so that it does not show a second time.
        isOpenSellMenu = 1;
    }
    if (firstRegionProg(*this, kFusionOpensAt) != 0 && !isOpenFusionMenu && menuFusion) {
        pulseTutorialNode(menuFusion, 0.98f, 1.04f, 1.0f);
        viewBalloonMsg(kFusionBanner.in(lang), kZMessage, menuFusion->getPosition() + eng::Vec2(0, 40 * s), 1.5f,
                       1.5f, 1.5f);
        showTutorial_AddEffWithPos(menuFusion->getPosition());
        isOpenFusionMenu = 1;
        // addTabs reads the flag only while building, so the tab already on screen has to be
        // unlocked here.
        menuFusion->changeToLock(false);
    }
}

bool MenuLayer::isAbleToWorkState() const { return !isDrawingCard && !isOpeningShop; }

void MenuLayer::resetTouchEventState() {
    isSelIconLift = false;
    isMoveMode = false;
    // onTouchMoved adds up startDelta to tell a drag from a tap, so a leftover sum would turn the
    // next tap into a drag.
    startDelta = eng::Vec2::ZERO;
    insert_CardMEM = nullptr;
    if (iconMoveSpn) iconMoveSpn->setVisible(false);
    if (trashCan) trashCan->setBlendFunc(eng::BlendFunc::NORMAL);
    // The icons leave their parent while the array still lists them; clearing it first would leave
    // the copies on the screen with nothing here to find them by.
    for (SummonIconSprite* icon : moveIcon_1_Arr) icon->removeFromParent();
    moveIcon_1_Arr.clear();
}

// The store scene: creation, the tabs, the connecting state, leaving and its messages.
#include "shop/scene/CashShopScene.h"

#include <cstdio>
#include <random>

#include "app/GoldGemUI.h"
#include "app/SpineButton.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "shop/purchase/PurchaseGrant.h"
#include "shop/shelf/CashShopLayer.h"
#include "shop/shelf/MarketMenuItem.h"
#include "state/screens/SaveLayer.h"

namespace {

constexpr SpnBtnType kBadgeKind = 14;
// The tabs have the kinds 0, 1 and 2, the same values runFuncWithKind accepts.
constexpr int kTabCount = 3;
constexpr const char* kFrameTile = "UI/Cashshop/fr_tile_shop.png";

}  // namespace

// Two-step creation: a scene whose init fails is deleted here, while a finished one is handed to
// the autorelease pool, so the caller must retain it or push it to keep it.
CashShopScene* CashShopScene::create(SaveLayer* owner) {
    auto* scene = new CashShopScene();
    if (!scene->initWithOwner(owner)) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// The order of the steps matters. The base init comes first because the helpers use ownerLayer,
// which this class does not set itself; metrics_ and curBtType must be filled before the helpers
// that place nodes and ask for party mode. A false return makes create delete the scene.
bool CashShopScene::initWithOwner(SaveLayer* owner) {
    if (!IapBaseScene::initWithOwner(owner)) return false;
    metrics_ = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize());
    curBtType = owner->curBtType;
    audioEngine = eng::AudioEngine::getInstance();
    marketMenuItemArr.reserve(kTabCount);
    // Units bought while there was no room join first, so the shelf counts them.
    shop_grants::deliverOwed(*owner);

    cashShopLayer = CashShopLayer::create(this, owner);
    if (!cashShopLayer) return false;
    addChild(cashShopLayer, kZShelf);

    const float s = metrics_.scale;
    // Made once and kept hidden; view_On_Connect and view_Off_Connect only switch its visibility.
    connectingSpr = eng::Sprite::create("UI/Market/connecting-hd.png");
    connectingSpr->setScale(2 * s);
    connectingSpr->setPosition(metrics_.centre());
    connectingSpr->setVisible(false);
    addChild(connectingSpr, kZConnecting);

    addBackground();
    addFlash();
    owner->checkRefeshShopItemArr(false);
    addExitButton();
    addBadgeAndTabs();
    addCounterAndTimer();
    // This must follow the shelf and addCounterAndTimer: buildPopup ends in viewOffPopup, which
    // uses both cashShopLayer and cardPreviewNode.
    buildPopup();
    // The highlighted tab comes from the kind the owner remembers, which changeToUnit stores. In
    // party mode there are no tabs and the loop does nothing.
    for (MarketMenuItem* tab : marketMenuItemArr) {
        if (tab->shopMenuKind == owner->curShopMenuKind) tab->turnOn_Active();
        else tab->turnOff_Active();
    }
    audioEngine->setBackgroundMusicVolume(0.7f);
    audioEngine->setEffectsVolume(0.7f);
    if (owner->isBGMOn) owner->setBGM(kMusic, false);
    return true;
}

void CashShopScene::addBackground() {
    const float s = metrics_.scale;
    const eng::Size& win = metrics_.winSize;
    // The pixel format is set on the Director, not on this sprite, so it also reaches beyond the
    // background.
    eng::Director::getInstance()->setDefaultPixelFormat(eng::PixelFormat::RGBA4444);
    background = eng::Sprite::create("UI/Cashshop/shop_bg-hd.png");
    background->setScale(2 * s);
    background->setPosition(metrics_.centre());
    addChild(background, 0);

    // Two rows of frame pieces across the width, the lower one flipped.
    eng::Node* frames = eng::Node::create();
    addChild(frames, kZFrames);
    for (const bool upper : {true, false}) {
        float x = 0;
        // The body runs before the width test, so each row gets at least one piece. With a width
        // of 1000 and a step of 300, pieces stand at 0, 300, 600 and 900, the last one running
        // past the right edge.
        do {
            eng::Sprite* piece = eng::Sprite::create(kFrameTile);
            piece->setScale(s);
            // The upper pieces hang on their bottom edge and grow upwards from their line; the
            // lower ones hang on their top edge and grow downwards.
            piece->setAnchorPoint(eng::Vec2(0, upper ? 0 : 1));
            piece->setFlippedY(!upper);
            piece->setPosition(x, upper ? win.height - 212 * s : 36 * s);
            frames->addChild(piece);
            // The content size ignores the node's own scale, so it is multiplied by s to get the
            // width on screen.
            const float step = piece->getContentSize().width * s;
            // A picture without width would never reach the edge: one piece, logged.
            if (step < 1) {
                eng::log("CashShopScene: the frame piece has no width; one piece a row");
                break;
            }
            x += step;
        } while (x < win.width);
    }
}

void CashShopScene::addFlash() {
    // Both flash nodes start fully transparent and stay in the scene; spotLoading only raises
    // their opacity.
    fadeSpr = addBlackScreen(0, kZFlash);
    // The generator is static, so it is seeded once and later shops continue its sequence.
    static std::mt19937 pick{std::random_device{}()};
    char name[64];
    // The remainder is taken while the number is still unsigned, so the result is 0, 1 or 2 and
    // the name ends in 00, 01 or 02.
    std::snprintf(name, sizeof name, "ObbImg/UI/loading/nowloading_%02d.png", static_cast<int>(pick() % 3));
    loadingSpr = eng::Sprite::create(name);
    loadingSpr->setScale(metrics_.scale);
    loadingSpr->setPosition(metrics_.centre());
    loadingSpr->setOpacity(0);
    addChild(loadingSpr, kZLoading);
}

void CashShopScene::addExitButton() {
    eng::MenuItem* item = ownerLayer->makePairButton(
        "UI/Button/bt_exit", [this](eng::Ref* sender) { closeMenu(sender); }, "CashShopScene: no exit button art");
    const float s = metrics_.scale;
    item->setPosition(metrics_.winSize.width - 80 * s, metrics_.winSize.height - 80 * s);
    exitMenu = eng::Menu::create(item, nullptr);
    // With the menu itself at the origin, the item's position counts directly in screen
    // coordinates.
    exitMenu->setPosition(eng::Vec2::ZERO);
    addChild(exitMenu, kZTabs);
}

void CashShopScene::addBadgeAndTabs() {
    const float s = metrics_.scale;
    const eng::Size& win = metrics_.winSize;
    if (SpineButton* badge = SpineButton::create(kBadgeKind, ownerLayer->getLanguageType())) {
        badge->setPosition(win.width / 2 - 790 * s, win.height - 110 * s);
        badge->setScale(1.2f);
        badge->turnTo(true);
        addChild(badge, kZBadge);
    }
    // Leaving here keeps marketMenuItemArr empty in party mode, so the loops over the tabs need no
    // check of their own.
    if (isPartyMode()) return;
    for (int32_t kind = 0; kind < kTabCount; ++kind) {
        MarketMenuItem* tab = MarketMenuItem::createWith(kind);
        // A tab that could not be made is skipped, so a place in the array need not equal the
        // kind. Code that looks for a tab compares shopMenuKind instead.
        if (!tab) continue;
        // The tabs stand 220 units apart: kinds 0, 1 and 2 lie 460, 240 and 20 scaled units left
        // of the middle.
        tab->setPosition(win.width / 2 - 460 * s + 220 * s * static_cast<float>(kind), win.height - 110 * s);
        addChild(tab, kZTabs);
        marketMenuItemArr.pushBack(tab);
    }
}

void CashShopScene::addCounterAndTimer() {
    const float s = metrics_.scale;
    const eng::Size& win = metrics_.winSize;
    goldGemUI = GoldGemUI::create(ownerLayer, isPartyMode() ? GoldGemGemsOnly : GoldGemBoth);
    if (goldGemUI) {
        // The gems-only box moves left of the exit button; the full counter keeps the place it
        // has on the unit screens (at the gems-only point its gold would stand above the screen).
        if (isPartyMode()) goldGemUI->setPosition(win.width - 152 * s, win.height);
        addChild(goldGemUI, kZCounter);
    }
    // The scene passes itself as the timer's owner, whose refreshShopItemList is called at zero.
    // In party mode the timer is made too, but hidden.
    shopTimerUI = StageTimerUI::create(nullptr, this);
    if (shopTimerUI) {
        shopTimerUI->setPosition(win.width - 200 * s, win.height - 280 * s);
        shopTimerUI->setVisible(!isPartyMode());
        addChild(shopTimerUI, kZCounter);
    }
    // An empty holder at a fixed place: viewOnPopup puts the card into it and viewOffPopup empties
    // it, so the card itself can sit at the holder's origin.
    cardPreviewNode = eng::Node::create();
    cardPreviewNode->setPosition(win.width / 2 - 500 * s, win.height / 2 - 50 * s);
    addChild(cardPreviewNode, kZPreview);
}

eng::Sprite* CashShopScene::addBlackScreen(uint8_t opacity, int z) {
    eng::Sprite* rect = eng::Sprite::create();
    // The sprite has no picture, so its size comes only from this rectangle. Opacity runs from 0
    // to 255.
    rect->setTextureRect(eng::Rect(0, 0, metrics_.winSize.width, metrics_.winSize.height));
    rect->setColor(eng::Color3B::BLACK);
    rect->setAnchorPoint(eng::Vec2::ZERO);
    rect->setOpacity(opacity);
    addChild(rect, z);
    return rect;
}

void CashShopScene::playEffect(const char* file) const {
    if (ownerLayer->isEffOn) audioEngine->playEffect(file);
}

// --- tabs -------------------------------------------------------------------------------------------

void CashShopScene::spotLoading() {
    // The black starts at 100 of 255, about 39 percent, and the loading picture at full strength;
    // both fade to nothing in the same 0.56 s.
    fadeSpr->setOpacity(100);
    loadingSpr->setOpacity(255);
    fadeSpr->runAction(eng::FadeTo::create(0.56f, 0));
    loadingSpr->runAction(eng::FadeTo::create(0.56f, 0));
}

void CashShopScene::runFuncWithKind(int32_t kind) {
    if (shopTimerUI) shopTimerUI->resetLeftSec_Shop();
    // The tabs are switched before the kind is checked, so a kind that matches no tab turns all of
    // them off and is then only logged.
    for (MarketMenuItem* tab : marketMenuItemArr) {
        if (tab->shopMenuKind == kind) tab->turnOn_Active();
        else tab->turnOff_Active();
    }
    if (kind == 0) {
        changeToCash();
    } else if (kind == 1 || kind == 2) {
        changeToUnit(kind);
    } else {
        eng::log("CashShopScene _ runFuncWithKind 내 범위 에러 발생");
    }
}

// The packs are kind 0 of the same switch, so they share its popup check, sound and save.
void CashShopScene::changeToCash() { changeToUnit(0); }

void CashShopScene::changeToUnit(int32_t kind) {
    // The popup asks about a tile of the current shelf, so the shelf is not changed under it.
    if (isPopupShown()) return;
    playEffect(kSetSound);
    // The kind is kept on the owner and saved, so the next shop opens with the same tab lit. It is
    // set before the shelf refreshes.
    ownerLayer->curShopMenuKind = kind;
    ownerLayer->saveGameData_To_MEM();
    cashShopLayer->refreshMarketItems();
}

// Passes true where the scene's start passes false. The shelf is not refreshed here, so the tiles
// on screen stay as they are.
void CashShopScene::refreshShopItemList() { ownerLayer->checkRefeshShopItemArr(true); }

// --- connecting state and leaving -----------------------------------------------------------------

void CashShopScene::view_On_Connect() {
    connectingSpr->setVisible(true);
    // The popup sets and clears this same flag. It is a plain bool, not a count, so one clearing
    // ends it for both uses.
    cashShopLayer->isWorkingOn_MaktetContent = true;
}

void CashShopScene::view_Off_Connect() {
    connectingSpr->setVisible(false);
    cashShopLayer->isWorkingOn_MaktetContent = false;
}

// The sender is not used, which lets clickYes call this with null. A visible popup blocks leaving,
// so a caller must hide the popup first.
void CashShopScene::closeMenu(eng::Ref*) {
    if (isPopupShown()) {
        eng::log("CashShopScene_closeMenu 에서 팝업이 보여지고 있어서 그냥 리턴함");
        return;
    }
    // Once closing, the shop takes no more answers: a pending one goes to the late listener.
    if (!exitMenu->isVisible()) return;
    view_Off_Connect();
    stopListening();
    if (ownerLayer->isBGMOn) audioEngine->stopBackgroundMusic();
    // The hidden exit menu doubles as the mark that closing has begun: a second call finds it
    // hidden and returns before it reaches the owner again.
    exitMenu->setVisible(false);
    // This stays last, because the owner takes the scene down from here.
    ownerLayer->closeShopScene(this);
}

// --- messages ---------------------------------------------------------------------------------------

void CashShopScene::view_ErrorMsgWithString(const std::string& text) {
    const float s = metrics_.scale;
    eng::Label* label = eng::Label::createWithSystemFont(text, "Arial", 56 * s, eng::Size(920 * s, 400 * s),
                                                         eng::TextHAlignment::Center, eng::TextVAlignment::Top);
    if (!label) return;
    label->setPosition(metrics_.winSize.width / 2, metrics_.winSize.height / 2 + 200 * s);
    addChild(label, kZMessage);
    // The label removes itself: the sequence fades it for 1 s and then calls spr_CompleteHandler.
    // Each message makes its own label, so several can fade at once.
    label->runAction(eng::Sequence::create(eng::FadeOut::create(1.0f),
                                           eng::CallFunc::create([this, label] { spr_CompleteHandler(label); }), nullptr));
}

void CashShopScene::spr_CompleteHandler(eng::Node* node) {
    // The cleanup flag also stops actions still attached to the node.
    if (node) removeChild(node, true);
}

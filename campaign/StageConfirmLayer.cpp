/*
 * Shows a chosen stage and passes the player's answer back to the map. Creation only builds the
 * window, three empty text windows and the two buttons; the texts and enemy icons are filled in
 * from the card each time the popup enters the stage. Exit, go and the back key end in a call to
 * the owner, and they share one closing flag, so only the first of them gets through. The owner
 * and the card are plain pointers that must outlive their use here.
 */
#include "campaign/StageConfirmLayer.h"

#include "app/DialogWindow.h"
#include "app/Text3.h"
#include "campaign/StageEnemyIcon.h"
#include "campaign/StageSelectLayer.h"
#include "campaign/StageSprite.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"

namespace {

constexpr Text3 kEnemyCaption{"적군 리스트", "敵リスト", "Enemies List"};

// Drawing order from back to front: window, texts, enemy icons, buttons.
constexpr int kZWindow = 1;
constexpr int kZText = 2;
constexpr int kZIcon = 4;
constexpr int kZButtons = 10;

}  // namespace

const char* StageConfirmLayer::enemyCaption(LangType lang) { return kEnemyCaption.in(lang); }

StageConfirmLayer* StageConfirmLayer::createWith(StageSelectLayer* owner, StageSprite* card) {
    // Checked before creation because init reads the owner's language straight away. A null card
    // is let through and handled in refreshStageData.
    if (!owner) {
        eng::log("StageConfirmLayer::createWith : no owner");
        return nullptr;
    }
    return eng::createAutoreleased<StageConfirmLayer>(owner, card);
}

bool StageConfirmLayer::init(StageSelectLayer* owner, StageSprite* card) {
    if (!BaseLayer::init()) return false;
    ownerLayer = owner;
    stageSpr = card;
    // The popup follows the map's language; the enemy caption is chosen by it later.
    setLanguageType(owner->getLanguageType());
    // This only reserves room and is no limit: refreshStageData adds an icon for each group it can
    // make one for.
    enemyIconArr.reserve(kMaxIcons);
    addBG();
    addUI();
    setCascadeOpacityEnabled(true);
    turnOnBackKey();
    return true;
}

void StageConfirmLayer::addBG() {
    const ArtChoice art = getMetrics().pickArt("ObbImg/UI/stageConfirm/fhd/stconf_bgwin.png",
                                               "ObbImg/UI/stageConfirm/hd/stconf_bgwin.png");
    eng::Sprite* window = eng::Sprite::create(art.file);
    window->setScale(art.scale);
    window->setPosition(getMetrics().centre());
    addChild(window, kZWindow);
}

void StageConfirmLayer::addUI() {
    const float s = getScreenScale();
    const eng::Vec2 c = getMetrics().centre();

    titleDial = DialogWindow::create();
    titleDial->setEnv(2);
    titleDial->setFontSize(static_cast<int>(56 * s));
    titleDial->setAlignment(AlignCentre);
    titleDial->setBoxSize(eng::Size(1000 * s, 120 * s));
    titleDial->setTextOrigin(c + eng::Vec2(-40 * s, 316 * s));
    addChild(titleDial, kZText);

    storyDial = DialogWindow::create();
    storyDial->setEnv(3);
    storyDial->setTextColor(eng::Color3B(69, 53, 38));
    storyDial->setBoxColor(eng::Color4B(164, 155, 125, 30));
    storyDial->setBoxSize(eng::Size(1140 * s, 238 * s));
    storyDial->setTextOrigin(c + eng::Vec2(-560 * s, 164 * s));
    addChild(storyDial, kZText);

    enemyTitleDial = DialogWindow::create();
    enemyTitleDial->setEnv(2);
    enemyTitleDial->setTextColor(eng::Color3B(255, 255, 0));
    enemyTitleDial->setAlignment(AlignCentre);
    enemyTitleDial->setBoxSize(eng::Size(1000 * s, 120 * s));
    enemyTitleDial->setTextOrigin(c + eng::Vec2(-24 * s, -108 * s));
    addChild(enemyTitleDial, kZText);

    const char* folder = isWide() ? "ObbImg/UI/stageConfirm/fhd/" : "ObbImg/UI/stageConfirm/hd/";
    // The hd button pictures are drawn at twice the scale of the fhd ones: with s = 0.5 that is
    // 1.0 against 0.5.
    const float buttonScale = isWide() ? s : 2 * s;
    // It captures the locals by reference, so it must not outlive addUI. Each call also records
    // the button's place, which makes the order of calls the index used by getButtonPosition.
    auto button = [&](const char* stem, eng::Vec2 at, eng::MenuItem::Callback callback) {
        const std::string base = std::string(folder) + stem;
        eng::MenuItemImage* item = eng::MenuItemImage::create(base + "_n.png", base + "_a.png", callback);
        item->setScale(buttonScale);
        item->setPosition(at);
        buttonPositions_.push_back(at);
        return item;
    };
    // Exit is made first and go second, in separate statements, to get indices 0 and 1. As
    // arguments of one call their order of evaluation would not be fixed.
    eng::MenuItemImage* exit =
        button("stconf_btn_exit", c + eng::Vec2(669 * s, 414 * s), [this](eng::Ref*) { backScene(); });
    eng::MenuItemImage* go =
        button("stconf_btn_go", c + eng::Vec2(0, -438 * s), [this](eng::Ref*) { goToBattleReadyScene(); });
    btnMenu = eng::Menu::create(exit, go, nullptr);
    // With the menu at the origin, the buttons' places count in the popup's own coordinates.
    btnMenu->setPosition(eng::Vec2::ZERO);
    addChild(btnMenu, kZButtons);
}

eng::Vec2 StageConfirmLayer::getButtonPosition(int button) const {
    return button >= 0 && button < static_cast<int>(buttonPositions_.size()) ? buttonPositions_[button]
                                                                               : eng::Vec2::ZERO;
}

void StageConfirmLayer::onEnter() {
    BaseLayer::onEnter();
    refreshStageData();
    // The starting size of the pop-in: it grows from 0.6 to 1.1, dips to 0.95 and settles at 1.0
    // after about 0.76 s.
    setScale(0.6f);
    runAction(eng::Sequence::create(eng::ScaleTo::create(0.175f, 1.1f), eng::ScaleTo::create(7.0f / 30, 0.95f),
                                    eng::ScaleTo::create(0.35f, 1.0f), nullptr));
}

void StageConfirmLayer::refreshStageData() {
    // Old icons leave the node tree before the list is emptied, so entering the stage again does
    // not show them twice.
    for (StageEnemyIcon* icon : enemyIconArr) removeChild(icon, true);
    enemyIconArr.clear();
    enemyTitleDial->runTxt(enemyCaption(getLanguageType()));
    if (!stageSpr) return;
    titleDial->runTxt(stageSpr->stageTitle);
    storyDial->runTxt(stageSpr->stageDesc);

    // All icons are made before any is placed, because the row's centring needs the final count; a
    // kind that yields no icon takes no place.
    for (const EnemyGroup& group : stageSpr->enemyGroups()) {
        if (StageEnemyIcon* icon = StageEnemyIcon::create(group.kind)) enemyIconArr.pushBack(icon);
    }
    const float s = getScreenScale();
    // Divided as a double to keep the half of an odd count: 3 icons give 1.5.
    const double half = static_cast<double>(enemyIconArr.size()) / 2;
    for (std::size_t i = 0; i < enemyIconArr.size(); ++i) {
        StageEnemyIcon* icon = enemyIconArr.at(i);
        const double w = icon->getIcon()->getContentSize().width;
        icon->viewOnName();
        // Icons stand 1.1 widths apart around the screen's centre. With w = 100 and s = 1, two
        // icons (half = 1) lie at -110 + 52 = -58 and at 52 from the centre. The width is
        // unscaled, hence the factor s.
        const double x = winSize.width / 2 + 1.1 * w * s * (static_cast<double>(i) - half) + 0.52 * w * s;
        icon->setPosition(static_cast<float>(x), winSize.height / 2 - 296 * s);
        addChild(icon, kZIcon);
    }
}

void StageConfirmLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key == eng::KeyCode::BACK) backScene();
}

void StageConfirmLayer::backScene() {
    if (isClosing) return;
    // Set before the owner is called, so a further tap or key press during the closing is ignored.
    isClosing = true;
    // Kept as the last statement: the owner takes the popup down in this call, so no member should
    // be used after it.
    ownerLayer->removeConfirmLayer();
}

void StageConfirmLayer::goToBattleReadyScene() {
    // The same flag as in backScene: after go, neither exit nor the back key can close the popup
    // while the map is leaving.
    if (isClosing) return;
    isClosing = true;
    ownerLayer->goToBattleReady();
}

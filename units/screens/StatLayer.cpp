// Unit detail's stat tab: the stat sheet, the five level-up buttons and their touches.
#include "units/screens/StatLayer.h"

#include "actors/UnitSprite.h"
#include "app/AppUtils.h"
#include "app/SpineButton.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "units/rules/CardNumbers.h"
#include "units/screens/MenuLayer.h"
#include "units/widgets/CardSprite.h"

// Builds the stat tab around one card widget and sells level-ups through it. The widget supplies
// the five prices, the owner supplies the gold, and one test on both decides whether a button is
// lit and whether a tap on it buys. That is why the widget has to exist before the buttons are
// refreshed, and why they are refreshed again after each handled touch.
StatLayer* StatLayer::createWith(MenuLayer* owner, CardData_MEM* card) {
    return eng::createAutoreleased<StatLayer>(owner, card);
}

bool StatLayer::init(MenuLayer* owner, CardData_MEM* card) {
    eng::log("StatLayer::init");
    if (!initWith(owner, card)) return false;
    if (statTabBtn) statTabBtn->changeTo(true);
    unInfoType = UnInfoType::Stat;
    addUI();
    // addUI reports nothing, so a missing card widget is how its failure shows.
    if (!statCard) return false;
    refreshMenu();
    return true;
}

void StatLayer::addUI() {
    const float s = getScreenScale();
    statCard = CardSprite::create(menuLayer, curCdMEM, toBtType(menuLayer->curBtType));
    if (!statCard) return;  // logged by the widget
    statCard->setPosition(infoPanel->getPosition());
    if (statCard->illustUnit) statCard->illustUnit->isMuted = true;
    statCard->changeStatMode();
    addChild(statCard, kZCard);

    const eng::Vec2 p(winSize.width / 2 + 450 * s, winSize.height / 2 - 110 * s);
    eng::Sprite* box = AppUtils::getBoxSpr(BoxBlue, eng::Vec2(0.5f, 0.5f), eng::Size(950 * s, 810 * s),
                                           static_cast<int>(80 * s), 200);
    box->setPosition(p);
    addChild(box, kZBox);
    for (std::size_t i = 0; i < lvUpBtn.size(); ++i) {
        // Row i lies 144 scaled units below the one before: the offsets from the box centre run
        // from 236 for i = 0 to -340 for i = 4.
        lvUpBtn[i] = addLanguageButton(kLevelUpKind, p + eng::Vec2(340 * s, 236 * s - 144 * s * static_cast<float>(i)),
                                       kZButton);
    }
}

// k must be 0 to 4, as it indexes the prices unchecked. A price equal to the gold is enough: 500
// gold buys a level at 500.
bool StatLayer::canLevelUp(int k) const {
    const auto i = static_cast<std::size_t>(k);
    return statCard && statCard->reqGoldLvUp[i] <= menuLayer->rs_Gold &&
           !card_numbers::isAtLevelCap(*curCdMEM, EffMaxHp + k);
}

void StatLayer::refreshMenu() {
    for (std::size_t i = 0; i < lvUpBtn.size(); ++i) {
        if (lvUpBtn[i]) lvUpBtn[i]->changToActive(canLevelUp(static_cast<int>(i)));
    }
}

void StatLayer::onEnter() {
    UnitInfoBaseLayer::onEnter();
    refreshMenu();
}

bool StatLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (isTouchMenu(touch)) return false;  // this layer was replaced or closed
    for (std::size_t i = 0; i < lvUpBtn.size(); ++i) {
        // The rule is tested afresh instead of trusting how the button looks.
        if (!canLevelUp(static_cast<int>(i)) || !lvUpBtn[i] || !lvUpBtn[i]->isTouchInsideWithTouch(touch)) continue;
        statCard->runLvUp(EffMaxHp + static_cast<int32_t>(i));
        break;
    }
    // A purchase lowers the gold, which can put the other buttons out of reach too.
    refreshMenu();
    return true;
}

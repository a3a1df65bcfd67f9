// Unit book: the shown card, its hit tests and the touches on pages, icons and the card.
#include "actors/UnitSprite.h"
#include "actors/summon/SummonIconSprite.h"
#include "app/SpineButton.h"
#include "engine/input/Touch.h"
#include "state/records/CardData_MEM.h"
#include "units/rules/UnitPageRules.h"
#include "units/screens/UnitBookLayer.h"
#include "units/widgets/CardSprite.h"

namespace pages = unit_page_rules;

// Swaps the shown card. The old widget goes first, so the array holds one widget at most, and
// activeCardMEM stays null until a new widget really exists. A null entry clears the card and
// brings the panel back to opacity 255. When the widget cannot be made, no card is shown and the
// panel keeps the opacity it had.
void UnitBookLayer::refreshActiveCard_1_Arr(bool silence, CardData_MEM* entry) {
    for (CardSprite* widget : activeCard_1_Arr) widget->removeFromParent();
    activeCard_1_Arr.clear();
    activeCardMEM = nullptr;
    if (!entry) {
        if (dimPanelNode) dimPanelNode->setOpacity(255);
        return;
    }
    CardSprite* widget = CardSprite::create(this, entry, BtType::Lane);
    if (!widget) return;  // logged by the widget
    if (dimPanelNode) dimPanelNode->setOpacity(100);
    activeCardMEM = entry;
    UnitSprite* unit = widget->illustUnit;
    // Must precede addChild: coming on stage makes the widget call run_Saying on this unit.
    if (silence && unit) unit->isMuted = true;
    widget->fadeIn();
    const float s = getScreenScale();
    // On a 1920 x 1080 window with scale 1 the card stands at (560, 492).
    widget->setPosition(eng::Vec2(winSize.width / 2 - 400 * s, winSize.height / 2 - 48 * s));
    activeCard_1_Arr.pushBack(widget);
    addChild(widget, kZCard);
    if (unit) runSoundEff_VoiceKind(static_cast<int32_t>(unit->voiceKind));
}

bool UnitBookLayer::isTouch_IconSpr(const SummonIconSprite* icon, const eng::Touch* touch) const {
    return icon && pages::hitsIcon(icon->getPosition(), touch->getLocation(), getScreenScale());
}

bool UnitBookLayer::isTouch_ActiveCard(const eng::Touch* touch) const {
    const CardSprite* widget = activeCard_1_Arr.empty() ? nullptr : activeCard_1_Arr.front();
    return widget && pages::hitsCard(widget->getPosition(), touch->getLocation(), getScreenScale());
}

bool UnitBookLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // The page buttons are tested first, and turning a page also drops the card. True is returned
    // only when no button, formed icon or card took the touch.
    if (buttonLeft && buttonLeft->isTouchInsideWithTouch(touch)) {
        moveItemLeft(buttonLeft);
        refreshActiveCard_1_Arr(false, nullptr);
        return false;
    }
    if (buttonRight && buttonRight->isTouchInsideWithTouch(touch)) {
        moveItemRight(buttonRight);
        refreshActiveCard_1_Arr(false, nullptr);
        return false;
    }
    // Every mark is cleared before the hit tests, so at most one icon ends up selected.
    for (SummonIconSprite* icon : curPage_SumIcon_Arr) icon->viewOff_SelectMode();
    for (SummonIconSprite* icon : curPage_SumIcon_Arr) {
        // An icon whose card has is_Formed 0 does not take the touch; the search goes on and may
        // still reach the card test.
        if (isTouch_IconSpr(icon, touch) && icon->cardMEM->is_Formed != 0) {
            icon->viewOn_SelectMode();
            refreshActiveCard_1_Arr(false, icon->cardMEM.get());
            return false;
        }
    }
    if (isTouch_ActiveCard(touch)) {
        refreshActiveCard_1_Arr(false, nullptr);
        return false;
    }
    return true;
}

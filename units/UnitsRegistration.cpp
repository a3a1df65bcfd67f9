/*
 * Fills slots of the scene registry with functions, so that code elsewhere can ask for a unit
 * screen or a card widget by its slot and need not include the class. Four slots take a screen's
 * createScene; two take the local functions that build and fade a card widget, which travels
 * between them as a plain eng::Node. The versus calls of the host are hooked up apart from this,
 * by installUnitsEntryPoints.
 */
#include "units/UnitsRegistration.h"

#include "actors/UnitSprite.h"
#include "app/SceneRegistry.h"
#include "units/screens/BattleReadyLayer.h"
#include "units/screens/FusionLayer.h"
#include "units/screens/StatusLayer.h"
#include "units/screens/UnitBookLayer.h"
#include "units/widgets/CardSprite.h"

namespace {

// The card widget of the card shows on the progress screens.
eng::Node* makeCardWidget(SaveLayer* owner, CardData_MEM* card, int32_t btType, bool muted) {
    CardSprite* widget = CardSprite::create(owner, card, toBtType(btType));
    // Either the widget or its illustration can be null, so both are tested before the mute flag
    // is set.
    if (widget && muted && widget->illustUnit) widget->illustUnit->isMuted = true;
    return widget;
}

void fadeCardWidget(eng::Node* node, CardFade fade) {
    // The cast gives null for a null node or one of another class, and the fade is then skipped.
    auto* widget = dynamic_cast<CardSprite*>(node);
    if (!widget) return;
    switch (fade) {
        case CardFade::In: widget->fadeIn(); break;
        case CardFade::Out: widget->fadeOut(); break;
        case CardFade::ToZero: widget->changeOpacityTo_0(); break;
    }
}

}  // namespace

void registerUnitsScenes() {
    SceneRegistry::set<SceneTarget::BattleReady>(&BattleReadyLayer::createScene);
    SceneRegistry::set<SceneTarget::Status>(&StatusLayer::createScene);
    SceneRegistry::set<SceneTarget::Fusion>(&FusionLayer::createScene);
    SceneRegistry::set<SceneTarget::UnitBook>(&UnitBookLayer::createScene);
    SceneRegistry::set<SceneService::CardWidget>(&makeCardWidget);
    SceneRegistry::set<SceneService::CardWidgetFade>(&fadeCardWidget);
}

void installUnitsEntryPoints() { BattleReadyLayer::installNativeEntryPoints(); }

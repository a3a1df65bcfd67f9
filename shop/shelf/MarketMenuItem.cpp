/*
 * Builds a store tab by mapping its shelf kind to one of the consecutive skeleton buttons 18 to 20
 * and initialising the base button with it.
 */
#include "shop/shelf/MarketMenuItem.h"

#include "engine/Director.h"
#include "engine/Log.h"

namespace {

constexpr SpnBtnType kFirstTabKind = 18;

}  // namespace

MarketMenuItem* MarketMenuItem::createWith(int32_t shopMenuKind) {
    return eng::createAutoreleased<MarketMenuItem>(shopMenuKind);
}

bool MarketMenuItem::init(int32_t kind) {
    shopMenuKind = kind;
    SpnBtnType button = kFirstTabKind + kind;
    // Only the button falls back: shopMenuKind keeps the value it was given, so kind 5 shows
    // button 18 but still reads 5.
    if (kind < 0 || kind > 2) {
        eng::log("MarketMenuItem::createWith 범위 에러: kind %d", kind);
        button = kFirstTabKind;
    }
    if (!SpineButton::init(button, LangType::English)) return false;
    eng::Director::getInstance()->setDefaultPixelFormat(eng::PixelFormat::RGBA4444);
    return true;
}

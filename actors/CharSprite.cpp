/*
 * Reads the visible screen size into the card's layout fields once the base card has initialised;
 * a failed base init leaves them at their defaults.
 */
#include "actors/CharSprite.h"

#include "app/ScreenMetrics.h"
#include "engine/Director.h"

bool CharSprite::init() {
    if (!CardData_MEM::init()) return false;
    const ScreenMetrics metrics = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize());
    winSize = metrics.winSize;
    screenScale = metrics.scale;
    isWide = metrics.wide;
    walkFactor = 1.0f;
    return true;
}

/*
 * Puts a centred logo on a layer and starts the change to the title from onEnter. init measures
 * the screen, picks the logo art for it and loads that before lowering the default pixel format.
 * The title scene is built only on entry, so its slot must be filled by then.
 */
#include "app/IntroLayer.h"

#include "app/BaseLayer.h"
#include "app/SceneRegistry.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TransitionFade.h"

namespace {

// A screen with nothing but the screen base's own nodes.
class EmptyScreen final : public BaseLayer {};

}  // namespace

eng::Scene* IntroLayer::createScene() { return eng::sceneWith<IntroLayer>(); }

IntroLayer* IntroLayer::create() { return eng::createAutoreleased<IntroLayer>(); }

bool IntroLayer::init() {
    eng::log("IntroLayer::init");
    if (!eng::Layer::init()) return false;
    eng::Director* director = eng::Director::getInstance();
    metrics_ = ScreenMetrics::fromVisibleSize(director->getVisibleSize());
    const ArtChoice logo = metrics_.logo();
    eng::Sprite* sprite = eng::Sprite::create(logo.file);
    sprite->setScale(logo.scale);
    sprite->setPosition(metrics_.centre());
    addChild(sprite, 0);
    // The logo keeps the initial format; everything after it loads as 16-bit RGBA.
    director->setDefaultPixelFormat(eng::PixelFormat::RGBA4444);
    return true;
}

void IntroLayer::onEnter() {
    eng::Layer::onEnter();
    eng::Director::getInstance()->replaceScene(
        eng::TransitionFade::create(1.0f, makeTitleScene(), eng::Color3B::BLACK));
}

// Testing the slot first tells an unregistered title from one whose creation failed: only the
// former gets the empty screen, while a null from a filled slot is returned as it is.
eng::Scene* IntroLayer::makeTitleScene() {
    if (SceneRegistry::isFilled<SceneTarget::Title>()) return SceneRegistry::make<SceneTarget::Title>();
    eng::log("IntroLayer::makeTitleScene : no title screen yet, an empty screen stands in");
    return eng::sceneWith<EmptyScreen>();
}

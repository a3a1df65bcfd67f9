#include "app/IntroLayer.h"

#include "app/TitleHandOver.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TransitionFade.h"

eng::Scene* IntroLayer::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (IntroLayer* layer = create()) scene->addChild(layer);
    return scene;
}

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
        eng::TransitionFade::create(1.0f, TitleHandOver::makeTitleScene(), eng::Color3B::BLACK));
}

/*
 * Builds one fixed scene of a backdrop, two labels, two sprites and a skeleton, then starts the
 * director on it. Positions are fractions of the visible size and sizes scale with its height, so
 * the layout follows the window.
 */
#include "desktop/PlaceholderApplication.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

bool PlaceholderApplication::applicationDidFinishLaunching() {
    using namespace eng;
    Director* director = Director::getInstance();
    const Size size = director->getVisibleSize();
    // 1 at a height of 1080; at 720 it is about 0.667, which makes the 120-unit title 80 and the
    // button's scale 1.
    const float unit = size.height / 1080.0f;
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B{24, 30, 46, 255}, size.width, size.height));

    Label* title = Label::createWithSystemFont("Varnholt2", "Arial", 120 * unit);
    title->setPosition(size.width / 2, size.height * 0.72f);
    title->enableOutline(Color4B{0, 0, 0, 255}, 4 * unit);
    scene->addChild(title);

    // One string mixes Latin, Hangul and Japanese, so a single label needs glyphs for all three.
    Label* scripts = Label::createWithSystemFont("Latin · 한국어 · 日本語", "Arial", 48 * unit);
    scripts->setPosition(size.width / 2, size.height * 0.58f);
    scripts->setTextColor(Color4B{230, 200, 120, 255});
    scene->addChild(scripts);

    // No files of these names ship: they show how missing pictures and skeletons are drawn.
    Sprite* button = Sprite::create("UI/Button/bt_start_n.png");
    button->setPosition(size.width / 2, size.height * 0.30f);
    button->setScale(unit * 1.5f);
    scene->addChild(button);
    Sprite* card = Sprite::create("Card/card_sample.png");
    // Mirrors the figure's 0.18: both stand 0.32 of the width from the middle.
    card->setPosition(size.width * 0.82f, size.height * 0.35f);
    card->setScale(unit);
    card->setRotation(8);
    card->setColor(Color3B{120, 170, 230});
    scene->addChild(card);
    SkeletonNode* figure = SkeletonNode::create("ObbImg2/knight.json", "ObbImg2/knight.atlas");
    figure->setPosition(size.width * 0.18f, size.height * 0.18f);
    figure->setScale(unit * 1.5f);
    figure->setAnimation(0, "idle", true);
    scene->addChild(figure);

    director->runWithScene(scene);
    return true;
}

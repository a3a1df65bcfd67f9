/*
 * Turns the position of the leftmost enemy into the length of a bar. init first measures the two
 * ends of the scale, the x of a full and of an empty bar, then builds four hidden sprites; a timer
 * that runs only on stage then calls refresh. The scale is measured once, so the owner's tiles
 * must already be in place when the radar is created.
 */
#include "battle/hud/RadarSprite.h"

#include <algorithm>

#include "battle/hud/HudRules.h"
#include "battle/lane/BattleLayer.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

RadarSprite* RadarSprite::create(BattleLayer* owner) { return eng::createAutoreleased<RadarSprite>(owner); }

bool RadarSprite::init(BattleLayer* owner) {
    if (!eng::Node::init()) return false;
    owner_ = owner;
    metrics_ = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize());
    settingPos();
    return createUI();
}

void RadarSprite::settingPos() {
    const float s = metrics_.scale;
    xMax_ = static_cast<int32_t>(metrics_.winSize.width);
    const TileSprite* column0 = nullptr;
    if (owner_) {
        auto found = std::find_if(owner_->tileArray.begin(), owner_->tileArray.end(),
                                  [](const TileSprite* tile) { return tile->pX == 0; });
        if (found != owner_->tileArray.end()) column0 = *found;
    }
    // Without a grid the bar measures from the screen's left edge.
    if (!column0) eng::log("RadarSprite::settingPos - 0열 타일이 없어 화면 왼쪽 끝을 기준으로 함");
    // With column 0 at x = 200 and a screen scale of 1, the bar is full at 200 - 320 = -120.
    xMin_ = column0 ? hud_rules::radarFullX(column0->getPositionX(), s) : 0;
}

bool RadarSprite::createUI() {
    const float s = metrics_.scale;
    const float k = 2 * s;
    background_ = eng::Sprite::create("Battle/radar/radar_bg.png");
    bar_ = eng::Sprite::create("Battle/radar/radar_bar.png");
    cover_ = eng::Sprite::create("Battle/radar/radar_cover.png");
    head_ = eng::Sprite::create("Battle/radar/radar_head-fhd.png");
    if (!background_ || !bar_ || !cover_ || !head_) return false;
    background_->setAnchorPoint(eng::Vec2::ZERO);
    background_->setScale(k);
    addChild(background_, 0);
    // The bar's right end stays put; it grows to the left.
    bar_->setAnchorPoint(eng::Vec2(1, 0));
    // A full bar is 368 scaled points long, so its left end then lies at 384 - 368 = 16.
    bar_->setPosition(384 * s, 16 * s);
    bar_->setScale(k);
    addChild(bar_, 1);
    cover_->setAnchorPoint(eng::Vec2::ZERO);
    cover_->setScale(k);
    addChild(cover_, 2);
    head_->setPosition(bar_->getPosition() + eng::Vec2(0, 12 * s));
    head_->setScale(s);
    addChild(head_, 3);
    setPartsVisible(false);
    return true;
}

void RadarSprite::setPartsVisible(bool visible) {
    for (eng::Sprite* part : {background_, bar_, cover_, head_}) part->setVisible(visible);
}

void RadarSprite::onEnter() {
    eng::Node::onEnter();
    schedule(&RadarSprite::refresh, kRefreshInterval);
}

void RadarSprite::onExit() {
    unschedule(&RadarSprite::refresh);
    eng::Node::onExit();
}

void RadarSprite::refresh(float) {
    if (!owner_ || owner_->enemyUnitArray.empty()) {
        // The parts switch together, so the background's visibility stands for all four.
        if (background_->isVisible()) setPartsVisible(false);
        return;
    }
    if (!background_->isVisible()) setPartsVisible(true);
    // Enemies further right than the screen's edge leave the bar empty.
    int32_t m = xMax_;
    for (const UnitSprite* enemy : owner_->enemyUnitArray) {
        if (enemy->getPositionX() < static_cast<float>(m)) m = static_cast<int32_t>(enemy->getPositionX());
    }
    const float s = metrics_.scale;
    // Only the x scale changes; the height keeps the scale from createUI. With a full bar at -120
    // and an empty one at 1920, an enemy at 900 gives a ratio of 1020 / 2040 = 0.5 and a bar of
    // 184 points at screen scale 1.
    bar_->setScaleX(static_cast<float>(hud_rules::radarBarLength(m, xMin_, xMax_, s)));
    head_->setPosition(bar_->getPosition() + eng::Vec2(-bar_->getScaleX(), 12 * s));
}

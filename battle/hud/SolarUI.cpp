/*
 * Shows the battle's BP as a number that a timer, running only on stage, moves step by step toward
 * the owner's value. init copies the current BP and draws it; from then on refreshUI is the one
 * place that changes the shown number. shakeByPlus only animates the panel and leaves the count
 * alone.
 */
#include "battle/hud/SolarUI.h"

#include "battle/hud/HudRules.h"
#include "battle/lane/BattleLayer.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {

constexpr const char* kBackground = "UI/BattleUI/solar_ui_bg.png";
constexpr float kShakeDelay = 0.3f;

}  // namespace

SolarUI* SolarUI::create(BattleLayer* owner) {
    eng::log("SolarUI::create 시작");
    return eng::createAutoreleased<SolarUI>(owner);
}

bool SolarUI::init(BattleLayer* owner) {
    if (!eng::Node::init()) return false;
    ownerLayer = owner;
    metrics_ = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize());
    const float s = metrics_.scale;
    // The panel opens on the battle's BP: no count-up from 0.
    amt_ShownBP = ownerLayer ? ownerLayer->rs_BP : 0;

    sprSolarBG = eng::Sprite::create(kBackground);
    sprSolarFlash = eng::Sprite::create(kBackground);
    if (!sprSolarBG || !sprSolarFlash) return false;
    sprSolarFlash->setBlendFunc(eng::BlendFunc::ADDITIVE);
    sprSolarFlash->setOpacity(0);
    // The panel's art is half-size on every screen.
    sprSolarBG->setScale(2 * s);
    sprSolarFlash->setScale(2 * s);
    addChild(sprSolarBG, 0);
    addChild(sprSolarFlash, 2);

    // Both fonts come out the same size: 28 x 36 digits at scale s, or 14 x 18 digits at 2 * s.
    lb_SolarNum = metrics_.wide ? eng::LabelAtlas::create("", "UI/ImgFont/num_nor_wh-ipadhd.png", 28, 36, '0')
                                : eng::LabelAtlas::create("", "UI/ImgFont/num_nor_wh-hd.png", 14, 18, '0');
    if (!lb_SolarNum) return false;
    lb_SolarNum->setScale(metrics_.wide ? s : 2 * s);
    lb_SolarNum->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    lb_SolarNum->setPosition(52 * s, 0);
    addChild(lb_SolarNum, 1);
    showNumber();
    return true;
}

void SolarUI::onEnter() {
    eng::Node::onEnter();
    schedule(&SolarUI::refreshUI, kTickInterval);
}

void SolarUI::onExit() {
    unschedule(&SolarUI::refreshUI);
    eng::Node::onExit();
}

void SolarUI::refreshUI(float) {
    // From 0 toward 130 the ticks show 100, 105, 110, 115, 117, 119, 121 and then count by one.
    if (ownerLayer) amt_ShownBP = hud_rules::stepShownBP(amt_ShownBP, ownerLayer->rs_BP);
    showNumber();
}

void SolarUI::showNumber() { lb_SolarNum->setString(std::to_string(amt_ShownBP)); }

void SolarUI::shakeByPlus() {
    const float s = metrics_.scale;
    // A jump with no travel ends where it began, and the negative height turns it downward, so the
    // panel returns to its place.
    runAction(eng::Sequence::create(eng::DelayTime::create(kShakeDelay),
                                    eng::JumpBy::create(0.4f, eng::Vec2::ZERO, -12 * s, 2), nullptr));
    // The glow lights when the item reaches the panel and fades with the dips.
    eng::Sprite* flash = sprSolarFlash;
    // The shared delay starts glow and dip together. The opacity rests at 0, so it must be raised
    // before the fade or nothing would show.
    flash->runAction(eng::Sequence::create(eng::DelayTime::create(kShakeDelay),
                                           eng::CallFunc::create([flash] { flash->setOpacity(255); }),
                                           eng::FadeOut::create(0.3f), nullptr));
}

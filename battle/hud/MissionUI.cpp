/*
 * Stacks a backing and two marks that share one spot, and shows exactly one mark, chosen by the
 * owner's mission flag. The flag is read only in refreshByBattleLayer, which init calls once for
 * the starting state, so the owner must call it again after each change.
 */
#include "battle/hud/MissionUI.h"

#include "battle/lane/BattleLayer.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

MissionUI* MissionUI::create(BattleLayer* owner) { return eng::createAutoreleased<MissionUI>(owner); }

bool MissionUI::init(BattleLayer* owner) {
    if (!eng::Node::init()) return false;
    owner_ = owner;
    metrics_ = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize());
    const float s = metrics_.scale;
    auto image = [this, s](const char* file, eng::Vec2 at, int z) {
        eng::Sprite* sprite = eng::Sprite::create(file);
        sprite->setScale(2 * s);
        sprite->setPosition(at);
        addChild(sprite, z);
        return sprite;
    };
    backing_ = image("UI/missionUI/mission_bg.png", eng::Vec2::ZERO, 0);
    okMark_ = image("UI/missionUI/mission_ok.png", eng::Vec2(96 * s, 0), 1);
    badMark_ = image("UI/missionUI/mission_bad.png", eng::Vec2(96 * s, 0), 1);
    refreshByBattleLayer();
    return true;
}

void MissionUI::refreshByBattleLayer() {
    // With no owner the failed mark shows.
    const bool holds = owner_ && owner_->isMissionOK;
    okMark_->setVisible(holds);
    badMark_->setVisible(!holds);
}

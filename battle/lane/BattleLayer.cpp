// Placeholder: filled by its topic.
#include "battle/lane/BattleLayer.h"

#include "engine/Log.h"

BattleLayer* BattleLayer::create(BattleReadyLink* owner, bool isVS, bool isDummyVS, bool isInfinite) {
    eng::log("BattleLayer_create 호출");
    return eng::createWith<BattleLayer>([&](BattleLayer& b) {
        b.batRedLayer = owner;
        b.isVSMode = isVS;
        b.isDummyVS = isDummyVS;
        b.isInfinite = isInfinite;
        return b.init();
    });
}

BattleLayer::~BattleLayer() = default;
bool BattleLayer::init() { return BattleBaseLayer::init(); }
void BattleLayer::onEnter() { BattleBaseLayer::onEnter(); }
void BattleLayer::onExit() { BattleBaseLayer::onExit(); }
void BattleLayer::onKeyReleased(eng::KeyCode, eng::Event*) {}
void BattleLayer::startReady() { BattleBaseLayer::startReady(); }
void BattleLayer::drawUI() {}
void BattleLayer::add_Lb_StageSec() {}
void BattleLayer::optimize_speed() {}
void BattleLayer::addStageTimer() {}
void BattleLayer::addStageScore() {}

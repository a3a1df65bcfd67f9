/*
 * Turns one scheduled callback into a clock shown by two digit labels, with the battle pointer and
 * the battle's infinite flag choosing how it runs. init picks the starting value, onEnter arms the
 * tick and onExit disarms it, so time advances only while the node is on stage. A tick that passes
 * the guards changes leftSec and redraws the labels; a versus or store clock then tells its owner,
 * while an infinite run calls its battle before the redraw. syncLeftSec writes the same leftSec
 * between ticks, so its effect shows at the next one.
 */
#include "battle/hud/StageTimerUI.h"

#include <algorithm>
#include <cstdio>

#include "battle/field/BattleBaseLayer.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

StageTimerUI* StageTimerUI::create(BattleBaseLayer* battle, ShopTimerOwner* shop) {
    return eng::createAutoreleased<StageTimerUI>(battle, shop);
}

bool StageTimerUI::init(BattleBaseLayer* battle, ShopTimerOwner* shop) {
    if (!eng::Node::init()) return false;
    battle_ = battle;
    shop_ = shop;
    metrics_ = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize());
    const float s = metrics_.scale;
    secSinceRefresh_ = 0;
    // The first period is 51 to 60 ticks: a draw ending in 7 gives 53. Later periods are drawn in
    // reduce_1Sec and span 30 to 41.
    refreshPeriod_ = 60 - static_cast<int32_t>(eng::Random::instance().arc4random() % 10);

    background_ = eng::Sprite::create("UI/BattleUI/stagesec_bg.png");
    background_->setScale(2 * s);
    addChild(background_, 0);

    if (battle_) {
        leftSec = battle_->isInfinite ? 0 : kVersusSeconds;
    } else {
        resetLeftSec_Shop();
    }

    // Blank until the first tick.
    auto digits = [this] {
        return metrics_.wide ? eng::LabelAtlas::create(" ", "UI/ImgFont/num_nor_wh-ipadhd.png", 28, 36, '0')
                             : eng::LabelAtlas::create(" ", "UI/ImgFont/num_nor_wh-hd.png", 14, 18, '0');
    };
    // The wide glyphs are 28 units across against 14, so half the factor gives both the same size:
    // 28 * s equals 14 * 2 * s.
    const float digitScale = metrics_.wide ? s : 2 * s;
    lbMinutes_ = digits();
    lbMinutes_->setScale(digitScale);
    lbMinutes_->setAnchorPoint(eng::Vec2(1, 0));
    lbMinutes_->setPosition(28 * s, -20 * s);
    addChild(lbMinutes_, 1);
    lbSeconds_ = digits();
    lbSeconds_->setScale(digitScale);
    lbSeconds_->setAnchorPoint(eng::Vec2(0, 0));
    lbSeconds_->setPosition(lbMinutes_->getPosition() + eng::Vec2(12 * s, 0));
    addChild(lbSeconds_, 1);
    return true;
}

void StageTimerUI::onEnter() {
    eng::Node::onEnter();
    schedule(&StageTimerUI::reduce_1Sec, 1.0f);
}

void StageTimerUI::onExit() {
    unschedule(&StageTimerUI::reduce_1Sec);
    eng::Node::onExit();
}

void StageTimerUI::resetLeftSec_Shop() {
    const int64_t now = eng::Clock::now();
    // The result lies in 1..600: one second before a boundary gives 1, and exactly on it gives a
    // full 600 rather than 0.
    leftSec = static_cast<int32_t>(kShopPeriod - now % kShopPeriod);
    eng::log("타이머 상점용 초기화에서 rawtime : %ld - leftSec : %d", static_cast<long>(now), leftSec);
}

void StageTimerUI::syncLeftSec(int32_t peerLeftSec) {
    // The smaller clock wins: with ours at 200, a peer's 197 is taken and 203 ignored. Reaching 0
    // here judges nothing; the next tick does.
    if (peerLeftSec < leftSec) leftSec = std::max(0, peerLeftSec);
}

bool StageTimerUI::isVersusClock() const { return battle_ && !battle_->isInfinite; }

void StageTimerUI::reduce_1Sec(float) {
    if (battle_ && (!battle_->isBattleStarted || battle_->isBattleEnded)) return;
    if (!battle_) {
        // Resting at 0 returns early, so one countdown asks the store for new offers once, until
        // resetLeftSec_Shop starts another.
        if (leftSec < 1) return;
        --leftSec;
    } else if (battle_->isInfinite) {
        if (battle_->isGameOver) return;
        ++leftSec;
        battle_->lastRecord_Infinite = leftSec;
        if (++secSinceRefresh_ >= refreshPeriod_) {
            secSinceRefresh_ = 0;
            refreshPeriod_ = 30 + static_cast<int32_t>(eng::Random::instance().arc4random() % 12);
            battle_->refreshStage_Infinite();
        }
    } else {
        // The countdown rests at 0, which a synced clock may also have reached.
        leftSec = std::max(0, leftSec - 1);
    }
    showLeftSec();

    if (isVersusClock()) {
        // At 0 this is asked again on every tick until isBattleEnded stops the clock. As 0 % 5 is
        // 0, those ticks also pass the sync test below.
        if (leftSec <= 0) battle_->judgeResult_VSMode(VsResultType::ByScore);
        if (leftSec % kSyncEvery == 0 && battle_->batRedLayer) {
            battle_->batRedLayer->sendMsgToVS(NetMsgType::K_NETMSG_TIMESYNC, false, leftSec, nullptr, nullptr);
        }
    } else if (!battle_ && leftSec == 0 && shop_) {
        shop_->refreshShopItemList();
    }
}

void StageTimerUI::showLeftSec() {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", leftSec / 60);
    lbMinutes_->setString(text);
    std::snprintf(text, sizeof text, "%02d", leftSec % 60);
    lbSeconds_->setString(text);
    const eng::Color3B colour = digitColourFor(leftSec);
    lbMinutes_->setColor(colour);
    lbSeconds_->setColor(colour);
}

eng::Color3B StageTimerUI::digitColourFor(int32_t leftSec) {
    // The edges fall at 29 red, 30 and 119 amber, 120 white.
    if (leftSec <= 29) return eng::Color3B(255, 0, 0);
    if (leftSec > 119) return eng::Color3B(255, 255, 255);
    return eng::Color3B(255, 209, 52);
}

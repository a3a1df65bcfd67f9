#pragma once

#include <cstdint>

#include "app/ScreenMetrics.h"
#include "engine/Color3B.h"
#include "engine/Node.h"

class BattleBaseLayer;

namespace eng {
class LabelAtlas;
class Sprite;
}  // namespace eng

// What the store asks of its timer: the unit offers are regenerated when its countdown ends.
class ShopTimerOwner {
public:
    ShopTimerOwner(const ShopTimerOwner&) = delete;
    ShopTimerOwner& operator=(const ShopTimerOwner&) = delete;
    virtual void refreshShopItemList() = 0;

protected:
    ShopTimerOwner() = default;
    ~ShopTimerOwner() = default;
};

// Minutes and seconds that tick once a second, for one of three owners: a versus battle
// counts down from 6:30 and is judged by score at 0, sending its time to the peer every
// 5 s; an infinite run counts its survived seconds, its record, and refreshes the stage
// every 30 to 60 s; the store counts down to the next 10-minute boundary of the wall clock.
class StageTimerUI final : public eng::Node {
public:
    static constexpr int32_t kVersusSeconds = 390;
    static constexpr int32_t kShopPeriod = 600;
    static constexpr int32_t kSyncEvery = 5;

    // A battle passes itself and null, the store null and itself; the owner places and adds it.
    static StageTimerUI* create(BattleBaseLayer* battle, ShopTimerOwner* shop);

    // The store's countdown to the next 10-minute boundary of the wall clock.
    void resetLeftSec_Shop();
    // The 1 s tick; the period follows neither the battle speed nor a paused battle's state
    // other than the engine's pause.
    void reduce_1Sec(float dt);
    // The versus peer's clock: a value behind ours lowers the countdown, never below 0.
    void syncLeftSec(int32_t peerLeftSec);

    // Colour of the digits: red in the last 30 s, amber up to two minutes, else white.
    static eng::Color3B digitColourFor(int32_t leftSec);

    int32_t getSecSinceRefresh() const { return secSinceRefresh_; }
    int32_t getRefreshPeriod() const { return refreshPeriod_; }
    eng::LabelAtlas* getMinutesLabel() const { return lbMinutes_; }
    eng::LabelAtlas* getSecondsLabel() const { return lbSeconds_; }

    void onEnter() override;
    void onExit() override;

    int32_t leftSec = 0;  // remaining (versus, store) or survived (infinite run) seconds

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    StageTimerUI() = default;
    ~StageTimerUI() override = default;
    bool init(BattleBaseLayer* battle, ShopTimerOwner* shop);
    bool isVersusClock() const;
    void showLeftSec();

    BattleBaseLayer* battle_ = nullptr;  // the owning battle screen; not owned
    ShopTimerOwner* shop_ = nullptr;     // the owning store scene; not owned
    ScreenMetrics metrics_;
    int32_t secSinceRefresh_ = 0;
    int32_t refreshPeriod_ = 0;
    eng::Sprite* background_ = nullptr;  // children of the widget
    eng::LabelAtlas* lbMinutes_ = nullptr;
    eng::LabelAtlas* lbSeconds_ = nullptr;
};

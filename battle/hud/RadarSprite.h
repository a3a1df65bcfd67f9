#pragma once

#include <cstdint>

#include "app/ScreenMetrics.h"
#include "engine/Node.h"

class BattleLayer;

namespace eng {
class Sprite;
}  // namespace eng

// The lane battle's radar: a bar that grows from the right as the leftmost enemy walks
// toward the player's edge, with a head riding its left end. Every 0.5 s of real time on
// stage it follows the field, and it hides while no enemy is there.
//   RadarSprite* radar = RadarSprite::create(this);  // after the grid is built
//   radar->setPosition(w / 2 - 280 * s, h - 104 * s);
//   addChild(radar, kZHud);
class RadarSprite final : public eng::Node {
public:
    static constexpr float kRefreshInterval = 0.5f;

    // The owner outlives the radar (it owns it). Null when the radar cannot be made.
    static RadarSprite* create(BattleLayer* owner);

    void onEnter() override;
    void onExit() override;

    // The 0.5 s step: shows or hides the radar and sets the bar for the leftmost enemy.
    void refresh(float dt);

    int32_t getFullX() const { return xMin_; }
    int32_t getEmptyX() const { return xMax_; }
    eng::Sprite* getBackground() const { return background_; }
    eng::Sprite* getBar() const { return bar_; }
    eng::Sprite* getCover() const { return cover_; }
    eng::Sprite* getHead() const { return head_; }

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    RadarSprite() = default;
    ~RadarSprite() override = default;
    bool init(BattleLayer* owner);
    // The screen x at which the bar is full and at which it is empty.
    void settingPos();
    bool createUI();
    void setPartsVisible(bool visible);

    ScreenMetrics metrics_;
    BattleLayer* owner_ = nullptr;  // not owned
    // Children of the radar; the bar image is one point wide, so its x scale is its length.
    eng::Sprite* background_ = nullptr;
    eng::Sprite* bar_ = nullptr;
    eng::Sprite* cover_ = nullptr;
    eng::Sprite* head_ = nullptr;
    int32_t xMin_ = 0;  // full bar
    int32_t xMax_ = 0;  // empty bar: the visible width
};

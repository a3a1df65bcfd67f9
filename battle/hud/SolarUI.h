#pragma once

#include <cstdint>

#include "app/ScreenMetrics.h"
#include "engine/Node.h"

class BattleLayer;

namespace eng {
class LabelAtlas;
class Sprite;
}  // namespace eng

// The lane battle's BP panel. Its number never jumps: every 0.1 s on stage it steps toward
// the battle's BP, by larger steps the farther off it is, so gains and costs count visibly.
// A picked-up consumable makes it dip twice under a short glow.
//   SolarUI* panel = SolarUI::create(this);
//   panel->setPosition(w / 2 - 480 * s, 72 * s);
//   addChild(panel, kZHud);
class SolarUI final : public eng::Node {
public:
    static constexpr float kTickInterval = 0.1f;

    // The owner outlives the panel (it owns it). Null when the panel cannot be made.
    static SolarUI* create(BattleLayer* owner);

    void onEnter() override;
    void onExit() override;

    // One step of the shown number toward the owner's BP; the label shows it on every tick.
    void refreshUI(float dt);
    // The pick-up dip: 0.3 s after the call (when the item arrives) the panel glows, dips
    // twice below its place in 0.4 s and the glow fades in 0.3 s.
    void shakeByPlus();

    int32_t getShownBP() const { return amt_ShownBP; }
    eng::LabelAtlas* getNumberLabel() const { return lb_SolarNum; }
    eng::Sprite* getBackground() const { return sprSolarBG; }
    eng::Sprite* getFlash() const { return sprSolarFlash; }

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    SolarUI() = default;
    ~SolarUI() override = default;
    bool init(BattleLayer* owner);
    void showNumber();

    ScreenMetrics metrics_;
    BattleLayer* ownerLayer = nullptr;  // the battle whose BP is shown; not owned
    int32_t amt_ShownBP = 0;
    // Children of the panel.
    eng::LabelAtlas* lb_SolarNum = nullptr;
    eng::Sprite* sprSolarBG = nullptr;
    eng::Sprite* sprSolarFlash = nullptr;  // an additive copy of the background, dark until a pick-up
};

// BattleLayer's cash-back at the end: the remaining own ports, then the BP, turned into gold.
#include "actors/item/ItemRules.h"
#include "app/GoldGemUI.h"
#include "battle/lane/BattleLayer.h"
#include "battle/lane/RewardRules.h"
#include "engine/Actions.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/records/Totals.h"

namespace {

constexpr float kCashBackInterval = 1.3f;
constexpr float kPortFadeSeconds = 1.0f;
constexpr float kGoldStepSeconds = 0.5f;  // from a port's fade to its gold effect, and on to the gold
constexpr int32_t kGoldPerPort = 5;
constexpr float kRewardDelay = 3.5f;  // from the BP cash-back to the rewards
constexpr float kGoldFlightSeconds = 0.3f;

}  // namespace

// The wait comes before the first payment too. With three ports, the ticks at about 1.3, 2.6 and
// 3.9 seconds each cash one port, and the tick at 5.2 finds none left and goes on to the BP.
void BattleLayer::cashBack_AllMagicport() { schedule(&BattleLayer::cashBack_0_MagicPort, kCashBackInterval); }

void BattleLayer::cashBack_0_MagicPort(float) {
    // A spent port still fading out pays nothing.
    for (UnitSprite* port : myMagicPortArray) {
        if (port->curActState != UnitActState::Leaving) {
            cashBackPort(port);
            // One port per tick. The return is also needed because cashBackPort has just erased
            // the port from the array this loop walks.
            return;
        }
    }
    // Stopped before the BP step, since another tick would queue a second createReward.
    unschedule(&BattleLayer::cashBack_0_MagicPort);
    cashBack_Bread();
}

void BattleLayer::cashBackPort(UnitSprite* port) {
    const float s = getScreenScale();
    port->curActState = UnitActState::Leaving;
    if (port->skell_Node) port->skell_Node->runAction(eng::FadeOut::create(kPortFadeSeconds));
    if (port->shadowSpr) port->shadowSpr->runAction(eng::FadeOut::create(kPortFadeSeconds));
    // The port runs its own sequence, so it is still on the layer when the effect reads its
    // position at 0.5 s. The gold counts at 1.0 s, just as the one-second fade ends, and only then
    // is the port removed. All of this fits inside the 1.3 s tick, so one port's gold is in before
    // the next port starts.
    port->runAction(eng::Sequence::create(eng::DelayTime::create(kGoldStepSeconds),
                                          eng::CallFunc::create([this, port] { cashBack_Eff_Gold(port); }),
                                          eng::DelayTime::create(kGoldStepSeconds),
                                          eng::CallFunc::create([this] { cashBack_mPortGold(); }),
                                          eng::RemoveSelf::create(), nullptr));
    addBuildPuff(port->getPosition() + eng::Vec2(-68 * s, 0), grid_rules::fieldBandZ(port->getPositionY(), s));
    // The layer keeps the port until its removal.
    myMagicPortArray.eraseObject(port);
}

void BattleLayer::cashBack_mPortGold() {
    rs_Gold = item_rules::addSaturated(rs_Gold, kGoldPerPort);
    if (goldGemUI) goldGemUI->shakeByPlus();
}

void BattleLayer::cashBack_Eff_Gold(eng::Node* from) {
    // cashBack_Bread passes solarUI, which may be null; the effect is then left out and the gold
    // still counts.
    if (!from) return;
    const eng::Vec2 at = positionOnLayer(from);
    // Without the gold display the effect starts and ends at the same point.
    viewPtcEff("bprecover", at, goldGemUI ? positionOnLayer(goldGemUI) : at, kGoldFlightSeconds);
    playEffectSound("Sound/eff_herosk5.mp3");
}

void BattleLayer::cashBack_Bread() {
    // Worked out before rs_BP is cleared in the next step, as the amount depends on it.
    const int32_t gold = reward_rules::bpCashBackGold(rs_BP);
    rs_BP = 0;
    rs_Gold = state_limits::addCapped(rs_Gold, gold);
    const std::string text = reward_rules::bpCashBackText(gold);
    // An empty sprite carries the sequence and removes itself at the end. The gold is already
    // credited by now; the sequence only shows it and, 3.5 s later, opens the rewards.
    eng::Sprite* carrier = eng::Sprite::create();
    addChild(carrier);
    carrier->runAction(eng::Sequence::create(
        eng::CallFunc::create([this, text] {
            viewString(text, solarUI ? positionOnLayer(solarUI) : getMetrics().centre());
            cashBack_Eff_Gold(solarUI);
            if (goldGemUI) goldGemUI->shakeByPlus();
        }),
        eng::DelayTime::create(kRewardDelay), eng::CallFunc::create([this] { createReward(); }),
        eng::RemoveSelf::create(), nullptr));
}

#include "state/screens/EffectsGallery.h"

#include <iterator>

#include "engine/Scene.h"
#include "state/effects/MessagePopup.h"

namespace {

using Show = void (*)(EffectsGallery&, eng::Vec2 centre);

// An effect and how long the gallery gives it: until it has gone, so no two lie over one another.
struct Row {
    Show show;
    float seconds;
};

constexpr float kShort = 1.5f;          // hits, numbers and rising words
constexpr float kReward = 3.6f;         // a reward's flight, hold and fade
constexpr float kRecords = 8.5f;        // the versus record panels' slide in, hold and slide out
constexpr float kMessageFades = 1.1f;   // a timed message's fade-in and fade-out, and a frame
constexpr float kPickupDrop = 200.0f;   // pick-ups rise from below the centre, clear of the title logo

eng::Vec2 pickupPoint(EffectsGallery& g, eng::Vec2 c) { return c - eng::Vec2(0, kPickupDrop * g.getScreenScale()); }

// One row per effect, in the order they play.
constexpr Row kRows[] = {
    {[](EffectsGallery& g, eng::Vec2 c) { g.viewNormalDamEff(false, c, 1.0f); }, kShort},
    {[](EffectsGallery& g, eng::Vec2 c) { g.viewCritical(false, c, 2.0f); }, kShort},
    {[](EffectsGallery& g, eng::Vec2 c) { g.viewDamEff_WallPos(false, c); }, kShort},
    {[](EffectsGallery& g, eng::Vec2 c) { g.createDamageWithNum(1234, c, 0, true); }, kShort},
    {[](EffectsGallery& g, eng::Vec2 c) { g.createDamageWithNum(567, c, 0, false); }, kShort},
    {[](EffectsGallery& g, eng::Vec2 c) { g.viewItemGetEff_Pos(0, c); }, kShort},
    {[](EffectsGallery& g, eng::Vec2 c) { g.viewItemNameGetted(pickupPoint(g, c), pickupText(0, 150, 0, 0, "")); }, kShort},
    {[](EffectsGallery& g, eng::Vec2 c) { g.viewItemNameGetted(pickupPoint(g, c), pickupText(1, 0, 0, 0, "")); }, kShort},
    {[](EffectsGallery& g, eng::Vec2 c) { g.viewString("HP +20%", c); }, kShort},
    {[](EffectsGallery& g, eng::Vec2 c) { g.runSoundEff_VoiceKind(5); g.viewString("voice 5", c); }, kShort},
    {[](EffectsGallery& g, eng::Vec2) { g.viewGetReward(2, 20000, 0); }, kReward},
    {[](EffectsGallery& g, eng::Vec2) { g.viewGetReward(3, 900, 0); }, kReward},
    // Both panels, as a versus battle starts.
    {[](EffectsGallery& g, eng::Vec2) {
         g.show_VSRecord_Sub(VsDataViewType::Left, 0, 120, 70, 10);
         g.show_VSRecord_Sub(VsDataViewType::Right, 40, 3000, 2500, 0);
     },
     kRecords},
    {[](EffectsGallery& g, eng::Vec2) { g.viewMsg_UpdateToNewestVersion(); },
     message_popup::kUpdateToNewestVersion.holdTime + kMessageFades},
    {[](EffectsGallery& g, eng::Vec2) { g.view_WifiConnection_Off(); }, message_popup::kWifiConnectionOff.holdTime + kMessageFades},
    {[](EffectsGallery& g, eng::Vec2) { g.view_HaveToLoginGPGS(); }, message_popup::kHaveToLoginGPGS.holdTime + kMessageFades},
    {[](EffectsGallery& g, eng::Vec2) { g.view_NeedMoreGems(); }, kShort},
};

}  // namespace

EffectsGallery* EffectsGallery::create() { return eng::createAutoreleased<EffectsGallery>(); }

eng::Scene* EffectsGallery::createScene() { return eng::sceneWith<EffectsGallery>(); }

bool EffectsGallery::init() {
    if (!SaveLayer::init()) return false;
    isEffOn = 1;
    addTitleBG(false, true, 100);
    return true;
}

void EffectsGallery::onEnter() {
    SaveLayer::onEnter();
    playNext(0);
}

void EffectsGallery::playNext(float) {
    const Row& row = kRows[next_];
    row.show(*this, getMetrics().centre());
    next_ = (next_ + 1) % effectCount();
    scheduleOnce(&EffectsGallery::playNext, row.seconds);
}

int EffectsGallery::effectCount() { return static_cast<int>(std::size(kRows)); }

float EffectsGallery::secondsOf(int effect) { return effect >= 0 && effect < effectCount() ? kRows[effect].seconds : 0.0f; }

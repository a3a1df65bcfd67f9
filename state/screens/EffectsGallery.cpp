#include "state/screens/EffectsGallery.h"

#include <iterator>

#include "engine/Scene.h"

namespace {

using Show = void (*)(EffectsGallery&, eng::Vec2 centre);

// One row per effect, in the order they play.
constexpr Show kShows[] = {
    [](EffectsGallery& g, eng::Vec2 c) { g.viewNormalDamEff(false, c, 1.0f); },
    [](EffectsGallery& g, eng::Vec2 c) { g.viewCritical(false, c, 2.0f); },
    [](EffectsGallery& g, eng::Vec2 c) { g.viewDamEff_WallPos(false, c); },
    [](EffectsGallery& g, eng::Vec2 c) { g.createDamageWithNum(1234, c, 0, true); },
    [](EffectsGallery& g, eng::Vec2 c) { g.createDamageWithNum(567, c, 0, false); },
    [](EffectsGallery& g, eng::Vec2 c) { g.viewItemGetEff_Pos(0, c); },
    [](EffectsGallery& g, eng::Vec2 c) { g.viewItemNameGetted(c, pickupText(0, 150, 0, 0, "")); },
    [](EffectsGallery& g, eng::Vec2 c) { g.viewItemNameGetted(c, pickupText(1, 0, 0, 0, "")); },
    [](EffectsGallery& g, eng::Vec2 c) { g.viewString("HP +20%", c); },
    [](EffectsGallery& g, eng::Vec2 c) { g.runSoundEff_VoiceKind(5); g.viewString("voice 5", c); },
    [](EffectsGallery& g, eng::Vec2 c) { g.viewGetReward(2, 20000, 0); (void)c; },
    [](EffectsGallery& g, eng::Vec2 c) { g.viewGetReward(3, 900, 0); (void)c; },
    [](EffectsGallery& g, eng::Vec2 c) { g.show_VSRecord_Sub(VsDataViewType::Left, 0, 120, 70, 10); (void)c; },
    [](EffectsGallery& g, eng::Vec2 c) { g.show_VSRecord_Sub(VsDataViewType::Right, 40, 3000, 2500, 0); (void)c; },
    [](EffectsGallery& g, eng::Vec2 c) { g.viewMsg_UpdateToNewestVersion(); (void)c; },
    [](EffectsGallery& g, eng::Vec2 c) { g.view_WifiConnection_Off(); (void)c; },
    [](EffectsGallery& g, eng::Vec2 c) { g.view_HaveToLoginGPGS(); (void)c; },
    [](EffectsGallery& g, eng::Vec2 c) { g.view_NeedMoreGems(); (void)c; },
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
    schedule(&EffectsGallery::playNext, kStep);
}

void EffectsGallery::playNext(float) {
    const eng::Vec2 centre = getMetrics().centre();
    kShows[next_](*this, centre);
    next_ = (next_ + 1) % effectCount();
}

int EffectsGallery::effectCount() { return static_cast<int>(std::size(kShows)); }

// SaveLayer's fusion: two owned cards give way to their fused card at once in the records, then
// a 10 s show on the black backdrop in which both rise, melt in the centre and reveal the new card.
#include "app/SceneRegistry.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/RefPtr.h"
#include "state/records/EquippedItems.h"
#include "state/screens/CardShows.h"
#include "state/screens/SaveLayer.h"

namespace {

using card_shows::kMeltingSound;
using card_shows::kPreMeltParticles;
using card_shows::kPreMeltScale;

constexpr int32_t kFusionBtType = 1;
constexpr float kRiseDelay = 2.0f;
constexpr float kRiseSeconds = 1.0f;
constexpr float kSourceHold = 2.0f;
constexpr float kMergeSeconds = 0.5f;
constexpr float kFusedDelay = 5.5f;
constexpr float kFusedHold = 2.5f;
constexpr float kFusedJumpHeight = 400.0f;
constexpr float kFusedJumpEase = 1.2f;
constexpr float kSinkSeconds = 1.0f;
constexpr float kGrowSeconds = 0.1f;
constexpr float kGrowTo = 1.1f;
constexpr float kSidePlace = 400.0f;
constexpr float kBelowScreen = -400.0f;
constexpr float kPreMeltSeconds = 2.5f;

}  // namespace

CardData_MEM* SaveLayer::returnCardDataMEM_WithA_B(const CardData_MEM* a, const CardData_MEM* b) {
    return CardData_MEM::getFusion(a, b);
}

void SaveLayer::meltingCard(CardData_MEM* a, CardData_MEM* b) {
    fadeOnCardBG();
    const eng::RefPtr<CardData_MEM> fused = returnCardDataMEM_WithA_B(a, b);
    if (!fused) {
        // Without a fused card there is no show: the lock and the backdrop go again at once, or
        // the unit screens would refuse every touch from now on.
        eng::log("SaveLayer::meltingCard - no fused card: nothing changes");
        fadeOffCardBG();
        return;
    }
    const eng::RefPtr<CardData_MEM> sourceA = a, sourceB = b;
    const float s = getScreenScale();
    const eng::Vec2 centre(winSize.width / 2, winSize.height / 2);
    const eng::Vec2 left = centre - eng::Vec2(kSidePlace * s, 0), right = centre + eng::Vec2(kSidePlace * s, 0);
    // A starts far left below the screen (the square of the scale), B below the right place.
    showFusionSource(sourceA, {winSize.width / 2 - 1600 * s * s, kBelowScreen * s}, left);
    showFusionSource(sourceB, {winSize.width / 2 + kSidePlace * s, kBelowScreen * s}, right);
    showFusedCard(fused);

    // The records are final before any of the show runs: a save now holds the fused card only.
    for (const eng::RefPtr<CardData_MEM>& source : {sourceA, sourceB}) {
        if (!myCardArray_MEM.contains(source.get())) continue;
        returnEquippedItems(*source, myItemArray_MEM);
        myCardArray_MEM.eraseObject(source.get());
    }
    myCardArray_MEM.pushBack(fused.get());
    saveGameData_To_MEM();
}

void SaveLayer::showFusionSource(const eng::RefPtr<CardData_MEM>& card, eng::Vec2 from, eng::Vec2 place) {
    eng::Node* widget = SceneRegistry::call<SceneService::CardWidget>(this, card.get(), kFusionBtType, true);
    if (!widget) {
        eng::log("SaveLayer::meltingCard - no card widget for kind %d", card->unitKind);
        return;
    }
    widget->setPosition(from);
    addChild(widget, kZRevealCard);
    const eng::Vec2 centre(winSize.width / 2, winSize.height / 2);
    widget->runAction(eng::Sequence::create(
        eng::DelayTime::create(kRiseDelay),
        eng::Spawn::create(eng::ScaleTo::create(kGrowSeconds, kGrowTo),
                           eng::CallFunc::create([this, widget] { cabk_CardSprite_FadeIn(widget); }),
                           eng::MoveTo::create(kRiseSeconds, place), nullptr),
        eng::DelayTime::create(kSourceHold),
        eng::Spawn::create(eng::CallFunc::create([this, widget] { cabk_CardSprite_FadeOut(widget); }),
                           eng::MoveTo::create(kMergeSeconds, centre), nullptr),
        eng::CallFunc::create([this, widget, card] { spr_CompleteHandler(widget); }), nullptr));
}

void SaveLayer::showFusedCard(const eng::RefPtr<CardData_MEM>& card) {
    const float s = getScreenScale();
    const eng::Vec2 centre(winSize.width / 2, winSize.height / 2);
    eng::Node* widget = SceneRegistry::call<SceneService::CardWidget>(this, card.get(), kFusionBtType, true);
    if (!widget) {
        // The records still change; only the lock must end when the show would have released it.
        eng::log("SaveLayer::meltingCard - no card widget for kind %d", card->unitKind);
        runAction(eng::Sequence::create(eng::DelayTime::create(kFusedDelay + kRiseSeconds + kFusedHold),
                                        eng::CallFunc::create([this] { fadeOffCardBG(); }), nullptr));
        viewEff_PreMelting();
        return;
    }
    widget->setPosition(centre.x, centre.y - 40 * s);
    SceneRegistry::call<SceneService::CardWidgetFade>(widget, CardFade::ToZero);
    addChild(widget, kZRevealCard);
    widget->runAction(eng::Sequence::create(
        eng::CallFunc::create([this] { viewEff_PreMelting(); }), eng::DelayTime::create(kFusedDelay),
        eng::CallFunc::create([this] { viewEff_melting(); }),
        eng::Spawn::create(eng::CallFunc::create([this, widget] { cabk_CardSprite_FadeIn(widget); }),
                           eng::ScaleTo::create(kGrowSeconds, kGrowTo),
                           eng::EaseInOut::create(eng::JumpTo::create(kRiseSeconds, centre, kFusedJumpHeight * s, 1),
                                                  kFusedJumpEase),
                           nullptr),
        eng::DelayTime::create(kFusedHold), eng::CallFunc::create([this] { fadeOffCardBG(); }),
        eng::Spawn::create(eng::CallFunc::create([this, widget] { cabk_CardSprite_FadeOut(widget); }),
                           eng::MoveTo::create(kSinkSeconds, eng::Vec2(centre.x, centre.y - 80 * s)), nullptr),
        eng::CallFunc::create([this, widget, card] { spr_CompleteHandler(widget); }), nullptr));
}

void SaveLayer::viewEff_PreMelting() {
    playCardShowSound(kMeltingSound);
    eng::ParticleSystem* particles = eng::ParticleSystem::create(kPreMeltParticles);
    if (!particles) return;
    particles->setPosition(winSize.width / 2, winSize.height / 2);
    particles->setScale(kPreMeltScale * getScreenScale());
    particles->setDuration(kPreMeltSeconds);
    particles->setAutoRemoveOnFinish(true);
    addChild(particles, kZRevealParticles);
}

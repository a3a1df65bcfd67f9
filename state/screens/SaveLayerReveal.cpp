// SaveLayer's reveal show: each queued new card jumps in large on a black backdrop, one every
// 6.3 s, while the unit screens refuse input.
#include "app/SceneRegistry.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "state/screens/CardShows.h"
#include "state/screens/SaveLayer.h"

namespace {

using card_shows::kMeltingSound;
using card_shows::kPreMeltParticles;
using card_shows::kPreMeltScale;

constexpr int32_t kRevealBtType = 1;
// Jump, hold and growth add up to 3 s, so a widget is finished well before the next card's turn.
constexpr float kJumpSeconds = 1.0f;
constexpr float kJumpHeight = 480.0f;
constexpr float kHoldSeconds = 1.0f;
constexpr float kGrowSeconds = 1.0f;
// A factor on the widget's current scale, not a target: 0.5 would end at 0.7.
constexpr float kGrowFactor = 1.4f;
constexpr float kPreMeltShorter = 2.0f;  // the long particles end 2 s before the last card
constexpr float kMeltScale = 3.2f;
constexpr const char* kMeltSound = "Sound/eff_expup.mp3";
constexpr const char* kMeltParticles = "Effect/Particle/ptc_melt_aft.plist";

}  // namespace

// Shows the first card at once and leaves the others to the timer. The long particles are added
// only if at least two cards remain, that is, for a queue of three or more.
void SaveLayer::runCardDramaEff_In_ArrForShow_All() {
    runCardDramaEff_In_ArrJustShow_At_0(0);
    // If there was just one card, the call above has already emptied the queue; the first timer
    // tick then finds it empty and unschedules itself.
    schedule(&SaveLayer::runCardDramaEff_In_ArrJustShow_At_0, kRevealInterval);
    const std::size_t left = cardForShowArr_MEM.size();
    if (left < 2) return;
    playCardShowSound(kMeltingSound);
    eng::ParticleSystem* particles = eng::ParticleSystem::create(kPreMeltParticles);
    if (!particles) return;
    particles->setPosition(winSize.width / 2, winSize.height / 2);
    particles->setScale(kPreMeltScale * getScreenScale());
    // With 3 queued cards, 2 are left here: 2 times 6.3 minus 2 gives 10.6 s, while the last card
    // appears at 12.6 s.
    particles->setDuration(static_cast<float>(left) * kRevealInterval - kPreMeltShorter);
    particles->setAutoRemoveOnFinish(true);
    addChild(particles, kZRevealLongParticles);
}

void SaveLayer::runCardDramaEff_In_ArrJustShow_At_0(float) {
    if (cardForShowArr_MEM.empty()) {
        // After a normal end the lock is already off, and the check avoids starting the backdrop's
        // fade again.
        if (isDrawingCard) fadeOffCardBG();
        unschedule(&SaveLayer::runCardDramaEff_In_ArrJustShow_At_0);
        return;
    }
    // The widget only points at its card, and the card leaves the queue now: the last step of
    // the widget's actions holds it until the widget is gone.
    const eng::RefPtr<CardData_MEM> card = cardForShowArr_MEM.front();
    const float s = getScreenScale();
    if (eng::Node* widget = SceneRegistry::call<SceneService::CardWidget>(this, card.get(), kRevealBtType, false)) {
        // Starts half a screen height below the bottom edge: on a screen 1536 high, at y = -768.
        widget->setPosition(winSize.width / 2, -winSize.height / 2);
        addChild(widget, kZRevealCard);
        const eng::Vec2 centre(winSize.width / 2, winSize.height / 2);
        widget->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::CallFunc::create([this, widget] { cabk_CardSprite_FadeIn(widget); }),
                               eng::JumpTo::create(kJumpSeconds, centre, kJumpHeight * s, 1), nullptr),
            eng::DelayTime::create(kHoldSeconds), eng::CallFunc::create([this, widget] { cabk_CardSprite_FadeOut(widget); }),
            eng::ScaleBy::create(kGrowSeconds, kGrowFactor),
            eng::CallFunc::create([this, widget, card] { spr_CompleteHandler(widget); }), nullptr));
    } else {
        eng::log("SaveLayer::runCardDramaEff_In_ArrJustShow_At_0 - no card widget for kind %d", card->unitKind);
    }
    // Also done when no widget could be made, so one failing card cannot stall the queue.
    cardForShowArr_MEM.erase(0);
    viewEff_melting();
    playCardShowSound(kMeltSound);
    // The lock and backdrop go as the last card starts, not when it lands; its widget finishes
    // through its own actions.
    if (cardForShowArr_MEM.empty()) {
        fadeOffCardBG();
        unschedule(&SaveLayer::runCardDramaEff_In_ArrJustShow_At_0);
    }
}

// Sets the lock even when there is no backdrop node, since the flag and the picture are
// independent. Each call needs a later fadeOffCardBG.
void SaveLayer::fadeOnCardBG() {
    isDrawingCard = 1;
    if (!drawCardBG_) return;
    // A fade-out still running from an earlier show would hide the new one's backdrop.
    drawCardBG_->stopAllActions();
    // An earlier fade-out leaves the node hidden and at zero opacity, so both have to be restored.
    drawCardBG_->setVisible(true);
    drawCardBG_->setOpacity(255);
}

void SaveLayer::fadeOffCardBG() {
    // The lock ends immediately; only the picture takes kBackdropFadeSeconds to disappear.
    isDrawingCard = 0;
    if (!drawCardBG_) return;
    // A second call during a fade replaces the running one, so two fades never compete.
    drawCardBG_->stopAllActions();
    drawCardBG_->runAction(eng::Sequence::create(eng::FadeOut::create(kBackdropFadeSeconds),
                                                 eng::CallFunc::create([this] { viewOffDrawCardBG(); }), nullptr));
}

void SaveLayer::viewOffDrawCardBG() {
    if (drawCardBG_) drawCardBG_->setVisible(false);
}

// Burst shared by the reveal and the fusion show. The sound comes first and so plays even if the
// particles cannot be created; no duration is set here, unlike for the long particles.
void SaveLayer::viewEff_melting() {
    playCardShowSound(kMeltSound);
    eng::ParticleSystem* particles = eng::ParticleSystem::create(kMeltParticles);
    if (!particles) return;
    particles->setPosition(winSize.width / 2, winSize.height / 2);
    particles->setScale(kMeltScale * getScreenScale());
    particles->setAutoRemoveOnFinish(true);
    addChild(particles, kZRevealParticles);
}

void SaveLayer::cabk_CardSprite_FadeIn(eng::Node* widget) {
    SceneRegistry::call<SceneService::CardWidgetFade>(widget, CardFade::In);
}

// Only starts the fade and returns, so the action that follows in the sequence, such as the
// growth, runs alongside it.
void SaveLayer::cabk_CardSprite_FadeOut(eng::Node* widget) {
    SceneRegistry::call<SceneService::CardWidgetFade>(widget, CardFade::Out);
}

void SaveLayer::playCardShowSound(const char* file) {
    // The card shows' sounds pass through here, so this one switch silences them while the visuals
    // go on.
    if (isEffOn) getAudioEngine()->playEffect(file);
}

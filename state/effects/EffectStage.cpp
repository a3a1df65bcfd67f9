/*
 * Gives the effect classes one way to reach the screen: sizes come from the shared metrics, nodes
 * go under the root, and sounds pass one check of the effects switch, so callers need no check of
 * their own.
 */
#include "state/effects/EffectStage.h"

#include "app/ScreenMetrics.h"
#include "engine/Node.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/audio/AudioEngine.h"
#include "state/records/PlayerState.h"

float EffectStage::s() const { return metrics.scale; }
float EffectStage::width() const { return metrics.winSize.width; }
float EffectStage::height() const { return metrics.winSize.height; }
eng::Vec2 EffectStage::centre() const { return metrics.centre(); }

void EffectStage::add(eng::Node* node, int z) const { root.addChild(node, z); }

void EffectStage::playEffect(const char* file) const {
    if (state.isEffOn) eng::AudioEngine::getInstance()->playEffect(file, 1.0f, 0.0f, 1.0f);
}

eng::FiniteTimeAction* removalStep() { return eng::RemoveSelf::create(true); }

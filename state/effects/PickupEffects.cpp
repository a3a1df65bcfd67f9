/*
 * Shows what the player gains: healing bursts, items flying to a counter, rising texts and the
 * reward display. Positions of the gold counter and the panel are asked from the screen and may be
 * absent, in which case the item effect does without them. Nodes are added to the stage first and
 * then given a sequence that ends in removal, or, for particles, an auto-remove flag. Texts share
 * addFloatingText, and the three parts of a reward share runRewardFlight, so timing changes there
 * affect all their users.
 */
#include "state/effects/PickupEffects.h"

#include "app/ScreenMetrics.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "state/effects/DigitAtlasText.h"
#include "state/effects/EffectScreen.h"
#include "state/records/PlayerState.h"
#include "state/effects/RewardLook.h"

namespace {

constexpr int kEffectZ = 1707;
// The layers of one reward from back to front: boom, picture, caption, amount.
constexpr int kBoomZ = 1723;
constexpr int kRewardPictureZ = 1724;
constexpr int kRewardCaptionZ = 1725;
constexpr int kRewardAmountZ = 1726;
// Where a reward's caption and amount land below the screen's centre: a line of the system font
// apart, so the two words keep clear of each other from the end of their fade-in.
constexpr float kRewardCaptionDrop = 100.0f;
constexpr float kRewardAmountDrop = 200.0f;
constexpr float kHealDelay = 0.1f;
constexpr float kFlightTime = 0.3f;

// The healing burst on a screen of scale s; it removes itself when its emission ends.
void addHealingBurst(eng::Node& screen, float s, eng::Vec2 at) {
    eng::ParticleSystem* burst = eng::ParticleSystem::create("Effect/Particle/heal.plist");
    if (!burst) return;
    // Set after creation, so this picture is used in place of any texture the particle file
    // brings.
    burst->setTexture("Effect/Particle/eff_p_healing.png");
    burst->setScale(2.0f * s);
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(at);
    screen.addChild(burst, kEffectZ);
}

// Fades in, holds and fades out while jumping once to the target, then leaves the screen.
void runRewardFlight(eng::Node* node, eng::Vec2 target, float height) {
    // The fades take 1 + 1.5 + 1 = 3.5 s and the jump 1 s, so the node lands just as it becomes
    // fully visible. The spawn lasts as long as the fades, which keeps the removal from cutting
    // them short.
    auto* fades = eng::Sequence::create(eng::FadeIn::create(1.0f), eng::DelayTime::create(1.5f),
                                        eng::FadeOut::create(1.0f), nullptr);
    node->runAction(eng::Sequence::create(eng::Spawn::create(fades, eng::JumpTo::create(1.0f, target, height, 1), nullptr),
                                          removalStep(), nullptr));
}

}  // namespace

void PickupEffects::viewItemGetEff_Pos(int32_t itemKind, eng::Vec2 pos) {
    EffectScreen& screen = stage_.screen;
    const std::optional<eng::Vec2> panel = screen.bpPanelPosition();
    const float s = stage_.s();
    // Without a panel on this screen, food gets only the burst at the pickup point.
    if (isFoodItemKind(itemKind) && panel) {
        screen.shakeBpPanel();
        // The panel heals a moment later; the carrier needs nothing of this object then.
        eng::Sprite* carrier = eng::Sprite::create();
        if (carrier) {
            stage_.add(carrier, kEffectZ);
            const eng::Vec2 at = *panel;
            // The empty sprite serves as a timer. Scale and position are captured by value because
            // the call comes 0.1 s after this method has returned. The burst goes to the carrier's
            // parent, since the carrier itself is removed in the next step and would take a child
            // with it.
            carrier->runAction(eng::Sequence::create(eng::DelayTime::create(kHealDelay), eng::CallFuncN::create([s, at](eng::Node* self) {
                                                         if (eng::Node* parent = self->getParent()) addHealingBurst(*parent, s, at);
                                                     }),
                                                     removalStep(), nullptr));
        }
    }
    addHealingBurst(stage_.root, s, pos);

    const std::optional<eng::Vec2> counter = screen.goldCounterPosition();
    eng::Vec2 target = pos;
    // The two dereferences rely on pickupFlightOf naming a target only when its flag says the
    // target exists; a new flight kind needs the same care. When the item stays in place, start
    // and target are the same point.
    switch (pickupFlightOf(itemKind, counter.has_value(), panel.has_value())) {
        case PickupFlight::ToGoldCounter: target = *counter; break;
        case PickupFlight::ToBpPanel: target = *panel; break;
        case PickupFlight::StayInPlace: break;
    }
    screen.viewPtcEff("bprecover", pos, target, kFlightTime);
    stage_.playEffect("Sound/eff_herosk5.mp3");
}

void PickupEffects::viewHealCurBPEff_Pos2(eng::Vec2 pos) { addHealingBurst(stage_.root, stage_.s(), pos); }

void PickupEffects::viewItemNameGetted(eng::Vec2 itemPosition, const FloatingText& text) {
    // A fresh draw varies the starting height of each text. viewString does the same but passes
    // false to rise and uses white.
    const float u = eng::Random::instance().random01();
    addFloatingText(text, {itemPosition.x, itemPosition.y + FloatingText::rise(stage_.s(), u, true)});
}

void PickupEffects::viewString(const std::string& text, eng::Vec2 pos) {
    const float u = eng::Random::instance().random01();
    addFloatingText({text, eng::Color3B::WHITE}, {pos.x, pos.y + FloatingText::rise(stage_.s(), u, false)});
}

// Goes through the stage, so voices too are silent while sound effects are off.
void PickupEffects::runSoundEff_VoiceKind(int32_t voiceKind) { stage_.playEffect(voiceSoundFile(voiceKind)); }

void PickupEffects::viewHarvestBoomEff(int32_t gameResType, eng::Vec2 pos) {
    eng::log("하베스트 붐 이펙트 호출!");
    eng::ParticleSystem* boom = eng::ParticleSystem::create("Effect/Particle/pdBoom_gold.plist");
    if (!boom) return;
    // One particle file serves each resource type; only the texture depends on the type.
    boom->setTexture(harvestBoomTexture(gameResType));
    boom->setScale(3.2f * stage_.s());
    boom->setAutoRemoveOnFinish(true);
    boom->setPosition(pos);
    stage_.add(boom, kBoomZ);
}

void PickupEffects::viewGetReward(int32_t gameResType, int32_t amount, int xOffset) {
    const float s = stage_.s();
    const float w = stage_.width();
    const float h = stage_.height();
    // The offset is in screen points and is not multiplied by s, so callers pass it ready for this
    // screen.
    const float x0 = w / 2 + static_cast<float>(xOffset);
    const RewardLook look = RewardLook::of(gameResType, amount);

    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::getInstance();
    // The sheet is loaded only when the frame is not cached yet, so later rewards from it skip the
    // load.
    if (!frames.hasSpriteFrame(look.frame)) frames.addSpriteFramesWithFile(RewardLook::kSheet);

    // Picture, caption and amount are each guarded on their own: if one cannot be made, the others
    // still appear.
    if (eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(look.frame)) {
        picture->setScale(2.0f * s);
        picture->setAnchorPoint({0.5f, 0.14f});
        picture->setPosition(x0, 0.0f);
        picture->setOpacity(0);
        stage_.add(picture, kRewardPictureZ);
        runRewardFlight(picture, {x0, h / 2}, 400.0f * s);
    }
    if (eng::LabelBMFont* caption = eng::LabelBMFont::create(look.caption, "Font/bf_fhd.fnt")) {
        caption->setScale(1.5f * s);
        caption->setColor(eng::Color3B::WHITE);
        caption->setAnchorPoint({0.5f, 0.5f});
        caption->setOpacity(0);
        // Starts below the bottom edge and four times as far to the side, then flies in to x0.
        // With a width of 1000, s = 1 and an offset of 100 it starts at x = 900 and lands at 600.
        caption->setPosition(w / 2 + 4.0f * static_cast<float>(xOffset) * s, -240.0f * s);
        stage_.add(caption, kRewardCaptionZ);
        runRewardFlight(caption, {x0, h / 2 - kRewardCaptionDrop * s}, 400.0f * s);
    }
    // Shown whole at once; a digit atlas cannot draw a minus, so a negative amount shows "0".
    if (eng::LabelAtlas* number =
            eng::LabelAtlas::create(digitAtlasText(amount), "UI/ImgFont/num_nor_wh-ipadhd.png", 28, 36, '0')) {
        number->setScale(2.0f * s);
        number->setColor(look.numberColour);
        number->setAnchorPoint({0.5f, 0.5f});
        number->setOpacity(0);
        number->setPosition(x0, -240.0f * s);
        stage_.add(number, kRewardAmountZ);
        // Lands 200 s below the centre, under the caption at 100 s, on a slightly higher arc than
        // the other two parts.
        runRewardFlight(number, {x0, h / 2 - kRewardAmountDrop * s}, 440.0f * s);
    }
    viewHarvestBoomEff(gameResType, {x0, h / 8});
    stage_.playEffect("Sound/eff_expup.mp3");
}

void PickupEffects::addFloatingText(const FloatingText& text, eng::Vec2 at) {
    const float s = stage_.s();
    // File and scale come as a pair chosen for the screen, so the label has to use both together.
    const EffectPicture font = FloatingText::font(stage_.metrics.wide, s);
    eng::LabelBMFont* label = eng::LabelBMFont::create(text.text, font.file);
    if (!label) return;
    label->setScale(font.scale);
    label->setColor(text.colour);
    label->setAnchorPoint({0.5f, 0.5f});
    // Starts faintly visible instead of at 0, so the text can be seen from its first moment.
    label->setOpacity(30);
    label->setPosition(at);
    stage_.add(label, kEffectZ);
    auto* rise = eng::Spawn::create(eng::FadeTo::create(0.4f, 230), eng::MoveBy::create(0.4f, {0.0f, 60.0f * s}), nullptr);
    auto* vanish = eng::Spawn::create(eng::FadeTo::create(0.6f, 0), eng::MoveBy::create(0.6f, {0.0f, 12.0f * s}), nullptr);
    // Rises quickly, then ever more slowly: 60, 24 and 12 times s over 0.4, 0.5 and 0.6 s, 96 s in
    // all. The text is gone after 1.5 s; the node stays one more second, unseen, before it is
    // removed.
    label->runAction(eng::Sequence::create(rise, eng::MoveBy::create(0.5f, {0.0f, 24.0f * s}), vanish,
                                           eng::DelayTime::create(1.0f), removalStep(), nullptr));
}

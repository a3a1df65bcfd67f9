// The screen base's fire-and-forget effects: each makes its node, animates it and removes it.
#include "app/BaseLayer.h"

#include "app/ElementChart.h"
#include "app/ElementTexts.h"
#include "app/DialogWindow.h"
#include "engine/Actions.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

// Builds the closing step of an effect's sequence: the action hands the node it runs on to the
// given member function, so one handler serves any node. The lambda holds a plain this, so the
// layer has to outlive the action.
eng::CallFuncN* BaseLayer::removalStep(NodeHandler handler) {
    return eng::CallFuncN::create([this, handler](eng::Node* n) { (this->*handler)(n); });
}

// Runs steps that belong to no visible node. An empty sprite carries them, and the handler
// receives that sprite once they are done; a handler that did not remove it would leave one more
// child on the layer after each call.
void BaseLayer::runOnCarrier(eng::FiniteTimeAction* steps, NodeHandler handler) {
    eng::Sprite* carrier = eng::Sprite::create();
    addChild(carrier);
    carrier->runAction(eng::Sequence::create(steps, removalStep(handler), nullptr));
}

void BaseLayer::spr_CompleteHandler(eng::Node* node) {
    eng::log("BaseLayer::spr_CompleteHandler");
    remove_AddChild_Handler(node);
}

// Cleanup also stops whatever actions still run on the node. Removal can release the node, so it
// has to be the last step of a sequence.
void BaseLayer::remove_AddChild_Handler(eng::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

// Shared start of the text windows. The preset goes in first so that the alignment and origin set
// after it stand. The window is not yet in the scene: the caller adds it and then runs its text,
// after checking for null.
DialogWindow* BaseLayer::centredTextWindow(DialType preset, eng::Vec2 origin) {
    DialogWindow* window = DialogWindow::create();
    if (!window) return nullptr;
    window->setEnv(preset);
    window->setAlignment(AlignCentre);
    window->setTextOrigin(origin);
    return window;
}

void BaseLayer::viewPtcEff(const std::string& name, eng::Vec2 from, eng::Vec2 to, float seconds) {
    // A name of exactly one space selects the default effect, giving
    // "Effect/Particle/bprecover.plist".
    const std::string file = "Effect/Particle/" + (name == " " ? std::string("bprecover") : name) + ".plist";
    eng::ParticleSystem* particles = eng::ParticleSystem::create(file);
    if (!particles) return;
    particles->setScale(2 * metrics_.scale);
    // The move below has no removal step, so the particle system's own end is what takes the node
    // away, whether or not it has reached its target by then.
    particles->setAutoRemoveOnFinish(true);
    particles->setPosition(from);
    addChild(particles, kZParticle);
    particles->runAction(eng::MoveTo::create(seconds, to));
}

void BaseLayer::viewMsg(const std::string& text, int z, eng::Vec2 position, float sizeFactor, float rise, float hold) {
    const float s = metrics_.scale;
    eng::LabelBMFont* label = eng::LabelBMFont::create(text, "Font/bf_fhd.fnt");
    if (!label) return;
    label->setScale(s * sizeFactor);
    label->setPosition(position);
    // With no rise time there is no fade-in to wait for, so the label starts opaque; otherwise it
    // starts invisible and the first step brings it up.
    label->setOpacity(rise == 0 ? 255 : 0);
    addChild(label, z);
    // The label lives for rise + hold + 0.5 seconds and climbs 60 and then 15 scaled units, 75 in
    // all. Each Spawn pairs a fade and a move of equal length so that they end together.
    label->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::FadeTo::create(rise, 255), eng::MoveBy::create(rise, eng::Vec2(0, 60 * s)), nullptr),
        eng::DelayTime::create(hold),
        eng::Spawn::create(eng::FadeTo::create(0.5f, 0), eng::MoveBy::create(0.5f, eng::Vec2(0, 15 * s)), nullptr),
        removalStep(&BaseLayer::spr_CompleteHandler), nullptr));
}

// Shows a text window that hops once and lands where it started, since the jump has a zero offset.
// It removes itself after jump + hold + fade seconds, so the returned pointer must not be used
// past that time. Null means nothing was added.
DialogWindow* BaseLayer::viewBalloonMsg(const std::string& text, int z, eng::Vec2 position, float jump, float hold,
                                        float fade) {
    DialogWindow* window = centredTextWindow(11, position);
    if (!window) return nullptr;
    addChild(window, z);
    window->runTxt(text);
    window->runAction(eng::Sequence::create(eng::JumpBy::create(jump, eng::Vec2::ZERO, kBalloonJump * metrics_.scale, 1),
                                            eng::DelayTime::create(hold), eng::FadeTo::create(fade, 0),
                                            removalStep(&BaseLayer::spr_CompleteHandler), nullptr));
    return window;
}

void BaseLayer::viewDialEff(bool withFace, bool withDim, const std::string& text, int fontSize, DialType preset,
                            eng::Vec2 position, float delay, float hold) {
    const float s = metrics_.scale;
    // The fades take a quarter of the hold time each. With a hold of 2 seconds q is 0.5, so after
    // the delay the text takes 0.5 to appear, stays for 2 and takes 0.5 to go.
    const float q = hold / 4;
    DialogWindow* window = centredTextWindow(preset, position);
    // A window that could not be made costs only the text; the face and the dim below still play.
    if (window) {
        window->setFontSize(fontSize);
        // The window is in the scene during the whole delay, so it has to start invisible.
        window->setOpacity(0);
        addChild(window, kZMessage);
        window->runTxt(text);
        window->runAction(eng::Sequence::create(
            eng::DelayTime::create(delay),
            eng::Spawn::create(eng::JumpBy::create(q, eng::Vec2::ZERO, 100 * s, 1), eng::FadeTo::create(q, 255),
                               nullptr),
            eng::DelayTime::create(hold), eng::FadeTo::create(q, 0), removalStep(&BaseLayer::spr_CompleteHandler),
            nullptr));
    }
    // The face and the dim fade in and out with the text.
    auto fadeInOut = [&](eng::Node* node, uint8_t opacity) {
        // These steps have the same lengths as the text's, so all the nodes leave together; a
        // change to one sequence has to be made in the other too. The lambda is called only inside
        // this method, which is why capturing by reference is enough.
        node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeTo::create(q, opacity),
                                              eng::DelayTime::create(hold), eng::FadeTo::create(q, 0),
                                              removalStep(&BaseLayer::spr_CompleteHandler), nullptr));
    };
    if (withFace) {
        eng::Sprite* face = eng::Sprite::create("UI/tuto_face.png");
        face->setScale(0.8f * s);
        face->setPosition(position + eng::Vec2(0, -100 * s));
        face->setOpacity(0);
        addChild(face, kZOverlay);
        fadeInOut(face, 255);
    }
    // The rectangle starts at opacity 0 and peaks at 100, not 255, so the screen stays visible
    // behind the message.
    if (withDim) fadeInOut(makeScreenRect(eng::Color3B(0, 0, 100), 0, kZDialDim), 100);
}

void BaseLayer::viewMsgEff(const std::string& text) {
    viewMsgEff(text, metrics_.centre(), eng::Vec2(0.5f, 0.5f), eng::Color3B(255, 0, 0));
}

void BaseLayer::viewMsgEff(const std::string& text, eng::Vec2 position, eng::Vec2 anchor, const eng::Color3B& colour) {
    const float s = metrics_.scale;
    const ArtChoice font = metrics_.messageFont();
    eng::LabelBMFont* label = eng::LabelBMFont::create(text, font.file);
    if (!label) return;
    // The scale comes with the font file that was chosen, because the two belong together; the
    // distances below use the plain screen scale instead.
    label->setScale(font.scale);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setOpacity(30);
    label->setPosition(position);
    addChild(label, kZMessage);
    // The label rises 60, 24 and 12 scaled units over 1.3 seconds and is invisible by then. The
    // last second only delays its removal, so the node lives for 2.3 seconds in all.
    label->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::FadeTo::create(0.3f, 230), eng::MoveBy::create(0.3f, eng::Vec2(0, 60 * s)), nullptr),
        eng::MoveBy::create(0.5f, eng::Vec2(0, 24 * s)),
        eng::Spawn::create(eng::FadeTo::create(0.5f, 0), eng::MoveBy::create(0.5f, eng::Vec2(0, 12 * s)), nullptr),
        eng::DelayTime::create(1.0f), removalStep(&BaseLayer::remove_AddChild_Handler), nullptr));
}

void BaseLayer::viewSpineUI(const std::string& path, const std::string& animation, bool loop, eng::Vec2 position, int,
                            float delay, int frames, bool autoRemove) {
    // The skeleton is not loaded until the delay has passed, so the wait runs on a carrier. The
    // lambda copies the path and animation name, because the caller's strings may be gone by the
    // time it runs. The unnamed int parameter has no effect.
    runOnCarrier(eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create([=, this] {
                                           viewSpineUI_Core(path, animation, loop, position, frames, autoRemove);
                                       }),
                                       nullptr),
                 &BaseLayer::remove_AddChild_Handler);
}

void BaseLayer::viewSpineUI_Core(const std::string& path, const std::string& animation, bool loop, eng::Vec2 position,
                                 int frames, bool autoRemove) {
    eng::Sprite* holder = eng::Sprite::create();
    // If the skeleton cannot be created, the empty holder is still added and follows the same
    // removal rule, so the code below needs no second case.
    if (eng::SkeletonNode* skeleton = eng::SkeletonNode::create(path + ".json", path + ".atlas", metrics_.scale)) {
        skeleton->setAnimation(0, animation, loop);
        skeleton->setPosition(position);
        holder->addChild(skeleton);
    }
    // Every caller asks for the banner band; the skeleton goes there in any case.
    addChild(holder, kZBanner);
    // Without automatic removal the holder stays until something else removes it or the layer
    // goes; no pointer to it is handed out.
    if (!autoRemove) return;
    // The lifetime is given in frames at 30 a second, so 45 frames last 1.5 seconds. The cast
    // comes before the division, which would otherwise drop the fraction.
    holder->runAction(eng::Sequence::create(eng::DelayTime::create(static_cast<float>(frames) / 30.0f),
                                            removalStep(&BaseLayer::remove_AddChild_Handler), nullptr));
}

// --- elements ------------------------------------------------------------------------------------------

float BaseLayer::calc_DamageMul_Att_Def(EleType attacker, EleType target) {
    // This and the two text lookups below pass their arguments on unchanged and use no state of
    // the layer.
    return ElementChart::calc_DamageMul_Att_Def(attacker, target);
}

std::string BaseLayer::getStringByEleType(LangType lang, EleType element) {
    return ElementTexts::getStringByEleType(lang, element);
}

std::string BaseLayer::getStringTip(LangType lang, bool isRandom, bool wantHint, int tipNo) {
    return ElementTexts::getStringTip(lang, isRandom, wantHint, tipNo);
}

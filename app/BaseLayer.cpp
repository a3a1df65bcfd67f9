/*
 * Sets up the screen's lasting nodes once in init() and reuses them afterwards: a single black
 * overlay serves the fades, a holder carries the loading pictures and an additive rectangle gives
 * the tint. The background is different, as drawBG() throws both layers away and builds new ones
 * on each call. The metrics are filled first, since rectangles, centres and scales derive from
 * them. Fades only start actions and return at once, so a caller that must wait for one has to
 * delay its next step itself.
 */
#include "app/BaseLayer.h"

#include <algorithm>

#include "app/AppUtils.h"
#include "app/BackgroundArt.h"
#include "app/DialogWindow.h"
#include "app/SpineButton.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParallaxNode.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/audio/AudioEngine.h"

BaseLayer::BaseLayer() = default;

BaseLayer::~BaseLayer() = default;

bool BaseLayer::init() {
    if (!eng::Layer::init()) return false;
    // Has to precede the build calls below: makeScreenRect reads winSize and the loading holder is
    // placed at the metrics' centre.
    metrics_ = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize());
    winSize = metrics_.winSize;
    metrics_.logScreenBaseStart();
    languageButtons.reserve(8);
    buildFadeNodes();
    buildPopup();
    audioEngine_ = eng::AudioEngine::getInstance();
    audioEngine_->setBackgroundMusicVolume(0.7f);
    audioEngine_->setEffectsVolume(0.7f);
    return true;
}

void BaseLayer::onEnter() {
    eng::Layer::onEnter();
    eng::log("BaseLayer::onEnter");
}

eng::Sprite* BaseLayer::makeScreenRect(const eng::Color3B& colour, uint8_t opacity, int z, eng::Node* parent) {
    eng::Sprite* rect = eng::Sprite::create();
    rect->setTextureRect(eng::Rect(0, 0, winSize.width, winSize.height));
    rect->setColor(colour);
    rect->setAnchorPoint(eng::Vec2::ZERO);
    rect->setPosition(eng::Vec2::ZERO);
    rect->setOpacity(opacity);
    (parent ? parent : this)->addChild(rect, z);
    return rect;
}

// The z order matters here: the loading holder lies above the fade overlay, so its picture stays
// visible on a black screen, while the tint lies below and is blacked out with the rest.
void BaseLayer::buildFadeNodes() {
    fadeOverlay_ = makeScreenRect(eng::Color3B::BLACK, 0, kZFade);
    actionRunner_ = eng::Sprite::create();
    addChild(actionRunner_, 0);
    loadingHolder_ = eng::Sprite::create();
    loadingHolder_->setPosition(metrics_.centre());
    addChild(loadingHolder_, kZLoading);
    tintOverlay_ = makeScreenRect(eng::Color3B::BLACK, 20, kZTint);
    tintOverlay_->setVisible(false);
    // Additive blending at opacity 20 adds about 8 % (20 / 255) of the tint colour to what lies
    // below, so the tint brightens and never darkens.
    tintOverlay_->setBlendFunc(eng::BlendFunc::ADDITIVE);
}

// --- fades ----------------------------------------------------------------------------------------

void BaseLayer::runFade(uint8_t from, uint8_t to) {
    // The start value is set first because FadeTo runs from the node's current opacity.
    fadeOverlay_->setOpacity(from);
    fadeOverlay_->runAction(eng::FadeTo::create(kFadeSeconds, to));
}

void BaseLayer::fadeIn() { runFade(255, 0); }

void BaseLayer::fadeOut() { runFade(0, 255); }

void BaseLayer::fadeOutWithLoading(LangType lang) {
    fadeOut();
    workOnLoading(lang, true);
}

void BaseLayer::fadeInWithLoading() {
    fadeIn();
    // The picture goes at once, while the overlay is still clearing.
    workOffLoading();
}

void BaseLayer::fadeToWithLoading(LangType lang, int opacity) {
    runFade(0, static_cast<uint8_t>(opacity & 0xFF));
    workOnLoading(lang, true);
}

void BaseLayer::fadeOffWithLoading() {
    // Starts from the present opacity, so a partial dim left by fadeToWithLoading clears smoothly
    // instead of jumping to black first.
    runFade(fadeOverlay_->getOpacity(), 0);
    workOffLoading();
}

void BaseLayer::spotLoading(bool withImage, float seconds) {
    fadeOverlay_->setOpacity(200);
    fadeOverlay_->runAction(eng::FadeTo::create(seconds, 0));
    if (!withImage) return;
    eng::Sprite* picture = makeLoadingPicture();
    picture->setPosition(metrics_.centre());
    // Added to the screen itself and not to the loading holder, so workOffLoading() does not take
    // it away; the last step of its own sequence does.
    addChild(picture, kZLoading);
    picture->runAction(eng::Sequence::create(
        eng::FadeTo::create(seconds, 0), removalStep(&BaseLayer::remove_AddChild_Handler), nullptr));
}

// --- loading image ----------------------------------------------------------------------------------

// One of the three loading pictures at random; every language shows the same ones.
eng::Sprite* BaseLayer::makeLoadingPicture() {
    // Truncation gives 0, 1 or 2; a roll of 0.7 becomes 2.1 and picks picture 2.
    const int n = static_cast<int>(eng::Random::instance().random01() * 3);
    eng::Sprite* picture = eng::Sprite::create(BackgroundArt::loadingImageFile(n));
    picture->setScale(metrics_.scale);
    return picture;
}

// Both parameters are ignored. Each call adds one more picture, and a single workOffLoading()
// clears them all.
void BaseLayer::workOnLoading(LangType, bool) { loadingHolder_->addChild(makeLoadingPicture()); }

void BaseLayer::workOffLoading() { loadingHolder_->removeAllChildrenWithCleanup(true); }

// --- shadow screen --------------------------------------------------------------------------------

void BaseLayer::shadowScreen_On() { shadowScreen_ = true; }

void BaseLayer::shadowScreen_Off() { shadowScreen_ = false; }

// --- background ---------------------------------------------------------------------------------------

// Compares pointers only: a layer that someone else took away may be gone already.
void BaseLayer::removeOwnChild(eng::Node* child) {
    if (!child) return;
    const std::vector<eng::Node*>& children = getChildren();
    if (std::find(children.begin(), children.end(), child) != children.end()) removeChild(child, true);
}

// Returns an empty sprite both for an empty name and after a failed load, so drawBG can set up the
// layer without checking it.
eng::Node* BaseLayer::makeBackgroundLayer(const std::string& file, const char* failure) {
    eng::Sprite* layer = file.empty() ? eng::Sprite::create() : eng::Sprite::create(file);
    if (!layer) {
        eng::log("%s", failure);
        layer = eng::Sprite::create();
    }
    return layer;
}

void BaseLayer::drawBG(BGType zone, BGTimeCo tint) {
    eng::log("BaseLayer::drawBG 시작 zone : %d", static_cast<int>(zone));
    tintColour_ = AppUtils::getCoBy(tint);
    tintOverlay_->setColor(tintColour_);
    // The colour is still set when there is no tint; hiding the rectangle is what switches it off.
    tintOverlay_->setVisible(tint != BGTimeNone);

    const BackgroundArt art = BackgroundArt::forZone(zone, metrics_);
    removeOwnChild(background_);
    background_ = eng::ParallaxNode::create();

    // The back picture has no transparency: it loads as 16-bit RGB 565.
    eng::Director* director = eng::Director::getInstance();
    // The default format applies to textures loaded from here on, so it must be set before the
    // back picture is created.
    director->setDefaultPixelFormat(eng::PixelFormat::RGB565);
    eng::Node* back = makeBackgroundLayer(art.backFile, "BaseLayer::drawBG 에서 sprite 초기화 실패!");
    back->setScale(art.scale);
    back->setColor(tintColour_);
    back->setOpacity(0);
    back->runAction(eng::FadeTo::create(kFadeSeconds, 255));
    // The ratio makes the back layer follow a fifth of the sideways movement: 100 points on the
    // parallax node shift it by 20. The vertical ratio of 0 keeps it level.
    background_->addChild(back, 0, eng::Vec2(0.2f, 0), art.backOffset);
    background_->setAnchorPoint(eng::Vec2::ZERO);
    background_->setPosition(art.parallaxPosition);
    addChild(background_, kZBackground);
    // Must come before the front picture loads: RGB565 has no alpha, and its transparent areas
    // would turn opaque.
    director->setDefaultPixelFormat(eng::PixelFormat::RGBA4444);

    removeOwnChild(bgUpper_);
    // The front layer is a direct child of the screen, outside the parallax node, which lets it
    // draw at z 1700 above the content while the back stays at -50.
    bgUpper_ = makeBackgroundLayer(art.frontFile, "BaseLayer::drawBG 내 BG_upper 초기화 실패!");
    bgUpper_->setScale(art.scale);
    bgUpper_->setColor(tintColour_);
    bgUpper_->setOpacity(0);
    bgUpper_->setAnchorPoint(eng::Vec2::ZERO);
    bgUpper_->setPosition(art.upperPosition);
    bgUpper_->runAction(eng::FadeTo::create(kFadeSeconds, 255));
    addChild(bgUpper_, kZBackgroundUpper);
    eng::log("drawBG 끝");
}

/*
 * Gives a progress screen its player state, its saving and loading, its music and its link to the
 * shared effects. Set-up starts from a fresh state in the device language; a stored save replaces
 * it only when a subclass loads one afterwards. Loads and saves go through SaveStore, and the
 * screen adds what the player sees: the cheat warning or the failed-save message. Music is a
 * remembered track that a timer retries while the screen is entered. The effects call back into
 * the screen for widget positions, text windows and face units.
 */
#include "state/screens/SaveLayer.h"

#include "app/DialogWindow.h"
#include "app/GoldGemUI.h"
#include "app/SceneRegistry.h"
#include "content/roster/UnitRoster.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "host/Platform.h"
#include "state/screens/CheatWarnLayer.h"
#include "state/services/DeviceLanguage.h"
#include "state/services/GameCenterReports.h"
#include "state/services/RatingTexts.h"

// The base classes are complete before effects_ is built, so the screen can pass itself on here
// under its several interfaces. Members declared after effects_ are not initialised yet at this
// point.
SaveLayer::SaveLayer() : effects_(EffectStage{*this, getMetrics(), *this, *this}) {}

SaveLayer* SaveLayer::create() { return eng::createAutoreleased<SaveLayer>(); }

bool SaveLayer::init() {
    if (!BaseLayer::init()) return false;
    const std::string device = DeviceLanguage::code();
    eng::log("SaveLayer::init device language \"%s\"", device.c_str());
    // Must come before the steps below that read the language, since getLanguageType() answers
    // from the state this resets.
    resetToFresh(DeviceLanguage::isKorean(device));
    tryToNetworkConnect(getLanguageType());
    isOfflineNoticeShown = 0;
    initUI();
    addTutorial();
    init_ReviewRequest();
    return true;
}

void SaveLayer::onEnter() {
    BaseLayer::onEnter();
    schedule(&SaveLayer::playBGM, kMusicInterval);
}

void SaveLayer::onExit() {
    BaseLayer::onExit();
    unschedule(&SaveLayer::playBGM);
    // The message is held by a counted reference, so asking for its parent works even after it has
    // left the screen. A parent means it was still showing.
    if (saveFailedMessage_ && saveFailedMessage_->getParent()) SaveStore::tellNextFailure();
    saveFailedMessage_.reset();
}

// --- the screen's own parts -------------------------------------------------------------------------

void SaveLayer::initUI() {
    drawCardBG_ = eng::Sprite::create();
    // The sprite has no picture, only a rectangle of the window's size. Anchor and position are
    // both zero, so it covers the screen from the lower-left corner.
    drawCardBG_->setTextureRect(eng::Rect(0, 0, winSize.width, winSize.height));
    drawCardBG_->setColor(eng::Color3B::BLACK);
    drawCardBG_->setAnchorPoint(eng::Vec2::ZERO);
    drawCardBG_->setPosition(eng::Vec2::ZERO);
    drawCardBG_->setOpacity(0);
    drawCardBG_->setVisible(false);
    addChild(drawCardBG_, kZRevealBackdrop);
}

void SaveLayer::addTutorial() {
    tutorialPointer_ = DialogWindow::create();
    // Set-up goes on without the pointer, so users of getTutorialPointer() must expect null.
    if (!tutorialPointer_) return;
    tutorialPointer_->setEnv(12);
    tutorialPointer_->setAlignment(AlignCentre);
    addChild(tutorialPointer_, kZTutorial);
    // Both movements last one second (the swell is 0.4 + 0.2 + 0.4), so each round ends them
    // together. The jump lands where it began and the scale returns to 1.0, so the loop repeats
    // without drift or a visible break. A change to one duration needs the same change to the
    // other.
    eng::ActionInterval* jump = eng::JumpBy::create(1.0f, eng::Vec2::ZERO, 20 * getScreenScale(), 1);
    eng::ActionInterval* swell = eng::Sequence::create(eng::ScaleTo::create(0.4f, 1.1f), eng::DelayTime::create(0.2f),
                                                       eng::ScaleTo::create(0.4f, 1.0f), nullptr);
    tutorialPointer_->runAction(eng::RepeatForever::create(eng::Spawn::create(jump, swell, nullptr)));
}

void SaveLayer::init_ReviewRequest() { RatingTexts::applyTo(host::Platform::ratingPrompt(), languageType); }

void SaveLayer::showTutorial_AddEffWithPos(eng::Vec2) {
    if (isEffOn) getAudioEngine()->playEffect("Sound/eff_levelup.mp3");
}

// --- hooks ------------------------------------------------------------------------------------------------

void SaveLayer::refreshMenu() { eng::log("SaveLayer::refreshMenu: the screen must override it"); }

void SaveLayer::closeShopScene(eng::Scene*) { eng::log("SaveLayer::closeShopScene: the shop's owner must override it"); }

bool SaveLayer::addPartyMemeber(CardData_MEM*, int column, int row) {
    eng::log("SaveLayer::addPartyMemeber (%d, %d): the battle screen must override it", column, row);
    return false;
}

void SaveLayer::refreshCurPageSummonicons() {
    eng::log("SaveLayer::refreshCurPageSummonicons: the unit screen must override it");
}

void SaveLayer::refreshAllUnitDataIHave() { eng::log("SaveLayer::refreshAllUnitDataIHave: the unit screen must override it"); }

void SaveLayer::viewInApp_VerifyFailed() { eng::log("SaveLayer::viewInApp_VerifyFailed"); }

void SaveLayer::loadGameData_From_MEM() { loadGameData(); }

bool SaveLayer::saveGameData_To_MEM() { return saveGameData(); }

// --- save and the save-data check ---------------------------------------------------------------------------

bool SaveLayer::saveState(PlayerState& state) {
    if (SaveStore::saveGameData(state)) return true;
    // Whether a failure was already told is remembered by the store, not by the screen, so moving
    // to another screen does not repeat the message.
    if (SaveStore::takeFailureToTell()) {
        saveFailedMessage_ = effects_.view_SaveFailed(eng::SettingsStore::instance().problem());
    }
    return false;
}

SaveStore::LoadResult SaveLayer::loadGameData() {
    const SaveStore::LoadResult result = SaveStore::loadGameData(*this);
    // Tests the flag itself, not the load result, so a state that was already marked brings up the
    // warning too.
    if (isCheatDetected) view_CheatWarining();
    return result;
}

void SaveLayer::view_CheatWarining() {
    // Set before the early returns, so endsSetUpUnderCheatWarning() answers true even when the
    // warning cannot be made. In that case the pointer stays null and a later call tries again.
    isCheatDetected = 1;
    if (cheatWarning_) return;
    cheatWarning_ = CheatWarnLayer::create();
    if (!cheatWarning_) {
        eng::log("SaveLayer::view_CheatWarining: the warning cannot be made");
        return;
    }
    addChild(cheatWarning_, kZOverlay);
}

bool SaveLayer::endsSetUpUnderCheatWarning() const {
    if (isCheatDetected) eng::log("The loaded save failed the save-data check: the screen shows only the warning");
    return isCheatDetected != 0;
}

// --- music -------------------------------------------------------------------------------------------------

void SaveLayer::setBGM(const std::string& file, bool loop) {
    bgmName = file;
    isBGMLoop = loop ? 1 : 0;
    // The zero marks a direct call, which skips the random draw. If other music is still playing,
    // nothing starts now, and a later timer tick takes up the new track once the old one has
    // stopped.
    playBGM(0);
}

void SaveLayer::playBGM(float dt) {
    if (!isBGMOn || bgmName.empty() || bgmName == " ") return;
    eng::AudioEngine* audio = getAudioEngine();
    if (!audio || audio->isBackgroundMusicPlaying() || eng::Director::getInstance()->isPaused()) return;
    // An odd draw skips this tick, so silence lasts a varying time: with a tick every 6 s and an
    // even chance, the music returns after about 12 s on average. The draw comes first in the
    // test, so a direct call uses up a random number as well.
    if ((eng::Random::instance().arc4random() & 1u) && dt != 0) return;
    audio->preloadBackgroundMusic(bgmName);
    audio->playBackgroundMusic(bgmName, isBGMLoop != 0);
}

// --- one language field --------------------------------------------------------------------------------

LangType SaveLayer::getLanguageType() const { return toLangType(languageType); }

// Changes only the state in memory; the choice reaches the save with the next write.
void SaveLayer::setLanguageType(LangType lang) { languageType = toInt(lang); }

// --- game services ------------------------------------------------------------------------------------------

void SaveLayer::callGameCenter_Leaderboard(eng::Ref*, GCCategory category) {
    GameCenterReports::callGameCenter_Leaderboard(*this, category);
}

void SaveLayer::callGameCenter_Achievement(eng::Ref*) { GameCenterReports::callGameCenter_Achievement(*this); }

void SaveLayer::send_GameCenter_Msg(GCCategory category, int32_t amount) {
    GameCenterReports::send_GameCenter_Msg(*this, category, amount);
}

// The preset is applied before the text runs, so the text is laid out with its settings. The
// window is returned without a parent and the caller has to add it; null means it could not be
// made.
eng::Node* SaveLayer::makeTextWindow(int preset, const std::string& text, eng::Vec2 origin) {
    DialogWindow* window = DialogWindow::create();
    if (!window) return nullptr;
    window->setEnv(preset);  // its alignment too: the rival's rows (16) are right-aligned
    window->setTextOrigin(origin);
    window->runTxt(text);
    return window;
}

// --- what the shared effects ask of the screen -----------------------------------------------------

namespace {

// Where a widget stands in the screen's space, when the screen has it.
std::optional<eng::Vec2> positionOn(const eng::Node& screen, const eng::Node* widget) {
    if (!widget) return std::nullopt;
    const eng::Node* parent = widget->getParent();
    // A direct child's position is already in the screen's space. A deeper widget goes through
    // world space: at (10, 20) in an unscaled panel whose origin is at (100, 50) on the screen, it
    // gives (110, 70).
    if (!parent || parent == &screen) return widget->getPosition();
    return screen.convertToNodeSpace(parent->convertToWorldSpace(widget->getPosition()));
}

}  // namespace

std::optional<eng::Vec2> SaveLayer::goldCounterPosition() const { return positionOn(*this, goldGemUI); }

std::optional<eng::Vec2> SaveLayer::bpPanelPosition() const { return positionOn(*this, solarUI); }

void SaveLayer::shakeBpPanel() {
    if (solarUI) SceneRegistry::call<SceneService::ShakeBpPanel>(solarUI);
}

eng::Node* SaveLayer::makeFaceUnit(int32_t unitKind, VsDataViewType view) {
    // The class data is read only for the side the unit's art faces, which together with the view
    // decides whether the face is mirrored.
    const bool facingFlag = rosterClassData(toUnitKind(unitKind), BtType::DisplayOnly, getLanguageType()).isArtRight;
    return SceneRegistry::call<SceneService::FaceUnit>(unitKind, getLanguageType(), vsFaceMirrored(view, facingFlag));
}

/*
 * Shows the buttons that belong to the current battle mode and carries the player from them to the
 * next screen. A touch passes through onTouchBegan and pressButton to the method for that button.
 * Most ways out run in two steps: leaveAfterFade blocks input, stops the music and starts the
 * fade, and a _Core or start method makes the next scene after the delay. goTo then replaces the
 * menu, or restores it through stay when there is no scene. The options overlay and the shop have
 * flags of their own, which block touches while they are open.
 */
#include "state/screens/MainMenu.h"

#include <utility>

#include "app/AppUtils.h"
#include "app/SceneRegistry.h"
#include "app/DialogWindow.h"
#include "app/GoldGemUI.h"
#include "app/SpineButton.h"
#include "app/SpineButtonKinds.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TransitionFade.h"
#include "engine/audio/AudioEngine.h"
#include "state/save/CloudSave.h"
#include "app/CurrentScreen.h"
#include "state/screens/HelpLayer.h"
#include "content/PartyFee.h"
#include "content/enums/BtType.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/save/SaveStore.h"
#include "state/screens/Title.h"

namespace {

// The kind of each button, in the order of MainMenu::Button.
constexpr SpnBtnType kButtonKinds[MainMenu::kButtonCount] = {
    spn_btn::kMenuNewGame,       spn_btn::kMenuLoadGame,      spn_btn::kMenuVersus,        spn_btn::kMenuBattle,
    spn_btn::kMenuBattle,        spn_btn::kMenuUnitBook,      spn_btn::kMenuOption,        spn_btn::kMenuPartyPlayers1,
    spn_btn::kMenuPartyPlayers2, spn_btn::kMenuPartyPlayers3, spn_btn::kMenuPartyPlayers4, spn_btn::kMenuShop,
};

// The order in which the buttons are asked for a touch.
constexpr MainMenu::Button kTouchOrder[] = {
    MainMenu::NewGame, MainMenu::LoadGame, MainMenu::VsBattle, MainMenu::Option,   MainMenu::UnitDic,
    MainMenu::Infinite, MainMenu::Duel,    MainMenu::DogFood1, MainMenu::DogFood2, MainMenu::DogFood3,
    MainMenu::DogFood4, MainMenu::Shop,
};

// One shown button of a set, its offset in units of U (x) and V (y) from the centre.
struct Placed {
    // An index into buttons_, so a set can name its buttons in any order.
    MainMenu::Button button;
    double u, v;
};

// Offsets count from a point one V above the bottom edge, at half the width. At screen scale 1, U
// is 360 and V is 200, so NewGame lies 540 left of the middle at height 200 + 1.5 * 200 = 500.
constexpr Placed kCampaignSet[] = {
    {MainMenu::NewGame, -1.5, 1.5}, {MainMenu::LoadGame, -1.3, 0}, {MainMenu::Infinite, 0, 1.4},
    {MainMenu::VsBattle, 0, 0},       {MainMenu::Option, 1.5, 1.5}, {MainMenu::UnitDic, 1.3, 0},
};
// With no save there is nothing to load or continue, so a new game is the sole choice, placed at
// height 200 + 100 = 300 at scale 1.
constexpr Placed kCampaignSetWithoutSave[] = {{MainMenu::NewGame, 0, 0.5}};
constexpr Placed kDuelSet[] = {{MainMenu::Duel, -1, 1.5}, {MainMenu::Option, 1, 1.5}};
constexpr Placed kPartySet[] = {
    {MainMenu::DogFood1, -1.5, 1.5}, {MainMenu::DogFood2, -0.5, 1.5}, {MainMenu::DogFood3, 0.5, 1.5},
    {MainMenu::DogFood4, 1.5, 1.5},  {MainMenu::Shop, -1, 0},           {MainMenu::VsBattle, 0, 0},
    {MainMenu::Option, 1, 0},
};

}  // namespace

eng::Scene* MainMenu::createScene() { return eng::sceneWith<MainMenu>(); }

MainMenu* MainMenu::create() { return eng::createAutoreleased<MainMenu>(); }

MainMenu::MainMenu() = default;

// Withdraws the link set in init, so that it does not go on pointing at cloud_, a member that dies
// with the menu.
MainMenu::~MainMenu() { CurrentScreen<CloudMainMenu>::clear(&cloud_); }

bool MainMenu::init() {
    if (!SaveLayer::init()) return false;
    eng::log("MainMenu::init");
    // Registered before the save is loaded, so the cloud side can already reach this menu while
    // the rest of init runs.
    CurrentScreen<CloudMainMenu>::set(&cloud_);
    // The menu builds itself whether or not the loaded save passed its check.
    if (SaveStore::isExistSaveFile()) loadGameData();
    newGameConfirmStep = 0;
    newUnitArr.reserve(4);

    addTitleBG(false, true, 100);
    // Made after the load, like everything below that depends on the stored state: the mode picks
    // the records and the buttons, and the language goes into each button.
    GoldGemUI* counter = GoldGemUI::create(this, GoldGemGemsOnly);
    if (counter) addChild(counter, 2);
    // Stays null when the counter could not be made.
    goldGemUI = counter;
    // The best and previous record are shown in the party mode alone, from the values just loaded.
    if (curBtType == toInt(BtType::Party)) {
        addRecordUI(2);
        getBestRecordLabel()->runTxt(AppUtils::intToString(bestRecord_Party));
        getPrevRecordLabel()->runTxt(AppUtils::intToString(lastRecord_Party));
    }
    // The buttons must exist before refreshMenu, which places them and chooses the visible ones.
    addButtons();
    refreshMenu();
    initAlarm();
    createLabel();
    // On at once, so that an overlay opened as the menu comes on stage can switch it off.
    turnOnBackKey();
    eng::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
    return true;
}

void MainMenu::addButtons() {
    for (int b = 0; b < kButtonCount; ++b) {
        SpineButton* button = SpineButton::create(kButtonKinds[b], getLanguageType());
        // Stops at the first failure. This button and those after it stay null in buttons_, which
        // is why the loops over that array test each entry.
        if (!button) return;  // logged by the button
        buttons_[b] = button;
        addChild(button, 1);
        // A second list of the same buttons, used by removeHelpLayer to relabel them after a
        // language change.
        languageButtons.pushBack(button);
    }
    // Infinite and Duel share one art; their stand-ins say which is which.
    for (const auto& [b, role] : {std::pair{Infinite, "infinite"}, std::pair{Duel, "duel"}}) {
        // Either button may be missing if the loop above stopped early, and a button may have no
        // skeleton.
        if (eng::SkeletonNode* art = buttons_[b] ? buttons_[b]->getSkeleton() : nullptr) art->setStandInRole(role);
    }
}

// Runs again when the shop is popped off the menu, not just on the first showing. Buttons and
// music are therefore brought up to date here as well as in init.
void MainMenu::onEnter() {
    SaveLayer::onEnter();
    refreshMenu();
    refreshSound();
    setTouchEnabled(true);
    setSwallowsTouches(true);
    checkVerNoti();
}

void MainMenu::onExit() {
    setTouchEnabled(false);
    SaveLayer::onExit();
}

// Hides all buttons and then places and shows those of the current set, so it can be called at any
// time, also after curBtType has changed or a save has appeared.
void MainMenu::refreshMenu() {
    for (SpineButton* button : buttons_) {
        if (button) button->setVisible(false);
    }
    // The units are cut to whole numbers: at scale 0.333, 360 gives 119 and 200 gives 66. Offsets
    // are multiplied from these cut values, which keeps the buttons of a set evenly spaced.
    const int u = static_cast<int>(360 * getScreenScale());
    const int v = static_cast<int>(200 * getScreenScale());
    const eng::Vec2 centre(winSize.width / 2, static_cast<float>(v));
    auto show = [&](const auto& set) {
        for (const Placed& p : set) {
            SpineButton* button = buttons_[p.button];
            // A button that could not be made leaves a gap; the others keep their places.
            if (!button) continue;
            button->setPosition(centre + eng::Vec2(static_cast<float>(p.u * u), static_cast<float>(p.v * v)));
            button->setVisible(true);
        }
    };
    switch (toBtType(curBtType)) {
        case BtType::Lane:
            if (SaveStore::isExistSaveFile()) {
                show(kCampaignSet);
            } else {
                show(kCampaignSetWithoutSave);
            }
            break;
        case BtType::Duel: show(kDuelSet); break;
        case BtType::Party: show(kPartySet); break;
        // A mode without a set leaves all buttons hidden, since they were switched off above.
        default: eng::log("MainMenu::refreshMenu : curBtType %d has no button set", curBtType); break;
    }
}

// Compares the setting with what is playing and acts on a difference alone, so repeated calls do
// not restart the music. HelpLayer calls it after a switch is touched, stay after an abandoned
// scene change.
void MainMenu::refreshSound() {
    eng::AudioEngine* audio = getAudioEngine();
    if (isBGMOn && !audio->isBackgroundMusicPlaying()) {
        audio->preloadBackgroundMusic(kMusic);
        audio->playBackgroundMusic(kMusic, true);
    } else if (!isBGMOn && audio->isBackgroundMusicPlaying()) {
        audio->stopBackgroundMusic();
    }
}

// --- touches and the back key -----------------------------------------------------------------------

// A touch during a scene change does not get here (the screen base refuses it).
bool MainMenu::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // Refuses touches while the notice, the options, the shop or the cloud save's busy phase is
    // up. HelpLayer relies on this, because it lets its own touches through to the menu.
    if (isVerNotiOn || isHelpOn || isCashShopOn || isCloudBusy) return false;
    for (Button b : kTouchOrder) {
        // Hidden buttons are not skipped here by the menu itself; the test is left to the button.
        if (buttons_[b] && buttons_[b]->isTouchInsideWithTouch(touch)) {
            pressButton(b);
            return false;
        }
    }
    // A touch that hits no button is claimed.
    return true;
}

// The action runs on touch down, as part of onTouchBegan. The last case is the count, not a
// button, and does nothing.
void MainMenu::pressButton(Button b) {
    switch (b) {
        case NewGame: toNewGame(); break;
        case LoadGame: toLoadGame(); break;
        case VsBattle: toVSBattle(); break;
        case Infinite: callInfinite(); break;
        case Duel: callDuel(); break;
        case UnitDic: callUnitDic(); break;
        case Option: openHelpLayer(); break;
        case DogFood1: callDogFood(1); break;
        case DogFood2: callDogFood(2); break;
        case DogFood3: callDogFood(3); break;
        case DogFood4: callDogFood(4); break;
        case Shop: openShopScene(); break;
        case kButtonCount: break;
    }
}

// The back key during a scene change (a button's fade, the shop's opening, the way back to the
// title) does not get here (the screen base refuses it).
void MainMenu::onKeyReleased(eng::KeyCode key, eng::Event*) {
    // An open overlay answers the back key itself (also while the menu's key is still switching off).
    if (key != eng::KeyCode::BACK || helpLayer_ || isVerNotiOn) return;
    // An open yes/no question takes the back key as a no, and the menu stays.
    if (yesNoMenu_ && yesNoMenu_->isVisible()) {
        clickNo();
        return;
    }
    // The title is made before any flag is set, so a failure leaves the menu fully usable.
    eng::Scene* title = Title::createScene();
    if (!title) {
        eng::log("MainMenu::onKeyReleased : the title cannot be made; staying");
        return;
    }
    isBackToTitle = true;
    beginSceneChange();
    // The music plays on; the title keeps it.
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(1.0f, title, eng::Color3B::BLACK));
}

// --- scene changes ------------------------------------------------------------------------------------

void MainMenu::playSound() {
    if (isEffOn) getAudioEngine()->playEffect(kSound, 1.0f, 0.0f, 1.0f);
}

void MainMenu::stopMusicWhenPlaying() {
    if (getAudioEngine()->isBackgroundMusicPlaying()) getAudioEngine()->stopBackgroundMusic();
}

// Both steps are undone by stay; a change to one needs the matching change there.
void MainMenu::startLeaving() {
    isEngageNextScene = 1;
    beginSceneChange();
}

// The first half of leaving. Input is blocked at once, so a second button cannot start another
// change during the fade, and `second` runs after kFadeSeconds. With stopMusicWhenOn the music
// setting decides whether to stop the music, otherwise whether music is really playing.
void MainMenu::leaveAfterFade(bool stopMusicWhenOn, bool sound, void (MainMenu::*second)()) {
    startLeaving();
    if (stopMusicWhenOn) {
        if (isBGMOn) getAudioEngine()->stopBackgroundMusic();
    } else {
        stopMusicWhenPlaying();
    }
    if (sound) playSound();
    fadeOutWithLoading(getLanguageType());
    // The next scene is made after the wait and not before it, so the fade and the loading display
    // are already up while it is built.
    getActionRunner()->runAction(eng::Sequence::create(eng::DelayTime::create(kFadeSeconds),
                                                       eng::CallFunc::create([this, second] { (this->*second)(); }),
                                                       nullptr));
}

// Takes null as "could not be made", so callers can pass on the result of SceneRegistry::make
// unchecked.
void MainMenu::goTo(eng::Scene* next) {
    if (!next) {
        stayAfterMissingScene();
        return;
    }
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(1.0f, next, eng::Color3B::BLACK));
}

// No target screen (its layer is not built yet, or it could not be made): the menu comes back
// as it was, with its buttons and music.
void MainMenu::stayAfterMissingScene() {
    eng::log("MainMenu: the next screen could not be made; the menu stays");
    stay();
}

// Reverses startLeaving and the fade, then brings back the buttons and restarts the music that
// leaveAfterFade stopped, if the setting is on.
void MainMenu::stay() {
    isEngageNextScene = 0;
    endSceneChange();
    newGameConfirmStep = 0;
    fadeInWithLoading();
    refreshMenu();
    refreshSound();
}

// The menu and the yes/no question are put away first, so that neither shows through the fade.
void MainMenu::toLoadGame() {
    viewOff_Menu();
    yesNoMenu_->setVisible(false);
    leaveAfterFade(true, true, &MainMenu::startLoadGame);
}

void MainMenu::toVSBattle() {
    viewOff_Menu();
    yesNoMenu_->setVisible(false);
    leaveAfterFade(true, true, &MainMenu::startVSBattle);
}

// Plays no button sound, as with callInfinite; the two false arguments are the music rule and the
// sound.
void MainMenu::callUnitDic() { leaveAfterFade(false, false, &MainMenu::callUnitDic_Core); }

void MainMenu::callInfinite() { leaveAfterFade(false, false, &MainMenu::callInfinite_Core); }

void MainMenu::callDuel() { leaveAfterFade(false, true, &MainMenu::callDuel_Core); }

void MainMenu::callDogFood(int players) {
    // Checked before the fade so that a player short of gems gets the message at once and stays.
    // Nothing is taken yet; callDogFood_Core pays.
    if (!PartyFee::canPay(rs_Gem, players)) {
        view_NeedMoreGems();
        return;
    }
    // Kept in a member because the second step is called without arguments.
    dogFoodPlayers_ = players;
    leaveAfterFade(false, true, &MainMenu::callDogFood_Core);
}

void MainMenu::startVSBattle() {
    // leaveAfterFade went by the isBGMOn setting for this button; this call goes by what is
    // actually playing.
    stopMusicWhenPlaying();
    // Saved before the next scene is made, so that a scene reading the save finds the current
    // state.
    saveGameData_To_MEM();
    goTo(SceneRegistry::make<SceneTarget::BattleReady>(true, false));
}

void MainMenu::callUnitDic_Core() { goTo(SceneRegistry::make<SceneTarget::UnitBook>()); }

void MainMenu::callInfinite_Core() {
    // The mode is set before the save, so the stored state already names it when the battle screen
    // is made. callDuel_Core keeps the same order.
    curBtType = toInt(BtType::Lane);
    saveGameData_To_MEM();
    goTo(SceneRegistry::make<SceneTarget::BattleReady>(false, true));
}

void MainMenu::callDuel_Core() {
    curBtType = toInt(BtType::Duel);
    saveGameData_To_MEM();
    goTo(SceneRegistry::make<SceneTarget::BattleReady>(false, true));
}

// The fee is taken and the mode stored in one step, before the party game loads the save;
// a party game that cannot be made gives the fee back.
void MainMenu::callDogFood_Core() {
    const int players = dogFoodPlayers_;
    // Paying can still fail here, after the earlier canPay. The fade is then already running, so
    // the menu has to be brought back as well as the message shown.
    if (!PartyFee::pay(rs_Gem, players)) {
        eng::log("MainMenu::callDogFood_Core : %d gems do not pay for %d players", rs_Gem, players);
        view_NeedMoreGems();
        stayAfterMissingScene();
        return;
    }
    curBtType = toInt(BtType::Party);
    saveGameData_To_MEM();
    eng::Scene* party = SceneRegistry::make<SceneTarget::PartyGame>(players);
    if (!party) {
        PartyFee::refund(rs_Gem, players);
        // The save above already holds the reduced gems, so the refund must be written too or it
        // would be lost on the next load.
        saveGameData_To_MEM();
    }
    // Also takes the null case after a refund: goTo then brings the menu back.
    goTo(party);
}

// --- the cash shop ------------------------------------------------------------------------------------

void MainMenu::openShopScene() {
    // Uses its own flag instead of startLeaving, because the menu is not left for good: the shop
    // is pushed on top of it.
    isCashShopOn = 1;
    beginSceneChange();
    fadeOutWithLoading(getLanguageType());
    if (isBGMOn) getAudioEngine()->stopBackgroundMusic();
    playSound();
    getActionRunner()->runAction(eng::Sequence::create(
        eng::DelayTime::create(kFadeSeconds), eng::CallFunc::create([this] { openShopScene_Core(); }), nullptr));
}

void MainMenu::openShopScene_Core() {
    eng::Scene* shop = SceneRegistry::make<SceneTarget::CashShop>(this);
    if (!shop) {
        // stay does not know about the shop flag, so it is cleared here; otherwise onTouchBegan
        // would go on refusing touches.
        isCashShopOn = 0;
        stayAfterMissingScene();  // ends the scene change
        return;
    }
    // The menu stays beneath the shop as its owner.
    eng::Director::getInstance()->pushScene(eng::TransitionFade::create(1.0f, shop, eng::Color3B::BLACK));
}

// Undoes what openShopScene set before the pop, so the menu is ready for input when it enters
// again. The music comes back through refreshSound in onEnter.
void MainMenu::closeShopScene(eng::Scene*) {
    isCashShopOn = 0;
    endSceneChange();
    fadeInWithLoading();
    eng::Director::getInstance()->popScene();
    // Frees the sprite frames that are no longer in use once the shop has been popped.
    eng::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
}

// --- the options overlay and the cloud save ---------------------------------------------------------

void MainMenu::openHelpLayer() {
    // Made before the flag and the back key change, so a failure leaves the menu as it was.
    HelpLayer* help = HelpLayer::createWith(this);
    if (!help) {
        eng::log("MainMenu::openHelpLayer : the options cannot be made");
        return;
    }
    isHelpOn = true;
    // The overlay answers the back key itself; with the menu's key still on, one press could reach
    // both.
    changeAble_BackKey(false);
    helpLayer_ = help;
    addChild(help, 8);
}

// Called by HelpLayer::backScene. Without an open overlay it just turns the back key on again and
// relabels the buttons.
void MainMenu::removeHelpLayer() {
    changeAble_BackKey(true);
    if (helpLayer_) {
        fadeOffWithLoading();
        removeChild(helpLayer_, true);
        // Cleared at once, while isHelpOn lasts 0.5 s longer: the pointer says whether the overlay
        // exists, the flag whether touches are blocked.
        helpLayer_ = nullptr;
        // Touches on the menu stay off for a further 0.5 s.
        eng::Node* carrier = eng::Node::create();
        addChild(carrier);
        carrier->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                                 eng::CallFunc::create([this] { isHelpOn = false; }),
                                                 eng::RemoveSelf::create(true), nullptr));
    }
    // The language may have been switched in the overlay, so the buttons take the menu's current
    // one.
    for (SpineButton* button : languageButtons) {
        button->setLanguage(getLanguageType());
        button->refreshDial();
    }
}

bool MainMenu::callCloudSaveUI() { return CloudSave::callCloudSaveUI(cloud_); }

// Runs its steps on a helper node that removes itself at the end, which keeps the sequence apart
// from other actions on the menu.
void MainMenu::workTurn_Clouding() {
    eng::Node* carrier = eng::Node::create();
    addChild(carrier);
    const float s = getScreenScale();
    carrier->runAction(eng::Sequence::create(
        eng::CallFunc::create([this, s] {
            // onTouchBegan refuses touches until the flag is cleared, 5 s later.
            isCloudBusy = 1;
            fadeOut();
            // The message's last argument matches the 5 s delay below; change the two together.
            viewMsg("Now processing. Wait a second please..", kZMessage,
                    eng::Vec2(winSize.width / 2, winSize.height * 0.75f), s, 0.5f, 5.0f);
        }),
        eng::DelayTime::create(5.0f),
        eng::CallFunc::create([this] {
            // The flag is cleared along with the fade-in, so the buttons answer again as the menu
            // brightens.
            isCloudBusy = 0;
            fadeIn();
        }),
        eng::RemoveSelf::create(true), nullptr));
}

void MainMenu::view_CloudLoadFailed() {
    viewMsgEff(CloudSave::kLoadFailedText, getMetrics().centre(), eng::Vec2(0.5f, 0.5f), eng::Color3B(255, 50, 50));
}

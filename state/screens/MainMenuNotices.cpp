// The main menu's notice window with the new-game confirmation, the two ways into the
// campaign (new game, load) and the new-heroes notice.
#include <algorithm>
#include <iterator>
#include <utility>

#include "app/SceneRegistry.h"
#include "app/SpineButton.h"
#include "content/enums/BtType.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "state/screens/MainMenu.h"
#include "state/records/BuildVersion.h"
#include "state/save/SaveStore.h"
#include "state/screens/VerNotiLayer.h"

namespace {

// A balance is carried into a new game only when it is above these amounts: 201 gold is kept,
// while exactly 200 leaves the gold that resetToFresh() set.
constexpr int32_t kFreshGold = 200;
constexpr int32_t kFreshGems = 30;
constexpr float kQuestionBoxHeight = 260;

// The confirmation's questions by step (rows) and LangType (columns).
const char* const kQuestions[3][3] = {
    {"To start a new game,save data data will be deleted. (Gold and gems are kept if you have more amount than "
     "default. If you delete app, you'll lost that all.) \nDo you want to continue?",
     "새로운 게임을 시작할 경우 기존의 세이브 데이터가 삭제됩니다. (골드와 보석은 시작시 기본 소지량보다 많다면 "
     "유지됩니다.) 진행하시겠습니까?",
     "新しいゲームを開始する場合は、\n既存のセーブデータが削除されます。(ゴールドと宝石は手始めの時基本所持量より多ければ維持"
     "されます。) 続行しますか？"},
    {"Are you sure to delete save data?", "세이브 데이터 삭제에 정말로 동의하십니까?",
     "セーブデータ削除に本当に同意しますか?"},
    {"Last notice. Do you agree with deletion of save data?", "마지막 확인입니다. \n세이브 데이터 삭제에 동의하십니까?",
     "最後の確認です。\nセーブデータ削除に同意しますか?"},
};

}  // namespace

// Builds the window once and leaves it hidden; toNewGame() shows it when there is a question to
// ask. The z values stack the background (5) under the title and question (6) and the buttons (7).
// Offsets from the centre are multiplied by the screen scale, so the layout keeps its proportions.
void MainMenu::initAlarm() {
    const float s = getScreenScale();
    const eng::Vec2 centre(winSize.width / 2, winSize.height / 2);
    alarmBG_ = eng::Sprite::create("UI/Alarm/alarmBG-hd.png");
    alarmBG_->setScale(2 * s);
    alarmBG_->setPosition(centre);
    addChild(alarmBG_, 5);
    noticeTitle_ = eng::Sprite::create("UI/Alarm/alti_notice-ipadhd.png");
    noticeTitle_->setScale(s);
    noticeTitle_->setPosition(centre + eng::Vec2(0, 220 * s));
    addChild(noticeTitle_, 6);

    const ScreenMetrics& m = getMetrics();
    const ArtChoice yesArt = m.pickArt("UI/Button/bt_yes_n-ipadhd.png", "UI/Button/bt_yes_n-hd.png");
    const ArtChoice yesPressed = m.pickArt("UI/Button/bt_yes_a-ipadhd.png", "UI/Button/bt_yes_a-hd.png");
    const ArtChoice noArt = m.pickArt("UI/Button/bt_no_n-ipadhd.png", "UI/Button/bt_no_n-hd.png");
    const ArtChoice noPressed = m.pickArt("UI/Button/bt_no_a-ipadhd.png", "UI/Button/bt_no_a-hd.png");
    eng::MenuItemImage* yes = eng::MenuItemImage::create(yesArt.file, yesPressed.file, [this](eng::Ref*) { clickYes(); });
    eng::MenuItemImage* no = eng::MenuItemImage::create(noArt.file, noPressed.file, [this](eng::Ref*) { clickNo(); });
    // File and scale come as a pair from pickArt(), so an item must take both from the same
    // choice, or it is drawn at the wrong size.
    yes->setScale(yesArt.scale);
    no->setScale(noArt.scale);
    yes->setPosition(centre + eng::Vec2(-200 * s, -160 * s));
    no->setPosition(centre + eng::Vec2(200 * s, -160 * s));
    yesNoMenu_ = eng::Menu::create(yes, no, nullptr);
    // With the menu at the origin, the item positions above count as screen coordinates.
    yesNoMenu_->setPosition(eng::Vec2::ZERO);
    addChild(yesNoMenu_, 7);
    // Skips parts that are still null, so this works whether or not createLabel() has already run.
    viewOff_Alarm();
}

void MainMenu::createLabel() {
    const float s = getScreenScale();
    // The question's box is the band of the window between the title plate (220 above the
    // centre) and the buttons (160 below it), so a long question, drawn smaller to fit its box,
    // stays clear of both.
    alarmLabel_ = eng::Label::createWithSystemFont(" ", "Arial", 40 * s, eng::Size(920 * s, kQuestionBoxHeight * s),
                                                   eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    alarmLabel_->setColor(eng::Color3B(255, 255, 255));
    alarmLabel_->setOpacity(255);
    // Centred 40 above the middle, the 260-high box reaches from 90 below it (40 - 130) to 170
    // above it (40 + 130), all times the scale.
    alarmLabel_->setPosition(winSize.width / 2, winSize.height / 2 + 40 * s);
    alarmLabel_->setVisible(false);
    addChild(alarmLabel_, 6);
}

// Picks the question for the current step and language. Both values index kQuestions directly, so
// the check must match its 3 by 3 size; a further language needs a new column and a higher limit.
// Out of range, the label keeps its earlier text.
void MainMenu::setAlarmTxt_Lang() {
    const int32_t lang = languageType;
    if (lang < 0 || lang > 2 || newGameConfirmStep < 0 || newGameConfirmStep > 2) {
        eng::log("MainMenu::setAlarmTxt_Lang : LangType %d, step %d 범위 에러", lang, newGameConfirmStep);
        return;
    }
    alarmLabel_->setString(kQuestions[newGameConfirmStep][lang]);
}

// Needs initAlarm() and createLabel() to have run, since the parts are used here without a null
// test.
void MainMenu::viewOn_Alarm() {
    for (eng::Node* part : {static_cast<eng::Node*>(alarmBG_), static_cast<eng::Node*>(noticeTitle_),
                            static_cast<eng::Node*>(alarmLabel_), static_cast<eng::Node*>(yesNoMenu_)}) {
        part->setVisible(true);
    }
}

void MainMenu::viewOff_Alarm() {
    for (eng::Node* part : {static_cast<eng::Node*>(alarmBG_), static_cast<eng::Node*>(noticeTitle_),
                            static_cast<eng::Node*>(alarmLabel_), static_cast<eng::Node*>(yesNoMenu_)}) {
        if (part) part->setVisible(false);
    }
}

// Must list the same buttons as viewOn_Menu(), or one hidden here would stay hidden after
// clickNo(). Slots without a button are skipped.
void MainMenu::viewOff_Menu() {
    for (Button b : {NewGame, LoadGame, VsBattle, UnitDic}) {
        if (buttons_[b]) buttons_[b]->setVisible(false);
    }
}

void MainMenu::viewOn_Menu() {
    for (Button b : {NewGame, LoadGame, VsBattle, UnitDic}) {
        if (buttons_[b]) buttons_[b]->setVisible(true);
    }
}

// With a stored save this only opens the question, and clickYes() or clickNo() decides what
// follows. Without one it goes straight to the fade and startNewGame().
void MainMenu::toNewGame() {
    playSound();
    if (SaveStore::isExistSaveFile()) {
        setAlarmTxt_Lang();
        viewOn_Alarm();
        viewOff_Menu();
        return;
    }
    // Without a save there is nothing to lose and nothing to ask.
    saveGameData_To_MEM();
    viewOff_Menu();
    yesNoMenu_->setVisible(false);
    // Comes before the fade, so that input during the wait cannot begin a second scene change.
    startLeaving();
    fadeOutWithLoading(getLanguageType());
    getActionRunner()->runAction(eng::Sequence::create(
        eng::DelayTime::create(kFadeSeconds), eng::CallFunc::create([this] { startNewGame(); }), nullptr));
}

// Three presses are needed to delete a save: the first moves step 0 to 1 and the second 1 to 2,
// each showing the next question, and the third finds step 2 and starts the new game. The stored
// save is not touched until startNewGame() runs after the fade.
void MainMenu::clickYes() {
    if (newGameConfirmStep < 2) {
        ++newGameConfirmStep;
        setAlarmTxt_Lang();
        return;
    }
    startLeaving();
    viewOff_Menu();
    viewOff_Alarm();
    fadeOutWithLoading(getLanguageType());
    getActionRunner()->runAction(eng::Sequence::create(
        eng::DelayTime::create(kFadeSeconds), eng::CallFunc::create([this] { startNewGame(); }), nullptr));
}

void MainMenu::clickNo() {
    // Back to the first question, so a later attempt has to pass all three again, however far this
    // one got.
    newGameConfirmStep = 0;
    viewOff_Alarm();
    viewOn_Menu();
}

void MainMenu::startNewGame() {
    stopMusicWhenPlaying();
    showGameSceneWithNewGame(true);
}

void MainMenu::startLoadGame() {
    stopMusicWhenPlaying();
    showGameSceneWithNewGame(false);
}

// Second half of both ways into the campaign, run when the screen has faded out. Loading stores
// the menu's state and opens the region map; a new game is built apart from the menu's state and
// stored before the prologue is made.
void MainMenu::showGameSceneWithNewGame(bool isNew) {
    if (!isNew) {
        // Stored before the region map is made, because that screen takes its state from the save.
        saveGameData_To_MEM();
        goTo(SceneRegistry::make<SceneTarget::RegionMap>());
        return;
    }
    // A fresh game keeps the language, gold and gems above the fresh amounts and the
    // compensation version; the new save overwrites the stored one in one write.
    PlayerState fresh;
    fresh.resetToFresh(false);
    // The carried values are assigned after the reset, which would otherwise overwrite them. With
    // 500 gold and 10 gems, the new game starts with 500 gold and the fresh gems.
    fresh.languageType = languageType;
    if (rs_Gold > kFreshGold) fresh.rs_Gold = rs_Gold;
    if (rs_Gem > kFreshGems) fresh.rs_Gem = rs_Gem;
    std::copy(std::begin(compensationVer), std::end(compensationVer), fresh.compensationVer);
    fresh.curBtType = toInt(BtType::Duel);
    // The new game is written from its own object, so when the write fails the menu still holds
    // the player's old progress and can simply stay.
    if (!saveState(fresh)) {
        eng::log("MainMenu::showGameSceneWithNewGame : the new game was not stored; the menu stays");
        stay();
        return;
    }
    eng::Scene* prologue = SceneRegistry::make<SceneTarget::Prologue>();
    // Staying, the menu holds the stored new game: its next save must not write the old one back.
    if (!prologue) static_cast<SavedPlayerState&>(*this) = std::move(static_cast<SavedPlayerState&>(fresh));
    goTo(prologue);
}

// --- the new-heroes notice ---------------------------------------------------------------------------

void MainMenu::checkVerNoti() {
    // The stored version equals the build's once the notice has been handled, so the notice comes
    // up once per build.
    if (std::equal(std::begin(verNotiVersion), std::end(verNotiVersion), std::begin(kBuildVersion))) return;
    const std::vector<int32_t>& kinds = VerNotiLayer::newUnitKinds();
    // Without new units the version is not stamped, so the check runs again next time.
    if (kinds.empty()) return;
    for (int32_t kind : kinds) {
        // A unit that cannot be made is left out and the others are still shown.
        if (eng::Node* unit = VerNotiLayer::makeUnit(kind, getLanguageType(), curBtType)) newUnitArr.pushBack(unit);
    }
    isVerNotiOn = true;
    // Stamped and saved before the window is made, so the notice counts as handled from here on,
    // whether or not the player closes it.
    setToBuildVersion(verNotiVersion);
    saveGameData_To_MEM();
    VerNotiLayer* notice = VerNotiLayer::createWith(this);
    if (!notice) {
        eng::log("MainMenu::checkVerNoti : the notice cannot be made");
        isVerNotiOn = false;
        return;
    }
    // The back key stays off while the notice is up; removeVerNotiLayer() turns it on again.
    changeAble_BackKey(false);
    verNotiLayer_ = notice;
    addChild(notice, 9);
}

// Can be called without a notice: the back key is enabled either way, and the rest is skipped.
void MainMenu::removeVerNotiLayer() {
    changeAble_BackKey(true);
    if (!verNotiLayer_) return;
    isVerNotiOn = false;
    fadeOffWithLoading();
    removeChild(verNotiLayer_, true);
    // The removed layer may be destroyed by now, so the pointer is cleared; that also lets a
    // second call return early.
    verNotiLayer_ = nullptr;
}

/*
 * Builds the options panel and passes what the player changes to the owning menu. The settings
 * live in the menu, not here: a touch changes the owner's field, saves through the owner and then
 * redraws the switches or texts from it. The owner's curBtType picks the layout, so the party set
 * gets a different row spacing and no cloud button, element line or tip. init builds the panel
 * fully transparent, and onEnter fades it in and fills the element line and tip.
 */
#include "state/screens/HelpLayer.h"

#include "app/AppUtils.h"
#include "app/DialogWindow.h"
#include "app/SpineButton.h"
#include "app/SpineButtonKinds.h"
#include "content/enums/BtType.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/input/Touch.h"
#include "state/screens/MainMenu.h"

namespace {

// The four labels of the panel in one language; writeTexts hands them to the dialogs.
struct OptionTexts {
    const char* title;
    const char* music;
    const char* effect;
    const char* language;
};

// Languages other than Korean get the English labels, Japanese included, although elementLine has
// a Japanese text of its own.
const OptionTexts& optionTexts(LangType lang) {
    static const OptionTexts korean{"[g]옵 션", "배경음악", "효과음", "언 어"};
    static const OptionTexts english{"[g]OPTION", "BGM", "Sound Effect", "Language"};
    return lang == LangType::Korean ? korean : english;
}

const char* elementLine(LangType lang) {
    switch (lang) {
        case LangType::Korean: return "[y]신성계[/]>[b]언데드[/]>[y]육체파[/]>[y]무속성[/]>[v]마법계[/]";
        case LangType::Japanese: return "[y]神聖系[/]>[b]アンデッド[/]>[y]筋肉の[/]>[y]無属性[/]>[v]魔法系[/]>";
        default: return "[y]Holy[/]>[b]Undead[/]>[y]Muscular[/]>[y]None[/]>[v]Magical[/]";
    }
}

// The campaign and duel sets' switch column is tighter than the party set's, so that the element
// line and the tip fit below the cloud button, clear of the language row, in the system font.
constexpr float kRowStep = -150;
// Three rows from 180 at this step lie at 180, -36 and -252 from the centre, before scaling.
constexpr float kPartyRowStep = -216;
// The cloud button of the campaign and duel sets is placed at -190, so this line starts 100 units
// beneath it.
constexpr float kElementLineY = -290;  // from the screen's centre
constexpr float kTipY = -352;
constexpr float kTipMargin = 60;

}  // namespace

HelpLayer* HelpLayer::createWith(MainMenu* owner) { return eng::createAutoreleased<HelpLayer>(owner); }

bool HelpLayer::init(MainMenu* owner) {
    // The owner is checked before the base is set up, since the layout and the texts below read it
    // without further checks.
    if (!owner || !BaseLayer::init()) return false;
    owner_ = owner;
    setLanguageType(owner->getLanguageType());
    const float s = getScreenScale();
    const eng::Vec2 centre(winSize.width / 2, winSize.height / 2);

    makeScreenRect(eng::Color3B::BLACK, 200, 0);
    eng::Sprite* box = AppUtils::getBoxSpr(BoxDark, eng::Vec2(0.5f, 0.5f), eng::Size(1200 * s, 900 * s),
                                          static_cast<int>(94 * s), 200);
    box->setPosition(centre);
    addChild(box, 1);

    titleText_ = addLabel(centre + eng::Vec2(0, 350 * s), 56, 3);
    // The switches come before the cloud button and the row labels, because both are placed from
    // the switches' positions.
    addExitButton();
    addSwitches();
    addCloudButton();
    // Labels sit 300 units left of their switch and 36 lower, so a change to the column in
    // addSwitches moves them along.
    musicLabel_ = addLabel(musicSwitch_->getPosition() + eng::Vec2(-300 * s, -36 * s), 40, 1);
    effectLabel_ = addLabel(effectSwitch_->getPosition() + eng::Vec2(-300 * s, -36 * s), 40, 1);
    langLabel_ = addLabel(langButton_->getPosition() + eng::Vec2(-300 * s, -36 * s), 40, 1);
    // Brings the new switches to the stored settings before the panel is first seen.
    showSwitches();

    elementLine_ = DialogWindow::create();
    elementLine_->setEnv(2);
    elementLine_->setFontSize(static_cast<int>(36 * s));
    elementLine_->setAlignment(AlignCentre);
    elementLine_->setBoxSize(eng::Size(1200 * s, 68 * s));
    elementLine_->setTextOrigin(centre + eng::Vec2(0, kElementLineY * s));
    addChild(elementLine_, 2);
    // The tip keeps a margin inside the panel's sides.
    tipText_ = DialogWindow::create();
    tipText_->setEnv(2);
    tipText_->setFontSize(static_cast<int>(44 * s));
    tipText_->setBoxSize(eng::Size((1200 - 2 * kTipMargin) * s, 150 * s));
    // The origin is the text's left edge: 60 - 600 = -540 from the centre. With a box width of
    // 1200 - 120 = 1080 the text ends at +540, which leaves 60 on both sides of the 1200-wide
    // panel.
    tipText_->setTextOrigin(centre + eng::Vec2((kTipMargin - 600) * s, kTipY * s));
    addChild(tipText_, 2);

    writeTexts();
    langButton_->refreshCurLang(langButton_->getSkeleton(), owner_->getLanguageType());
    // Lets the children follow the layer's opacity; without it the fade in onEnter would not carry
    // the box, switches and texts along.
    setCascadeOpacityEnabled(true);
    turnOnBackKey();
    // Starts invisible; onEnter fades up from here.
    setOpacity(0);
    return true;
}

// The label starts with a single blank; writeTexts supplies the real text. The font size is passed
// unscaled and scaled here.
DialogWindow* HelpLayer::addLabel(eng::Vec2 origin, int fontSize, CoType colour) {
    DialogWindow* label = AppUtils::makeDialog(" ", origin, AlignCentre, colour);
    label->setFontSize(static_cast<int>(fontSize * getScreenScale()));
    addChild(label, 2);
    return label;
}

void HelpLayer::addExitButton() {
    const float s = getScreenScale();
    eng::MenuItemImage* exit = eng::MenuItemImage::create(
        "UI/Button/bt_exit_n-ipadhd.png", "UI/Button/bt_exit_a-ipadhd.png", [this](eng::Ref*) { backScene(); });
    exit->setScale(s);
    exit->setPosition(winSize.width / 2 + 516 * s, winSize.height / 2 + 366 * s);
    exitMenu_ = eng::Menu::create(exit, nullptr);
    exitMenu_->setPosition(eng::Vec2::ZERO);
    addChild(exitMenu_, 10);
}

// Shared by addSwitches and addCloudButton, so the cloud button stays one step below the language
// row.
float HelpLayer::rowStep() const { return owner_->curBtType == toInt(BtType::Party) ? kPartyRowStep : kRowStep; }

// The switch column; the party set has no cloud row, so its column sits lower and looser.
void HelpLayer::addSwitches() {
    const float s = getScreenScale();
    const bool party = owner_->curBtType == toInt(BtType::Party);
    // With the step of -150 the campaign and duel rows lie at 260, 110 and -40 from the centre,
    // before scaling.
    const eng::Vec2 base(winSize.width / 2 + 160 * s, winSize.height / 2 + (party ? 180 : 260) * s);
    const float d = rowStep() * s;
    const LangType lang = owner_->getLanguageType();
    musicSwitch_ = SpineButton::create(spn_btn::kOptionSwitch, lang);
    effectSwitch_ = SpineButton::create(spn_btn::kOptionSwitch, lang);
    langButton_ = SpineButton::create(spn_btn::kOptionLanguage, lang);
    SpineButton* column[] = {musicSwitch_, effectSwitch_, langButton_};
    for (int row = 0; row < 3; ++row) {
        column[row]->setPosition(base + eng::Vec2(0, row * d));
        addChild(column[row], 4);
    }
}

void HelpLayer::addCloudButton() {
    // In the party set cloudMenu_ therefore stays null, and getCloudMenu returns null.
    if (owner_->curBtType == toInt(BtType::Party)) return;
    const float s = getScreenScale();
    const float d = rowStep() * s;
    eng::MenuItemImage* cloud = eng::MenuItemImage::create("UI/Button/btn_cloud.png", "UI/Button/btn_cloud.png",
                                                           [this](eng::Ref*) { owner_->callCloudSaveUI(); });
    cloud->setScale(s);
    // The -160 cancels the column's +160, which centres the button; its height is -40 - 150 = -190
    // from the centre.
    cloud->setPosition(langButton_->getPosition() + eng::Vec2(-160 * s, d));
    cloudMenu_ = eng::Menu::create(cloud, nullptr);
    cloudMenu_->setPosition(eng::Vec2::ZERO);
    addChild(cloudMenu_, 1);
}

// Reads the owner's settings afresh, so it serves both the first display and the redraw after a
// touch.
void HelpLayer::showSwitches() {
    musicSwitch_->turnTo(owner_->isBGMOn != 0);
    effectSwitch_->turnTo(owner_->isEffOn != 0);
}

// Runs again after a language change; the texts follow the owner's language rather than a copy
// kept here.
void HelpLayer::writeTexts() {
    const OptionTexts& texts = optionTexts(owner_->getLanguageType());
    titleText_->runTxt(texts.title);
    musicLabel_->runTxt(texts.music);
    effectLabel_->runTxt(texts.effect);
    langLabel_->runTxt(texts.language);
}

// The party set shows neither the element line nor a tip.
void HelpLayer::writeElementLine() {
    if (owner_->curBtType == toInt(BtType::Party)) return;
    elementLine_->runTxt(elementLine(owner_->getLanguageType()));
    tipText_->runTxt(getStringTip(owner_->getLanguageType(), false, true, 0));
}

void HelpLayer::onEnter() {
    BaseLayer::onEnter();
    setTouchEnabled(true);
    setSwallowsTouches(true);
    // Takes the opacity from the 0 set in init to full.
    runAction(eng::FadeTo::create(kFadeSeconds, 255));
    writeElementLine();
}

void HelpLayer::onExit() {
    setTouchEnabled(false);
    BaseLayer::onExit();
}

// Never claimed: the menu beneath sees the touch too and ignores it while the overlay is open.
bool HelpLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (musicSwitch_->isTouchInsideWithTouch(touch)) {
        // The setting is changed first, since both the save and refreshSound work from the owner's
        // field.
        owner_->isBGMOn = owner_->isBGMOn ? 0 : 1;
        owner_->saveGameData_To_MEM();
        owner_->refreshSound();
        showSwitches();
    } else if (effectSwitch_->isTouchInsideWithTouch(touch)) {
        owner_->isEffOn = owner_->isEffOn ? 0 : 1;
        owner_->saveGameData_To_MEM();
        owner_->refreshSound();
        showSwitches();
    } else if (langButton_->isTouchInsideWithTouch(touch)) {
        // English and Korean swap; any other language stays as it is.
        const auto lang = static_cast<LangType>(owner_->languageType);
        if (lang == LangType::English) owner_->setLanguageType(LangType::Korean);
        else if (lang == LangType::Korean) owner_->setLanguageType(LangType::English);
        langButton_->refreshCurLang(langButton_->getSkeleton(), owner_->getLanguageType());
        owner_->saveGameData_To_MEM();
        // The overlay keeps its own language type beside the owner's, so both have to change
        // together.
        setLanguageType(owner_->getLanguageType());
        writeTexts();
        writeElementLine();
    }
    return false;
}

void HelpLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key == eng::KeyCode::BACK) backScene();
}

// The owner removes this layer inside the call, which may destroy it, so no member should be
// touched afterwards.
void HelpLayer::backScene() {
    eng::log("HelpLayer::backScene");
    owner_->removeHelpLayer();
}

// The screen base's common popup, back-key switch, connectivity check and record box.
#include "app/BaseLayer.h"

#include "app/AppUtils.h"
#include "app/DialogWindow.h"
#include "engine/Actions.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "host/ActivityQuery.h"

// Builds the whole popup under one root and leaves it hidden. It has to run before setPopupText,
// viewOnPopup or closePopup, since those use the part pointers without checking them.
void BaseLayer::buildPopup() {
    const float s = metrics_.scale;
    const eng::Vec2 centre = metrics_.centre();
    popupRoot_ = eng::Node::create();
    addChild(popupRoot_, kZPopup);

    // The z values from here on order the parts among themselves under the root: the dim lowest,
    // then the window, then title and text, then the buttons. The root's own z places the popup
    // within the layer.
    popupDim_ = makeScreenRect(eng::Color3B::BLACK, 150, kZPopup, popupRoot_);

    popupWindow_ = eng::Sprite::create("UI/Alarm/alarmBG-hd.png");
    // This picture is the smaller "-hd" art and is doubled, while the title's "-ipadhd" art takes
    // the plain scale.
    popupWindow_->setScale(2 * s);
    popupWindow_->setPosition(centre);
    popupRoot_->addChild(popupWindow_, kZPopup + 1);

    popupTitle_ = eng::Sprite::create("UI/Alarm/alti_notice-ipadhd.png");
    popupTitle_->setScale(s);
    popupTitle_->setPosition(centre + eng::Vec2(0, 220 * s));
    popupRoot_->addChild(popupTitle_, kZPopup + 2);

    popupText_ = DialogWindow::create();
    // The preset is applied before the box size, alignment and opacity, because those calls are
    // meant to override it.
    popupText_->setEnv(7);
    // The question's box is the window's band between the title plate and the buttons, wider and
    // taller than the preset's 840 x 200: the system font's lines are taller than the art's, so that
    // box would page a three-line question and only ever show a part of it.
    popupText_->setBoxSize(eng::Size(1000 * s, 220 * s));
    popupText_->setAlignment(AlignCentre);
    popupText_->setOpacity(255);
    popupRoot_->addChild(popupText_, kZPopup + 2);

    const ArtChoice yesArt = metrics_.pickArt("UI/Button/bt_yes_n-ipadhd.png", "UI/Button/bt_yes_n-hd.png");
    const ArtChoice yesPressed = metrics_.pickArt("UI/Button/bt_yes_a-ipadhd.png", "UI/Button/bt_yes_a-hd.png");
    const ArtChoice noArt = metrics_.pickArt("UI/Button/bt_no_n-ipadhd.png", "UI/Button/bt_no_n-hd.png");
    const ArtChoice noPressed = metrics_.pickArt("UI/Button/bt_no_a-ipadhd.png", "UI/Button/bt_no_a-hd.png");
    eng::MenuItemImage* yes =
        eng::MenuItemImage::create(yesArt.file, yesPressed.file, [this](eng::Ref* sender) { clickPopupYes(sender); });
    eng::MenuItemImage* no =
        eng::MenuItemImage::create(noArt.file, noPressed.file, [this](eng::Ref* sender) { clickPopupNo(sender); });
    // The item takes the scale of its normal picture, and that scale also applies while it is
    // pressed, so both pictures of a button have to share one size.
    yes->setScale(yesArt.scale);
    no->setScale(noArt.scale);
    yes->setPosition(centre + eng::Vec2(-200 * s, -160 * s));
    no->setPosition(centre + eng::Vec2(200 * s, -160 * s));
    popupMenu_ = eng::Menu::create(yes, no, nullptr);
    // With the menu at the origin, the positions of its items are coordinates of the popup's root,
    // like those of the other parts.
    popupMenu_->setPosition(eng::Vec2::ZERO);
    popupRoot_->addChild(popupMenu_, kZPopup + 3);

    showPopupParts(false);
}

// Switches the root and its parts together, so no part keeps a visibility of its own that differs
// from the root's. The casts give the list a single element type, which the loop needs.
void BaseLayer::showPopupParts(bool visible) {
    for (eng::Node* part : {static_cast<eng::Node*>(popupMenu_), static_cast<eng::Node*>(popupDim_),
                            static_cast<eng::Node*>(popupWindow_), static_cast<eng::Node*>(popupTitle_),
                            static_cast<eng::Node*>(popupText_), popupRoot_}) {
        part->setVisible(visible);
    }
}

void BaseLayer::setPopupText(const std::string& text) { popupText_->runTxt(text); }

void BaseLayer::viewOnPopup() { showPopupParts(true); }

// Resets the popup type and blanks the text before hiding. Showing the popup does not set any
// text, so whoever opens it next has to call setPopupText, or the box comes up blank.
void BaseLayer::closePopup() {
    eng::log("BaseLayer::closePopup");
    curPopUpType = 0;
    setPopupText(" ");
    showPopupParts(false);
}

// The handler only logs and leaves the popup on screen; hiding it takes a call to closePopup.
void BaseLayer::clickPopupYes(eng::Ref*) { eng::log("BaseLayer::clickPopupYes"); }

void BaseLayer::clickPopupNo(eng::Ref*) { eng::log("BaseLayer::clickPopupNo"); }

// --- back key ---------------------------------------------------------------------------------------

void BaseLayer::changeAble_BackKey(bool on) {
    eng::log("BaseLayer::changeAble_BackKey : %d", on ? 1 : 0);
    // Switching on waits 0.1 seconds and switching off waits 0. Both go through an action, so the
    // caller should not expect the keyboard state to have changed when this method returns.
    eng::FiniteTimeAction* delay = eng::DelayTime::create(on ? 0.1f : 0.0f);
    // Two lambdas have different types and no common one, so one branch is wrapped in
    // std::function to let the conditional compile.
    eng::FiniteTimeAction* turn =
        eng::CallFunc::create(on ? std::function<void()>([this] { turnOnBackKey(); }) : [this] { turnOffBackKey(); });
    runOnCarrier(eng::Sequence::create(delay, turn, nullptr), &BaseLayer::spr_CompleteHandler);
}

void BaseLayer::turnOnBackKey() {
    eng::log("BaseLayer::turnOnBackKey");
    setKeyboardEnabled(true);
}

void BaseLayer::turnOffBackKey() {
    eng::log("BaseLayer::turnOffBackKey");
    setKeyboardEnabled(false);
}

// --- connectivity -----------------------------------------------------------------------------------

void BaseLayer::tryToNetworkConnect(LangType lang) {
    // The check runs within this call: the flag is up for its duration, and on return
    // internetConnected_ holds the answer. It is set to false first, so code running in between
    // never sees the result of an earlier check.
    networkCheckRunning_ = true;
    internetConnected_ = false;
    workOnLoading(lang, true);
    // A host that cannot be asked counts as offline.
    internetConnected_ = host::ActivityQuery::ask(host::HostMethodId::IsConnectedToInternet, "BaseLayer::isConnectedToInternet")
                             .value_or(false);
    if (!internetConnected_) eng::log("BaseLayer::tryToNetworkConnect 에서 인터넷 연결이 안되어 있단다?");
    // Reached for either answer, so the loading display started above is ended when the host
    // reports no connection too.
    workOffLoading();
    networkCheckRunning_ = false;
}

// Shows a notice for 2 seconds: 0.5 fading in, 1 at full opacity and 0.5 fading out. The
// connectivity check does not call it; a caller that finds internetConnected_ false has to.
void BaseLayer::view_InternetConnection_Off() {
    eng::LabelBMFont* notice = eng::LabelBMFont::create("Please change to online connection.", "Font/bf_fhd.fnt");
    if (!notice) return;
    notice->setScale(metrics_.scale);
    notice->setPosition(metrics_.centre());
    notice->setOpacity(0);
    addChild(notice, kZMessage);
    notice->runAction(eng::Sequence::create(
        eng::FadeTo::create(0.5f, 255), eng::DelayTime::create(1.0f), eng::FadeTo::create(0.5f, 0),
        removalStep(&BaseLayer::spr_CompleteHandler), nullptr));
}

// --- record box ---------------------------------------------------------------------------------------

void BaseLayer::addRecordUI(int z) {
    const float s = metrics_.scale;
    eng::Sprite* box = AppUtils::getBoxSpr(BoxDark, eng::Vec2(1, 1), eng::Size(500 * s, 200 * s),
                                          static_cast<int>(94 * s), 200);
    // The box is anchored at its top right corner, so it sits flush with the right edge of the
    // window, 100 scaled units below the top.
    box->setPosition(winSize.width, winSize.height - 100 * s);
    addChild(box, z);

    const bool korean = getLanguageType() == LangType::Korean;
    // The box is 500 units wide and hangs from its right edge, so -470 leaves a left margin of 30.
    // The values' offset of 440 brings them to -30, the same margin on the right.
    const eng::Vec2 origin = box->getPosition() + eng::Vec2(-470 * s, -60 * s);
    struct Row {
        const char* text;
        eng::Vec2 offset;
        LbAlignType align;
        CoType colour;
    };
    // Captions and values alternate. A value starts as a single space and is filled in later
    // through its label.
    const Row rows[] = {
        {korean ? "최고 기록 : " : "BEST RECORD : ", {0, 0}, AlignLeft, 5},
        {" ", {440, -30}, AlignRight, 6},
        {korean ? "최근 기록 : " : "PREV RECORD : ", {0, -90}, AlignLeft, 3},
        {" ", {440, -130}, AlignRight, 0},
    };
    DialogWindow* labels[4] = {};
    for (int i = 0; i < 4; ++i) {
        labels[i] = AppUtils::makeDialog(rows[i].text, origin + rows[i].offset * s, rows[i].align, rows[i].colour);
        addChild(labels[i], z + 1);
    }
    // Only the value labels are kept. The indices follow the order of the rows, so moving a row
    // means changing them as well.
    bestRecordLabel_ = labels[1];
    prevRecordLabel_ = labels[3];
}

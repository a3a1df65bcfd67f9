/*
 * Drives a screen's popup, back key, network check and record box through the backend's taps, key
 * presses and frames, as a player would. An answer travels from the menu button to the screen's
 * override, and it is the override that closes the popup; the base class just logs. The popup's
 * type and text are set before it is shown, and closing puts both back to their resting values.
 * Back key switches and notices act later than the call that asks for them, so the tests run
 * frames before they look. Tests that go through several sizes, hosts or languages restart the
 * fixture for each case.
 */
#include "ScreenFixture.h"
#include "app/DialogWindow.h"
#include "engine/LabelBase.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/input/KeyCode.h"

namespace {

class BaseLayerPopupTest : public ScreenFixture {};

void expectPopupShown(const BaseLayer* screen, bool shown) {
    // Every part is checked on its own, because a visible flag belongs to one node and a hidden
    // parent does not change the flags of its children. The casts bring the six getters to one
    // type, which the braced list needs.
    for (const eng::Node* part :
         {static_cast<const eng::Node*>(screen->getPopupRoot()), static_cast<const eng::Node*>(screen->getPopupDim()),
          static_cast<const eng::Node*>(screen->getPopupWindow()), static_cast<const eng::Node*>(screen->getPopupTitle()),
          static_cast<const eng::Node*>(screen->getPopupText()), static_cast<const eng::Node*>(screen->getPopupMenu())}) {
        EXPECT_EQ(part->isVisible(), shown);
    }
}

TEST_F(BaseLayerPopupTest, YesAndNoReachTheScreensOverridesWhichClose) {
    struct Case {
        eng::Size size;
        float buttonX;  // offset of the button from the centre, x screen scale
        const char* answer;
    };
    // Both buttons are tried at two screen shapes. The second has a different scale as well as a
    // different centre, so a button placed in fixed pixels would be missed by the tap.
    for (const Case& c : {Case{{1920, 1080}, -200, "yes 3"}, Case{{1920, 1080}, 200, "no 3"},
                          Case{{1024, 768}, -200, "yes 3"}, Case{{1024, 768}, 200, "no 3"}}) {
        start(c.size);
        ProbeScreen* screen = addScreen();
        const float s = screen->getScreenScale();
        screen->setPopupText("Leave the battle?");
        screen->setCurPopUpType(3);
        screen->viewOnPopup();
        expectPopupShown(screen, true);
        EXPECT_EQ(screen->getPopupText()->getText(), "Leave the battle?");

        // Buttons lie 200 to the left or right of the centre and 160 below it, in scaled units. At
        // 1920 x 1080 yes is at (760, 380).
        backend.tap({c.size.width / 2 + c.buttonX * s, c.size.height / 2 - 160 * s});
        backend.advanceFrame();
        // The 3 in the answer is the popup type at the moment of the tap. The override has to read
        // it before closing, since closing sets it back to 0.
        ASSERT_EQ(screen->answers, std::vector<std::string>{c.answer});
        ASSERT_NE(dynamic_cast<eng::MenuItem*>(screen->lastSender), nullptr);
        // The sender handed to the override is the tapped item itself, a child of the popup's
        // menu.
        EXPECT_EQ(dynamic_cast<eng::MenuItem*>(screen->lastSender)->getParent(), screen->getPopupMenu());
        EXPECT_EQ(screen->getCurPopUpType(), 0);
        // The resting text is a single space, not an empty string. The hidden popup test expects
        // the same value.
        EXPECT_EQ(screen->getPopupText()->getText(), " ");
        expectPopupShown(screen, false);
    }
}

TEST_F(BaseLayerPopupTest, PopupPartsSitInTheirBands) {
    ProbeScreen* screen = addScreen();
    // The order from back to front is dim, window, title and text, then buttons. The menu has to
    // be on top so that the window's picture does not cover the buttons.
    EXPECT_EQ(screen->getPopupRoot()->getLocalZOrder(), 1730);
    EXPECT_EQ(screen->getPopupDim()->getLocalZOrder(), 1730);
    EXPECT_EQ(screen->getPopupDim()->getOpacity(), 150);
    EXPECT_EQ(screen->getPopupWindow()->getLocalZOrder(), 1731);
    EXPECT_FLOAT_EQ(screen->getPopupWindow()->getScale(), 2.0f);
    EXPECT_EQ(screen->getPopupTitle()->getLocalZOrder(), 1732);
    EXPECT_EQ(screen->getPopupTitle()->getPosition(), eng::Vec2(960, 540 + 220));
    EXPECT_EQ(screen->getPopupText()->getLocalZOrder(), 1732);
    EXPECT_EQ(screen->getPopupMenu()->getLocalZOrder(), 1733);
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("UI/Button/bt_yes_n-ipadhd.png"));
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("UI/Button/bt_no_a-ipadhd.png"));
}

TEST_F(BaseLayerPopupTest, BaseAnswersOnlyLogAndLeaveThePopupOpen) {
    // PlainScreen keeps the base class's answers, so the tap gets as far as the log line and
    // nothing else happens. A screen that wants its popup to close must override the answer and
    // close it there.
    PlainScreen* screen = PlainScreen::create();
    scene->addChild(screen);
    screen->setCurPopUpType(1);
    screen->viewOnPopup();
    backend.tap({960 - 200, 540 - 160});
    backend.advanceFrame();
    EXPECT_EQ(logLines("BaseLayer::clickPopupYes"), 1u);
    EXPECT_EQ(screen->getCurPopUpType(), 1);
    EXPECT_TRUE(screen->getPopupDim()->isVisible());
}

TEST_F(BaseLayerPopupTest, ClosingAHiddenPopupOnlyResetsTypeAndText) {
    ProbeScreen* screen = addScreen();
    screen->setPopupText("Sell this unit?");
    screen->setCurPopUpType(1);
    // Closing does not need an open popup: type and text are reset even though viewOnPopup was not
    // called.
    screen->closePopup();
    EXPECT_EQ(screen->getCurPopUpType(), 0);
    EXPECT_EQ(screen->getPopupText()->getText(), " ");
    expectPopupShown(screen, false);
    // A tap where yes would be reaches nothing while the popup is hidden.
    backend.tap({960 - 200, 540 - 160});
    backend.advanceFrame();
    EXPECT_TRUE(screen->answers.empty());
}

TEST_F(BaseLayerPopupTest, BackKeySwitchIsDeferredAndTheLaterSwitchWins) {
    ProbeScreen* screen = addScreen();
    const std::size_t children = screen->getChildrenCount();

    // Switching on takes effect about 0.1 s after the call: still off at 0.05 s, on by 0.15 s.
    // Code that needs the key cannot count on it right after this call.
    screen->changeAble_BackKey(true);
    EXPECT_FALSE(screen->isKeyboardEnabled());
    seconds(0.05f);
    EXPECT_FALSE(screen->isKeyboardEnabled());
    seconds(0.1f);
    EXPECT_TRUE(screen->isKeyboardEnabled());
    EXPECT_EQ(screen->getChildrenCount(), children);  // the carrier went

    screen->changeAble_BackKey(false);
    // Switching off is deferred too, but by no more than two frames.
    EXPECT_TRUE(screen->isKeyboardEnabled());
    backend.advanceFrames(2);
    EXPECT_FALSE(screen->isKeyboardEnabled());

    // Off then on, and on then off, within 0.1 s: the delayed switch-on comes last.
    for (bool firstOn : {false, true}) {
        // The order of the two calls makes no difference. In both rounds the switch-off is carried
        // out within two frames and the switch-on at 0.1 s, so the key ends up on, even where
        // switching off was asked for last.
        screen->changeAble_BackKey(firstOn);
        screen->changeAble_BackKey(!firstOn);
        backend.advanceFrames(2);
        EXPECT_FALSE(screen->isKeyboardEnabled());
        seconds(0.15f);
        EXPECT_TRUE(screen->isKeyboardEnabled());
        // Turns the key off again so that the second round starts from the same state as the
        // first.
        screen->turnOffBackKey();
    }
    EXPECT_EQ(screen->getChildrenCount(), children);
}

// A screen that records the touches, back keys and popup answers that reach it.
class InputScreen final : public BaseLayer {
public:
    static InputScreen* create() { return eng::createAutoreleased<InputScreen>(); }
    // The base class has to be set up first, and a failure there is passed on. Touch and keyboard
    // are then switched on explicitly, as the test needs both kinds of input to reach the screen.
    bool init() override {
        if (!BaseLayer::init()) return false;
        setTouchEnabled(true);
        setKeyboardEnabled(true);
        return true;
    }
    // Returning true claims the touch, so that its end is reported to this screen as well.
    bool onTouchBegan(eng::Touch*, eng::Event*) override {
        events.push_back("began");
        return true;
    }
    void onTouchEnded(eng::Touch*, eng::Event*) override { events.push_back("ended"); }
    void onKeyReleased(eng::KeyCode key, eng::Event*) override {
        if (key == eng::KeyCode::BACK) events.push_back("back");
    }
    // Records the answer without closing, so the popup stays open and its button can be tapped
    // again later in the test.
    void clickPopupYes(eng::Ref*) override { events.push_back("yes"); }

    std::vector<std::string> events;
};

// During a scene change a touch or the back key does nothing, on the screen and on its menus
// (the popup's buttons); a touch that began before still ends, and calling the change off
// gives the screen its input back.
TEST_F(BaseLayerPopupTest, TouchesAndBackKeyDoNothingDuringASceneChange) {
    auto* screen = InputScreen::create();
    scene->addChild(screen);
    screen->setCurPopUpType(1);
    screen->viewOnPopup();
    backend.advanceFrame();
    // The second point is far from both buttons, so a tap there belongs to the screen and not to
    // the menu.
    const eng::Vec2 yes{960 - 200, 540 - 160};
    const eng::Vec2 elsewhere{100, 900};

    backend.touchDown(elsewhere);
    backend.advanceFrame();
    // The change starts while a finger is down. That touch still gets its end, so a screen is not
    // left with a touch half done, while the later taps and the back key leave no trace.
    screen->beginSceneChange();
    EXPECT_TRUE(screen->isChangingScene());
    backend.touchUp(elsewhere);
    backend.tap(elsewhere);
    backend.tap(yes);
    backend.pressBack();
    backend.advanceFrames(2);
    EXPECT_EQ(screen->events, (std::vector<std::string>{"began", "ended"}));

    screen->endSceneChange();
    screen->events.clear();
    backend.tap(elsewhere);
    backend.pressBack();
    backend.tap(yes);
    backend.advanceFrames(2);
    // The tap on yes adds just "yes" and no "began" or "ended", because the menu takes that touch
    // before the screen sees it. The events come in the order of the input.
    EXPECT_EQ(screen->events, (std::vector<std::string>{"began", "ended", "back", "yes"}));
}

TEST_F(BaseLayerPopupTest, ConnectivityCheckAsksTheHostAndCountsFailuresAsOffline) {
    struct Case {
        const char* name;
        // What the host answers when it is asked. It matters just where the question can be put at
        // all.
        bool internet;
        bool activityObject;
        // A method the host is made to lack, or null where all of them are present.
        const char* missingMethod;
        bool connected;
        // The log line about finding the method on the host. It can report success while the check
        // still ends offline, as with a missing activity, because finding the method and getting
        // the activity are separate steps.
        const char* lookUpLine;
    };
    const Case cases[] = {
        {"connected", true, true, nullptr, true, "success!! - BaseLayer::isConnectedToInternet"},
        {"offline", false, true, nullptr, false, "success!! - BaseLayer::isConnectedToInternet"},
        {"missing method", true, true, "isConnectedToInternet", false, "Fail!! - BaseLayer::isConnectedToInternet"},
        {"no activity class method", true, true, "getJavaActivity", false,
         "success!! - BaseLayer::isConnectedToInternet"},
        {"no activity object", true, false, nullptr, false, "success!! - BaseLayer::isConnectedToInternet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh start per case also resets the log. Without it the line counts of 1 would add up
        // over the cases.
        start({1920, 1080});
        scripted.internet = c.internet;
        scripted.activityObject = c.activityObject;
        // Names from an earlier case are dropped, so a case can fail through its own missing
        // method alone.
        scripted.missingMethods.clear();
        if (c.missingMethod) scripted.missingMethods.insert(c.missingMethod);
        ProbeScreen* screen = addScreen();
        screen->tryToNetworkConnect(LangType::English);
        EXPECT_EQ(screen->isInternetConnected(), c.connected);
        // The whole check runs inside the call: when it returns, the result is known and nothing
        // is left running, without a frame in between.
        EXPECT_FALSE(screen->isNetworkCheckRunning());
        EXPECT_EQ(logLines(c.lookUpLine), 1u);
        EXPECT_EQ(logLines("BaseLayer::tryToNetworkConnect 에서 인터넷 연결이 안되어 있단다?"), c.connected ? 0u : 1u);
        // The loading picture came and went within the call.
        EXPECT_EQ(childrenAtZ(screen, BaseLayer::kZLoading)[0]->getChildrenCount(), 0u);
        // rfind with position 0 can match at the very start only, so this asks whether the last
        // file requested lies in the loading folder.
        EXPECT_EQ(eng::ResourceRegistry::getInstance().files().back().rfind("ObbImg/UI/loading/", 0), 0u);
    }
    // Without any host the check fails the same way.
    start({1920, 1080});
    // The host must be removed after start, which sets one up for the other cases. The failed
    // lookup then leads to offline instead of a crash.
    host::Platform::uninstall();
    ProbeScreen* screen = addScreen();
    screen->tryToNetworkConnect(LangType::Korean);
    EXPECT_FALSE(screen->isInternetConnected());
    EXPECT_EQ(logLines("Fail!! - BaseLayer::isConnectedToInternet"), 1u);
}

TEST_F(BaseLayerPopupTest, OfflineNoticeShowsAndRemovesItself) {
    ProbeScreen* screen = addScreen();
    screen->view_InternetConnection_Off();
    auto notices = childrenAtZ(screen, BaseLayer::kZMessage);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(dynamic_cast<eng::LabelBase*>(notices[0])->getString(), "Please change to online connection.");
    // The notice begins transparent, is opaque after 1 s and has removed itself by 2.1 s, so a
    // caller has nothing to clean up.
    EXPECT_EQ(notices[0]->getOpacity(), 0);
    seconds(1.0f);
    EXPECT_EQ(notices[0]->getOpacity(), 255);
    seconds(1.1f);
    EXPECT_TRUE(childrenAtZ(screen, BaseLayer::kZMessage).empty());
}

TEST_F(BaseLayerPopupTest, RecordBoxTitlesFollowTheLanguage) {
    struct Case {
        LangType lang;
        const char* best;
        const char* prev;
    };
    for (const Case& c : {Case{LangType::English, "BEST RECORD : ", "PREV RECORD : "},
                          Case{LangType::Korean, "최고 기록 : ", "최근 기록 : "},
                          Case{LangType::Japanese, "BEST RECORD : ", "PREV RECORD : "}}) {
        start({1920, 1080});
        ProbeScreen* screen = addScreen();
        screen->setLanguage(c.lang);
        // The argument is the z order of the box. Its four labels go one above it, at 1001.
        screen->addRecordUI(1000);
        auto boxes = childrenAtZ(screen, 1000);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]->getPosition(), eng::Vec2(1920, 1080 - 100));
        auto labels = childrenAtZ(screen, 1001);
        ASSERT_EQ(labels.size(), 4u);
        // Labels are added as title, value, title, value, first for the best record and then for
        // the previous one. The indexes here rely on that order.
        EXPECT_EQ(dynamic_cast<DialogWindow*>(labels[0])->getText(), c.best);
        EXPECT_EQ(dynamic_cast<DialogWindow*>(labels[2])->getText(), c.prev);
        EXPECT_EQ(static_cast<eng::Node*>(screen->getBestRecordLabel()), labels[1]);
        EXPECT_EQ(static_cast<eng::Node*>(screen->getPrevRecordLabel()), labels[3]);
        // Worked out from the box's position (1920, 980), this is (1890, 890). With right
        // alignment the number ends there and grows to the left, away from the screen's edge.
        EXPECT_EQ(screen->getBestRecordLabel()->getTextOrigin(), eng::Vec2(1920 - 470 + 440, 980 - 60 - 30));
        EXPECT_EQ(screen->getBestRecordLabel()->getAlignment(), AlignRight);
    }
}

}  // namespace

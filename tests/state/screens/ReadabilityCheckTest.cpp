// The readability check itself, on small frames built of stand-ins: what it must catch and
// what it must let through, and the main menu's new-game notice as it was laid out before its
// question's box was fitted between the title plate and the buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "tests/app/ScreenFixture.h"
#include "tests/state/screens/Readability.h"

namespace {

using namespace readability;
using eng::Vec2;

constexpr const char* kQuestion =
    "To start a new game,save data data will be deleted. (Gold and gems are kept if you have more amount than "
    "default. If you delete app, you'll lost that all.) \nDo you want to continue?";

class ReadabilityCheckTest : public ScreenFixture {
public:
    eng::Sprite* picture(const char* file, Vec2 at, float scale = 1) {
        eng::Sprite* sprite = eng::Sprite::create(file);
        sprite->setScale(scale);
        sprite->setPosition(at);
        scene->addChild(sprite, z++);
        return sprite;
    }
    eng::Label* text(const std::string& words, Vec2 at, eng::Size box = eng::Size::ZERO) {
        eng::Label* label = eng::Label::createWithSystemFont(words, "Arial", 40, box, eng::TextHAlignment::Center,
                                                             eng::TextVAlignment::Center);
        label->setPosition(at);
        scene->addChild(label, z++);
        return label;
    }
protected:
    // A small frame, built on a fresh stage, and the fault it must show (empty: none).
    struct Case {
        const char* name;
        std::function<void(ReadabilityCheckTest&)> build;
        const char* fault;
    };
    template <std::size_t N>
    void expectFaults(const Case (&cases)[N]) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            start({1920, 1080});
            c.build(*this);
            const std::string found = faults();
            if (*c.fault) {
                EXPECT_NE(found.find(c.fault), std::string::npos) << found;
            } else {
                EXPECT_EQ(found, "");
            }
        }
    }
    std::string faults() {
        frames(1);
        return joined(faultsOf(backend.renderer().lastFrame()));
    }
    // The notice window with its question in a box of the height, as the main menu lays it out.
    void notice(float boxHeight) {
        const Vec2 centre(960, 540);
        picture("UI/Alarm/alarmBG-hd.png", centre, 2);
        picture("UI/Alarm/alti_notice-ipadhd.png", centre + Vec2(0, 220));
        text(kQuestion, centre + Vec2(0, 40), eng::Size(920, boxHeight));
        picture("UI/Button/bt_yes_n-ipadhd.png", centre + Vec2(-200, -160));
        picture("UI/Button/bt_no_n-ipadhd.png", centre + Vec2(200, -160));
    }
    int z = 0;
};

// The old notice: the question's 360-high box reached from the middle of the title plate to the
// buttons, so its first line ran across the "NOTICE" plate (and, in the desktop's wider font,
// its last line under "Yes" and "No").
TEST_F(ReadabilityCheckTest, CatchesTheNoticeWhoseQuestionRunsAcrossItsTitle) {
    notice(360);
    const std::string found = faults();
    EXPECT_NE(found.find("is crossed by the border of \"NOTICE\""), std::string::npos) << found;
}

// The desktop's font: the same question in a larger size fills the old box to its buttons.
TEST_F(ReadabilityCheckTest, CatchesTheNoticeWhoseQuestionRunsUnderItsButtons) {
    const Vec2 centre(960, 540);
    picture("UI/Alarm/alarmBG-hd.png", centre, 2);
    eng::Label* question = text(kQuestion, centre + Vec2(0, 40), eng::Size(920, 0));
    question->setSystemFontSize(46);
    picture("UI/Button/bt_yes_n-ipadhd.png", centre + Vec2(-200, -160));
    picture("UI/Button/bt_no_n-ipadhd.png", centre + Vec2(200, -160));
    const std::string found = faults();
    EXPECT_NE(found.find("is crossed by the border of \"Yes\""), std::string::npos) << found;
    EXPECT_NE(found.find("is crossed by the border of \"No\""), std::string::npos) << found;
}

TEST_F(ReadabilityCheckTest, PassesTheNoticeWhoseQuestionFitsBetweenTitleAndButtons) {
    notice(260);
    EXPECT_EQ(faults(), "");
}

TEST_F(ReadabilityCheckTest, CatchesTextsRunningTogetherCrossedByAFrameOrUnderATranslucentButton) {
    const Case cases[] = {
        {"two texts apart", [](ReadabilityCheckTest& t) { t.text("Gold", {400, 500}); t.text("Gems", {400, 560}); }, ""},
        {"two texts in one place",
         [](ReadabilityCheckTest& t) { t.text("Gold", {400, 500}); t.text("Gems", {420, 510}); }, "runs into \"Gems\""},
        {"text inside a panel",
         [](ReadabilityCheckTest& t) { t.picture("UI/bat_gg_bg-ipadhd.png", {600, 500}); t.text("Gold 200", {600, 500}); }, ""},
        {"text over a panel's edge",
         [](ReadabilityCheckTest& t) { t.picture("UI/bat_gg_bg-ipadhd.png", {600, 500}); t.text("Gold 200", {340, 500}); },
         "is crossed by the border"},
        {"text beside a button",
         [](ReadabilityCheckTest& t) { t.text("Exit", {300, 500}); t.picture("UI/Button/bt_yes_n-ipadhd.png", {600, 500}); }, ""},
        {"text under a translucent button drawn after it",
         [](ReadabilityCheckTest& t) {
             t.text("Exit", {600, 500});
             t.picture("UI/Button/bt_yes_n-ipadhd.png", {600, 500})->setOpacity(120);
         },
         "hidden by the stand-in \"Yes\""},
        {"text on a button drawn before it",
         [](ReadabilityCheckTest& t) { t.picture("UI/Button/bt_yes_n-ipadhd.png", {600, 500}); t.text("Go", {600, 500}); }, ""},
        // A disc 240 across: its caption inside it, or on its rim below.
        {"text inside a disc", [](ReadabilityCheckTest& t) { t.picture("UI/Stage/lockimg.png", {600, 500}, 3); t.text("Tab", {600, 500}); }, ""},
        {"text across a disc's rim",
         [](ReadabilityCheckTest& t) { t.picture("UI/Stage/lockimg.png", {600, 500}, 3); t.text("Tab", {600, 385}); },
         "is crossed by the border of \"Locked\""},
        // Near the disc's top a number's line box reaches past the rim, its digits do not; a
        // word's capitals and descenders fill its line box.
        {"a number near a disc's top",
         [](ReadabilityCheckTest& t) { t.picture("UI/Stage/lockimg.png", {600, 500}, 3); t.text("10", {600, 604}); }, ""},
        {"a word near a disc's top",
         [](ReadabilityCheckTest& t) { t.picture("UI/Stage/lockimg.png", {600, 500}, 3); t.text("Tab", {600, 604}); },
         "is crossed by the border of \"Locked\""},
        // A backdrop is painted in the ground's colour without a line: its edge shows nowhere.
        {"text across a backdrop's edge",
         [](ReadabilityCheckTest& t) { t.picture("UI/Cashshop/fr_tile_shop.png", {600, 500}); t.text("Shop", {600, 490}); }, ""},
    };
    expectFaults(cases);
}

// A picture or a worded plate across a button, drawn after it or before it (a reward pile under
// a shop tab); a coin inside its button, a button on its plate and a popup's plain window over
// the buttons behind it pass.
TEST_F(ReadabilityCheckTest, CatchesAPictureOrPlateAcrossAButton) {
    const Case cases[] = {
        {"a picture beside a button",
         [](ReadabilityCheckTest& t) { t.picture("c_cash_00.png", {300, 500}); t.picture("UI/Button/bt_yes_n-ipadhd.png", {700, 500}); },
         ""},
        {"a picture drawn over a button",
         [](ReadabilityCheckTest& t) { t.picture("UI/Button/bt_yes_n-ipadhd.png", {600, 500}); t.picture("c_cash_00.png", {640, 540}); },
         "stand-in \"Gold\" (560,460 160x160) lies across \"Yes\""},
        {"a button drawn over a picture",
         [](ReadabilityCheckTest& t) { t.picture("c_cash_00.png", {640, 540}); t.picture("UI/Button/bt_yes_n-ipadhd.png", {600, 500}); },
         "lies across \"Gold\" (560,460 160x160) drawn before it"},
        {"a worded plate over a button",
         [](ReadabilityCheckTest& t) { t.picture("UI/Button/bt_yes_n-ipadhd.png", {600, 500}); t.picture("UI/Market/maximg.png", {600, 500}); },
         "stand-in \"SOLD OUT\""},
        {"a coin inside its button",
         [](ReadabilityCheckTest& t) {
             t.picture("UI/Button/bt_yes_n-ipadhd.png", {600, 500});
             t.picture("Effect/Particle/cost_gold-ipadhd.png", {600, 500});
         },
         ""},
        {"a button on its plate",
         [](ReadabilityCheckTest& t) { t.picture("UI/Market/maximg.png", {600, 500}, 3); t.picture("UI/Button/bt_yes_n-ipadhd.png", {600, 500}); },
         ""},
        {"a popup's window over a button",
         [](ReadabilityCheckTest& t) { t.picture("UI/Button/bt_yes_n-ipadhd.png", {600, 500}); t.picture("UI/Alarm/alarmBG-hd.png", {600, 500}, 2); },
         ""},
    };
    expectFaults(cases);
}

// A stand-in whose only words are its file name tells a player nothing: a portrait without its
// unit's name is caught; one that names its unit, and a badge with words of its own, are not.
TEST_F(ReadabilityCheckTest, CatchesAStandInThatShowsOnlyItsFileName) {
    const Case cases[] = {
        {"a portrait without its name", [](ReadabilityCheckTest& t) { t.picture("ObbImg/SumIcon/si_farmer.png", {600, 500}); },
         "stand-in shows its file name \"si_farmer\""},
        {"a portrait naming its unit",
         [](ReadabilityCheckTest& t) { t.picture("ObbImg/SumIcon/si_farmer.png", {600, 500})->setStandInName("Farmer"); }, ""},
        {"an element badge", [](ReadabilityCheckTest& t) { t.picture("ObbImg/UI/elemental/ele_hol.png", {600, 500}, 2); }, ""},
        {"a unit's shadow", [](ReadabilityCheckTest& t) { t.picture("ObbImg/Character/m_shadow_pure.png", {600, 500}); }, ""},
    };
    expectFaults(cases);
}

}  // namespace

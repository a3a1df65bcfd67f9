// The title and menu screens, seen through their stand-ins in each language and at two screen
// sizes (the campaign's and the units' screens are checked beside their own tests).
#include <functional>
#include <string>
#include <vector>

#include "state/screens/EffectsGallery.h"
#include "state/screens/HelpLayer.h"
#include "tests/state/screens/MenuFixture.h"
#include "tests/state/screens/Readability.h"

namespace {

using namespace readability;

struct Screen {
    const char* name;
    int32_t btType;  // of the stored save; 0: no save
    // Brings the screen up from a fresh stage; the check looks at the frame after it.
    std::function<void(class ReadabilityTest&)> open;
};

// The screens on the game's stand-in tables (the screen fixture installs them).
class ReadabilityTest : public MenuFixture {
public:
    // The faults of every screen, at every size and in every language.
    std::vector<std::string> check(const Screen& screen) {
        return faultsAcross(screen.name, [&](eng::Size size, int32_t lang) -> const std::vector<Record>& {
            start(size);
            eng::SettingsStore::instance().resetInMemory();
            if (screen.btType > 0) {
                storeSave([&](PlayerState& s) {
                    s.curBtType = screen.btType;
                    s.languageType = lang;
                });
            }
            screen.open(*this);
            return backend.renderer().lastFrame();
        });
    }
    void settle() { seconds(1.5f); }
    MainMenu* menu() {
        MainMenu* shown = openMenu();
        settle();
        return shown;
    }
    eng::Vec2 at(const SpineButton* button) { return button->getParent()->convertToWorldSpace(button->getPosition()); }
    using MenuFixture::back;
    using MenuFixture::openTitle;
    using MenuFixture::seconds;
    using MenuFixture::tap;
};

TEST_F(ReadabilityTest, EveryScreenReadsThroughItsStandIns) {
    const Screen screens[] = {
        {"title", 3, [](ReadabilityTest& t) { t.openTitle(); t.settle(); }},
        {"exit question", 3, [](ReadabilityTest& t) { t.openTitle(); t.settle(); t.back(); t.settle(); }},
        {"party set", 3, [](ReadabilityTest& t) { t.menu(); }},
        {"campaign set", 1, [](ReadabilityTest& t) { t.menu(); }},
        {"duel set", 2, [](ReadabilityTest& t) { t.menu(); }},
        {"options over the campaign set", 1,
         [](ReadabilityTest& t) { t.tap(t.menu()->getButton(MainMenu::Option)); t.settle(); }},
        {"options over the party set", 3,
         [](ReadabilityTest& t) { t.tap(t.menu()->getButton(MainMenu::Option)); t.settle(); }},
        {"options after a language switch", 1,
         [](ReadabilityTest& t) {
             MainMenu* m = t.menu();
             t.tap(m->getButton(MainMenu::Option));
             t.settle();
             t.tap(m->getHelpLayer()->getLanguageButton());
             t.settle();
         }},
        {"new-game question", 1, [](ReadabilityTest& t) { t.tap(t.menu()->getButton(MainMenu::NewGame)); t.settle(); }},
        {"last new-game question", 1,
         [](ReadabilityTest& t) {
             MainMenu* m = t.menu();
             t.tap(m->getButton(MainMenu::NewGame));
             m->clickYes();
             m->clickYes();
             t.settle();
         }},
    };
    std::vector<std::string> faults;
    for (const Screen& screen : screens) {
        const std::vector<std::string> found = check(screen);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// The shared effects and notices, each looked at while it plays.
TEST_F(ReadabilityTest, EveryEffectAndNoticeReadsWhilePlaying) {
    std::vector<std::string> faults;
    for (const eng::Size size : {eng::Size(1920, 1080), eng::Size(1280, 720)}) {
        start(size);
        scene->addChild(EffectsGallery::create());
        for (int effect = 0; effect < EffectsGallery::effectCount(); ++effect) {
            // Most of an effect's rise and, for one that stays, a moment of its hold.
            const float length = EffectsGallery::secondsOf(effect);
            float played = 0;
            for (const float at : {0.9f, 2.0f}) {
                if (at >= length) break;
                seconds(at - played);
                played = at;
                for (const std::string& fault : faultsOf(backend.renderer().lastFrame())) {
                    faults.push_back("effect " + std::to_string(effect) + " at " + std::to_string(static_cast<int>(size.width)) +
                                     " " + std::to_string(at) + " s: " + fault);
                }
            }
            seconds(length - played);
        }
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// The check itself: white text on a white tile, and a label under a box drawn after it.
TEST_F(ReadabilityTest, TheCheckFindsHiddenAndFadedText) {
    Record tile;
    tile.kind = "standIn";
    tile.rect = Rect(0, 0, 200, 100);
    tile.color = Color4B{250, 250, 250, 255};
    Record label;
    label.kind = "text";
    label.text = "30";
    label.fontSize = 30;
    label.rect = Rect(20, 20, 100, 40);
    label.color = Color4B{255, 255, 255, 255};
    EXPECT_EQ(faultsOf({tile, label}).size(), 1u);  // white on white
    label.outlineColor = Color4B{0, 0, 0, 200};
    label.outlineWidth = 2;
    EXPECT_TRUE(faultsOf({tile, label}).empty());  // an outline sets it apart
    tile.color = Color4B{40, 60, 90, 255};
    EXPECT_EQ(faultsOf({label, tile}).size(), 1u);  // hidden under a box drawn after it
    tile.role = eng::StandInRole::Panel;
    EXPECT_TRUE(faultsOf({label, tile}).empty());  // a window covers what lies behind it
}

}  // namespace

/*
 * Checks how SDL mouse, finger and key events become engine touches and key releases in world
 * coordinates. The tests build SDL events by hand and pass them straight to the input object, so
 * SDL's own event queue plays no part. A director frame is then run before the journal is read,
 * and the journal is compared whole, so a missing, extra or reordered entry fails the test. The
 * director is a singleton shared between tests, so it is reset both before and after each one.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/SdlInput.h"
#include "desktop/SdlWindow.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

using namespace eng;

namespace {

// An offscreen window of a 1920x1080 world and a scene that journals every touch and key.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its video driver during SDL_Init, so the variable has to be set first.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_TRUE(window.open("input test", Size(1920, 1080)));
        Director::getInstance()->reset();
        Scene* scene = Scene::create();
        auto* touches = EventListenerTouchOneByOne::create();
        // The comma operator journals the touch and then makes true the lambda's result.
        touches->onTouchBegan = [this](Touch* t, Event*) { return note("began", t), true; };
        touches->onTouchMoved = [this](Touch* t, Event*) { note("moved", t); };
        touches->onTouchEnded = [this](Touch* t, Event*) { note("ended", t); };
        touches->onTouchCancelled = [this](Touch* t, Event*) { note("cancelled", t); };
        scene->addEventListener(touches);
        auto* keys = EventListenerKeyboard::create();
        // Only releases are journalled, so a key press alone leaves no entry. The key is written
        // as its enum number.
        keys->onKeyReleased = [this](KeyCode key, Event*) { journal.push_back("released " + std::to_string(static_cast<int>(key))); };
        scene->addEventListener(keys);
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop(1.0f / 60);
    }
    void TearDown() override {
        Director::getInstance()->reset();
        SDL_Quit();
    }
    // Each call overwrites the location, so a test can check only where the latest journalled
    // touch was.
    void note(const char* what, Touch* t) {
        journal.push_back(std::string(what) + " " + std::to_string(t->getId()));
        last = t->getLocation();
    }
    void frame() { Director::getInstance()->mainLoop(1.0f / 60); }
    // SDL_Event is a union, so the coordinates must go into the member that matches the type:
    // motion for moves, button for presses and releases.
    SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window from its top left, not as pixels.
    SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    SDL_Event key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        return e;
    }
    // Pixel positions are derived from the real window size, which need not equal the world's
    // 1920x1080.
    Vec2 windowSize() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window.window(), &w, &h);
        return Vec2(static_cast<float>(w), static_cast<float>(h));
    }

    SdlWindow window;
    // Built from the window, so it must stay declared after it: members are initialised in order
    // of declaration.
    SdlInput input{window};
    std::vector<std::string> journal;
    Vec2 last;
};

TEST_F(SdlInputTest, WindowCornersMapToTheWorldWithYUp) {
    const Vec2 size = windowSize();
    const Vec2 topLeft = window.windowToWorld(0, 0);
    const Vec2 bottomRight = window.windowToWorld(static_cast<int>(size.x), static_cast<int>(size.y));
    // Letterboxed to the world's aspect: within a few world points of the corners.
    EXPECT_NEAR(topLeft.x, 0, 8);
    EXPECT_NEAR(topLeft.y, 1080, 8);
    EXPECT_NEAR(bottomRight.x, 1920, 8);
    EXPECT_NEAR(bottomRight.y, 0, 8);
    // Equal bars on opposite sides leave the centre in place, hence the tighter tolerance.
    const Vec2 middle = window.normalizedToWorld(0.5f, 0.5f);
    EXPECT_NEAR(middle.x, 960, 4);
    EXPECT_NEAR(middle.y, 540, 4);
}

TEST_F(SdlInputTest, MouseIsTouchZeroOnlyWhileTheButtonIsDown) {
    const Vec2 size = windowSize();
    input.handle(mouse(SDL_MOUSEMOTION, 10, 10));  // hovering is no touch
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(size.x / 2), static_cast<int>(size.y / 2)));
    input.handle(mouse(SDL_MOUSEMOTION, static_cast<int>(size.x / 4), static_cast<int>(size.y / 4)));
    input.handle(mouse(SDL_MOUSEBUTTONUP, static_cast<int>(size.x / 4), static_cast<int>(size.y / 4)));
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));  // SDL's copy of a finger
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"began 0", "moved 0", "ended 0"}));
    // The release at a quarter of the width and height gives x = 1920 / 4 = 480 and, with y turned
    // up, 1080 - 1080 / 4 = 810.
    EXPECT_NEAR(last.x, 480, 8);  // a quarter across, three quarters up
    EXPECT_NEAR(last.y, 810, 8);
}

TEST_F(SdlInputTest, FingersAreTouchesOfTheirOwnAndCancelWhenTheWindowGoes) {
    input.handle(finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
    input.handle(finger(SDL_FINGERDOWN, 78, 0.75f, 0.5f));
    input.handle(finger(SDL_FINGERMOTION, 77, 0.3f, 0.5f));
    input.handle(finger(SDL_FINGERUP, 77, 0.3f, 0.5f));
    input.handle(finger(SDL_FINGERMOTION, 99, 0.3f, 0.5f));  // never went down
    frame();
    // Fingers 77 and 78 become touches 1 and 2, as 0 is the mouse's; the unknown finger 99 adds no
    // entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"began 1", "began 2", "moved 1", "ended 1"}));
    journal.clear();
    input.cancelTouches();
    frame();
    // Finger 77 was already lifted, so only 78 is left to cancel, at its last position: 0.75 *
    // 1920 = 1440.
    EXPECT_EQ(journal, (std::vector<std::string>{"cancelled 2"}));
    EXPECT_NEAR(last.x, 1440, 8);
}

TEST_F(SdlInputTest, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    input.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    input.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    input.handle(key(SDL_KEYDOWN, SDLK_AC_BACK));
    input.handle(key(SDL_KEYUP, SDLK_AC_BACK));
    input.handle(key(SDL_KEYUP, SDLK_SPACE));
    frame();
    // Escape and the Android key both arrive as key code 6, while releasing space adds nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"released 6", "released 6"}));
}

}  // namespace

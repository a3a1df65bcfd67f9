/*
 * Sends touches, the back key and taps on menu items through the headless backend, runs frames,
 * and compares what answered, and in what order, with an expected journal. The layers and menu
 * callbacks under test append to one shared list of strings, so a listener that should stay silent
 * shows up as an extra entry. The first tests cover delivery order, claiming, swallowing, scene
 * changes and removal during a touch. The menu tests build on the same journalling layer, placed
 * under a menu to catch the touches the menu lets through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/TransitionFade.h"
#include "engine/MenuItemSprite.h"
#include "engine/input/Event.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

using namespace eng;

namespace {

// A layer that journals its touches and keys under a name, claiming and swallowing as told.
class JournalLayer final : public Layer {
public:
    // The journal is borrowed: the layer keeps the bare pointer and writes through it on touches
    // and keys, so it must outlive the last input the layer gets. Touches are switched on here,
    // but keys are not; a test that wants them calls setKeyboardEnabled itself.
    static JournalLayer* create(const std::string& name, std::vector<std::string>* journal, bool claim, bool swallow) {
        auto* l = createAutoreleased<JournalLayer>();
        l->setName(name);
        l->journal_ = journal;
        l->claim_ = claim;
        l->setSwallowsTouches(swallow);
        l->setTouchEnabled(true);
        return l;
    }
    // The entry is written before the hook runs, so it comes ahead of whatever the hook causes.
    // claim_ is read after the hook, so the layer must still be alive then, even if the hook took
    // it off its parent.
    bool onTouchBegan(Touch* t, Event*) override {
        note("began", t);
        if (onBegan) onBegan();
        return claim_;
    }
    void onTouchMoved(Touch* t, Event*) override { note("moved", t); }
    void onTouchEnded(Touch* t, Event*) override { note("ended", t); }
    void onTouchCancelled(Touch* t, Event*) override { note("cancelled", t); }
    // The key is written as its enumerator's number; the back key appears as 6 in the expected
    // journals, so renumbering KeyCode changes those texts.
    void onKeyReleased(KeyCode key, Event*) override {
        journal_->push_back(getName() + " key " + std::to_string(static_cast<int>(key)));
    }
    std::function<void()> onBegan;
    // Overwritten by each touch call, so after a whole touch they hold the values of its end, not
    // of its move.
    Vec2 lastDelta, lastStart, lastPrevious;

private:
    void note(const char* what, Touch* t) {
        journal_->push_back(getName() + " " + what);
        lastDelta = t->getDelta();
        lastStart = t->getStartLocation();
        lastPrevious = t->getPreviousLocation();
    }
    std::vector<std::string>* journal_ = nullptr;
    bool claim_ = false;
};

using InputTest = EngineFixture;
using Journal = std::vector<std::string>;

TEST_F(InputTest, FrontMostFirstAndOnlyClaimedTouchesGetTheRest) {
    Journal j;
    auto* back = JournalLayer::create("back", &j, true, false);
    auto* front = JournalLayer::create("front", &j, false, false);
    scene->addChild(back, 0);
    scene->addChild(front, 1);
    backend.touchDown(Vec2(10, 10));
    backend.touchMove(Vec2(15, 12));
    backend.touchUp(Vec2(15, 12));
    frames(1);
    // front has the higher z and is asked first, but it answers false and so is left out of the
    // move and the end.
    EXPECT_EQ(j, (Journal{"front began", "back began", "back moved", "back ended"}));
    EXPECT_EQ(back->lastStart, Vec2(10, 10));
    EXPECT_EQ(back->lastPrevious, Vec2(15, 12));  // the up came at the point of the last move
}

TEST_F(InputTest, TouchCarriesStartPreviousAndDelta) {
    Journal j;
    auto* layer = JournalLayer::create("l", &j, true, false);
    scene->addChild(layer);
    backend.touchDown(Vec2(100, 200));
    // No lift follows, so the layer's fields still hold the move: 110 - 100 = 10 and 190 - 200 =
    // -10.
    backend.touchMove(Vec2(110, 190));
    frames(1);
    EXPECT_EQ(layer->lastDelta, Vec2(10, -10));
    EXPECT_EQ(layer->lastPrevious, Vec2(100, 200));
    EXPECT_EQ(layer->lastStart, Vec2(100, 200));
}

TEST_F(InputTest, SwallowingKeepsClaimedTouchesFromWhatLiesBeneath) {
    Journal j;
    // This layer would claim the touch as well, so its absence from the journal is due to the
    // popup swallowing it.
    scene->addChild(JournalLayer::create("beneath", &j, true, false), 0);
    scene->addChild(JournalLayer::create("popup", &j, true, true), 5);
    backend.tap(Vec2(1, 1));
    frames(1);
    EXPECT_EQ(j, (Journal{"popup began", "popup ended"}));
}

TEST_F(InputTest, FixedPriorityListenersGoAroundTheSceneGraph) {
    Journal j;
    scene->addChild(JournalLayer::create("graph", &j, false, false));
    // The name is captured by value because the callback runs long after this call has returned.
    // Answering false lets the touch go on to the next listener, so one tap shows the whole order.
    auto fixedListener = [&j](const std::string& name) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [&j, name](Touch*, Event*) {
            j.push_back(name);
            return false;
        };
        return l;
    };
    EventDispatcher* d = director()->getEventDispatcher();
    // Added out of order, so the journal shows sorting by priority: -20, then -1, then the scene
    // graph, then 10.
    d->addEventListenerWithFixedPriority(fixedListener("after"), 10);
    d->addEventListenerWithFixedPriority(fixedListener("first"), -20);
    d->addEventListenerWithFixedPriority(fixedListener("second"), -1);
    d->addEventListenerWithFixedPriority(fixedListener("never"), 0);  // refused
    backend.tap(Vec2(1, 1));
    frames(1);
    EXPECT_EQ(j, (Journal{"first", "second", "graph began", "after"}));
}

// The delivery order is kept between touches: each change to the screen, its layers'
// z, its listeners, the fixed listeners or the running scene shows in the next touch.
TEST_F(InputTest, EachTouchFollowsTheScreenAsItChanges) {
    Journal j;
    // Clears the journal, then gives the press and the lift a frame each. No layer here claims, so
    // a tap leaves just the began entries, in delivery order.
    auto tapOrder = [&] {
        j.clear();
        backend.touchDown(Vec2(1, 1));
        frames(1);
        backend.touchUp(Vec2(1, 1));
        frames(1);
        return j;
    };
    auto* a = JournalLayer::create("a", &j, false, false);
    auto* b = JournalLayer::create("b", &j, false, false);
    scene->addChild(a, 0);
    scene->addChild(b, 1);
    EXPECT_EQ(tapOrder(), (Journal{"b began", "a began"}));
    // Nothing changed since the last tap, so this one checks that a repeated order stays the same.
    EXPECT_EQ(tapOrder(), (Journal{"b began", "a began"}));
    a->setLocalZOrder(2);
    EXPECT_EQ(tapOrder(), (Journal{"a began", "b began"}));

    auto* fixed = EventListenerTouchOneByOne::create();
    fixed->onTouchBegan = [&j](Touch*, Event*) {
        j.push_back("fixed");
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(fixed, -1);
    EXPECT_EQ(tapOrder(), (Journal{"fixed", "a began", "b began"}));
    auto* inner = JournalLayer::create("inner", &j, false, false);
    // A child answers ahead of its parent, yet stays within the parent's place in the order: inner
    // comes before b but after a, whose z is 2 against b's 1.
    b->addChild(inner);
    EXPECT_EQ(tapOrder(), (Journal{"fixed", "a began", "inner began", "b began"}));
    a->setTouchEnabled(false);
    director()->getEventDispatcher()->removeEventListener(fixed);
    EXPECT_EQ(tapOrder(), (Journal{"inner began", "b began"}));
    inner->removeFromParent();
    EXPECT_EQ(tapOrder(), (Journal{"b began"}));

    // A listener that comes during a touch answers from the next one on.
    bool lateAdded = false;
    // The hook runs again on the second tap, so the flag keeps it from adding another layer and
    // from using a after it has left the scene.
    b->onBegan = [&] {
        if (lateAdded) return;
        lateAdded = true;
        a->removeFromParent();
        scene->addChild(JournalLayer::create("late", &j, false, false), 3);
    };
    EXPECT_EQ(tapOrder(), (Journal{"b began"}));
    EXPECT_EQ(tapOrder(), (Journal{"late began", "b began"}));

    Scene* next = Scene::create();
    next->addChild(JournalLayer::create("next", &j, false, false));
    director()->replaceScene(next);
    // Gives the scene change a frame to happen before the next tap.
    frames(1);
    EXPECT_EQ(tapOrder(), (Journal{"next began"}));
}

TEST_F(InputTest, TouchesAndTheBackKeyStillArriveWhileTheSchedulerIsPaused) {
    Journal j;
    auto* layer = JournalLayer::create("l", &j, true, false);
    layer->setKeyboardEnabled(true);
    scene->addChild(layer);
    director()->pause();
    backend.tap(Vec2(1, 1));
    backend.pressBack();
    frames(1);
    // Checks that the input did not itself resume the director.
    EXPECT_TRUE(director()->isPaused());
    EXPECT_EQ(j, (Journal{"l began", "l ended", "l key 6"}));
}

TEST_F(InputTest, ScreenComingBackAfterAPopAnswersEachTouchOnce) {
    Journal j;
    scene->addChild(JournalLayer::create("menu", &j, true, false));
    director()->pushScene(Scene::create());
    frames(1);
    backend.tap(Vec2(1, 1));
    frames(1);
    EXPECT_TRUE(j.empty());  // the screen beneath is off stage
    director()->popScene();
    frames(1);
    // The menu layer has left the stage and entered it again; a listener registered twice would
    // journal the tap twice.
    backend.tap(Vec2(1, 1));
    frames(1);
    EXPECT_EQ(j, (Journal{"menu began", "menu ended"}));
}

TEST_F(InputTest, NodeMayRemoveItselfOrASiblingInsideItsTouchHandler) {
    ProbeNode::alive = 0;
    Journal j;
    auto* front = JournalLayer::create("front", &j, false, false);
    auto* middle = JournalLayer::create("middle", &j, false, false);
    auto* back = JournalLayer::create("back", &j, true, false);
    // Stands for the lifetime of front, its parent: the count falls to 0 when front is really
    // destroyed, not merely detached.
    auto* probe = ProbeNode::create();
    front->addChild(probe);
    scene->addChild(back, 0);
    scene->addChild(middle, 1);
    scene->addChild(front, 2);
    // middle goes before its turn in the same touch, so it must not appear in the journal, while
    // back still gets the touch.
    front->onBegan = [front, middle] {
        middle->removeFromParent();
        front->removeFromParent();
    };
    frames(1);  // the pool lets go, so only the parents hold them
    backend.tap(Vec2(1, 1));
    frames(1);
    EXPECT_EQ(j, (Journal{"front began", "back began", "back ended"}));
    EXPECT_EQ(ProbeNode::alive, 0);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(InputTest, BackKeyReachesLayersWithKeyboardEnabled) {
    Journal j;
    auto* on = JournalLayer::create("on", &j, false, false);
    auto* off = JournalLayer::create("off", &j, false, false);
    on->setKeyboardEnabled(true);
    scene->addChild(on);
    scene->addChild(off);
    backend.pressBack();
    frames(1);
    EXPECT_EQ(j, (Journal{"on key 6"}));
    on->setKeyboardEnabled(false);
    off->setKeyboardEnabled(true);
    backend.pressBack();
    frames(1);
    // The journal is not cleared between the presses, so the first entry is still there.
    EXPECT_EQ(j, (Journal{"on key 6", "off key 6"}));
}

TEST_F(InputTest, NewInputIsDroppedDuringATransition) {
    Journal j;
    auto* next = Scene::create();
    auto* layer = JournalLayer::create("next", &j, true, false);
    layer->setKeyboardEnabled(true);
    next->addChild(layer);
    director()->replaceScene(TransitionFade::create(0.5f, next, Color3B::BLACK));
    // The fade lasts 0.5 s, or 30 frames of 1/60 s. The input comes after 2 of them, well inside
    // it, and the 40 frames that follow carry it past the end.
    frames(2);
    backend.tap(Vec2(1, 1));
    backend.pressBack();
    frames(40);
    EXPECT_TRUE(j.empty());
    backend.tap(Vec2(1, 1));
    frames(1);
    EXPECT_EQ(j, (Journal{"next began", "next ended"}));
}

// --- menus -----------------------------------------------------------------------------

Node* box(float w, float h) {
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

// The layer under the menu claims what reaches it, so a touch the menu passes on leaves "beneath"
// entries and one it takes leaves none. The nodes are held by the scene graph; the pointers here
// own nothing.
class MenuTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        beneath = JournalLayer::create("beneath", &journal, true, false);
        scene->addChild(beneath);
        // The callback compares the sender with the member when it runs, by which time item has
        // been assigned.
        item = MenuItemSprite::create(box(100, 40), box(100, 40), [this](Ref* sender) {
            journal.push_back(sender == item ? "item" : "other");
        });
        item->setPosition(200, 100);  // covers 150..250 x 80..120
        menu = Menu::create(item, nullptr);
        // A menu starts at the screen centre, so it is moved to the origin to make the item's
        // position count from the scene's corner.
        menu->setPosition(Vec2::ZERO);
        beneath->addChild(menu);
    }
    Journal journal;
    JournalLayer* beneath = nullptr;
    MenuItemSprite* item = nullptr;
    Menu* menu = nullptr;
};

TEST_F(MenuTest, TapOnAnItemCallsBackWithTheSenderAheadOfTheLayerBeneath) {
    backend.touchDown(Vec2(160, 90));
    // The press gets its own frame so that the selected look can be seen before the lift restores
    // the normal one.
    frames(1);
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    backend.touchUp(Vec2(160, 90));
    frames(1);
    EXPECT_EQ(journal, (Journal{"item"}));
    EXPECT_TRUE(item->getNormalImage()->isVisible());

    journal.clear();
    backend.tap(Vec2(10, 10));  // misses the item: the layer beneath gets it
    frames(1);
    EXPECT_EQ(journal, (Journal{"beneath began", "beneath ended"}));
}

TEST_F(MenuTest, LiftingOffTheItemOrADisabledItemDoesNothing) {
    backend.touchDown(Vec2(200, 100));
    backend.touchMove(Vec2(600, 600));
    backend.touchUp(Vec2(600, 600));
    frames(1);
    // The menu took the touch when it began on the item, so the layer beneath sees nothing
    // although the finger lifts elsewhere.
    EXPECT_TRUE(journal.empty());
    item->setEnabled(false);
    backend.tap(Vec2(200, 100));
    frames(1);
    EXPECT_EQ(journal, (Journal{"beneath began", "beneath ended"}));
    // Enabled again, so that the hidden menu alone explains why the next tap falls through.
    item->setEnabled(true);
    menu->setVisible(false);
    journal.clear();
    backend.tap(Vec2(200, 100));
    frames(1);
    EXPECT_EQ(journal, (Journal{"beneath began", "beneath ended"}));
}

TEST_F(MenuTest, DefaultMenuSitsAtTheScreenCentreAndItemsMayCloseTheirMenu) {
    auto* centred = MenuItem::create([this](Ref*) {
        journal.push_back("close");
        menu->removeFromParent();
    });
    centred->setContentSize(Size(20, 20));
    auto* second = Menu::create(centred, nullptr);
    scene->addChild(second);
    backend.tap(Vec2(960, 540));  // item at (0, 0) of a default menu is the screen centre
    frames(1);
    EXPECT_EQ(journal, (Journal{"close"}));
    EXPECT_EQ(beneath->getChildrenCount(), 0u);
}

}  // namespace

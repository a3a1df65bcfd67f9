/*
 * Checks the skeleton node against the fixture's known bones, slots and animations. A typical test
 * loads the hero, sets or queues animations, moves time with update, and compares bone positions,
 * slot state or collected quads with values worked out by hand. Time adds up across the update
 * calls of a test, so the order and size of the steps matter to the expected numbers. Journal
 * turns the listener calls into text lines to check their order, and a few tests put the node on
 * the scene to see what is drawn or how it behaves during frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletonFixture.h"
#include "engine/Actions.h"
#include "engine/LogCapture.h"
#include "engine/Texture2D.h"

using namespace eng;

namespace {

// Leaves room for rounding in summed times and turned positions, which rarely come out exact in
// float.
constexpr float kEps = 1e-3f;

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
}

using SkeletonNodeTest = SkeletonFixture;

// At scale 2 the arm's resting place (20, 60) becomes (40, 120) and the stated size 100 x 150
// becomes 200 x 300, while the node's own scale stays 1. An animation lasts until its latest key,
// which for attack is at 0.5.
TEST_F(SkeletonNodeTest, ReadsBonesSlotsSkinsAndScalesTheDataNotTheNode) {
    SkeletonNode* s = hero(2.0f);
    ASSERT_FALSE(s->isStandIn());
    EXPECT_EQ(s->getSlotNames(), (std::vector<std::string>{"body", "arm", "eye"}));
    EXPECT_EQ(s->getContentSize(), Size(200, 300));
    EXPECT_EQ(s->getScale(), 1.0f);
    expectNear(s->getBonePosition("arm"), Vec2(40, 120));
    expectNear(s->getSlotBonePosition("eye"), Vec2(0, 180));
    EXPECT_EQ(s->getAttachment("arm"), "arm");
    const Color4F eye = s->getSlotColor("eye");
    EXPECT_FLOAT_EQ(eye.r, 1.0f);
    EXPECT_NEAR(eye.a, 128 / 255.0f, kEps);
    EXPECT_TRUE(s->hasAnimation("attack"));
    EXPECT_FALSE(s->hasAnimation("fly"));
    EXPECT_FLOAT_EQ(s->setAnimation(0, "attack", false)->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(s->setAnimation(0, "wait", false)->getDuration(), 1.0f);

    // Pictures scale with the data: the body is 40 x 60 at scale 1.
    const std::vector<SkeletonNode::Quad> quads = s->collectQuads();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].quad.dest.size, Size(80, 120));
    // The source stays 40 x 60 because it counts pixels in the packed picture; only the drawn size
    // follows the data scale.
    EXPECT_EQ(quads[0].quad.source, Rect(0, 0, 40, 60));
    EXPECT_EQ(quads[0].quad.texture->getName(), "Spn/fixture.png");
}

TEST_F(SkeletonNodeTest, TimelinesPoseBonesAtGivenTimes) {
    SkeletonNode* s = hero();
    s->setAnimation(0, "wait", false);
    s->update(0.5f);  // body turned 45 degrees counter-clockwise
    const float r = std::sqrt(0.5f);
    // The arm's offset (20, 10) from the body is turned by 45 degrees, which gives about (7.07,
    // 71.21). At 90 degrees the offset becomes (-10, 20), hence (-10, 70) below.
    expectNear(s->getBonePosition("arm"), Vec2(20 * r - 10 * r, 50 + 20 * r + 10 * r));
    s->update(2.0f);  // held on the last key
    expectNear(s->getBonePosition("arm"), Vec2(-10, 70));

    s->setAnimation(0, "walk", true);
    struct Case {
        float advance;
        float bodyX;
    };
    // Linear up to the stepped key, then held until the next one; looping wraps.
    for (const Case& c : {Case{0.25f, 5}, Case{0.5f, 10}, Case{0.2f, 10}, Case{0.3f, 5}}) {
        // The advances add up to 0.25, 0.75, 0.95 and 1.25. The first is half way to the key at
        // 0.5, so x is 5; the next two lie in the held stretch at 10; the last wraps to 0.25 and
        // gives 5 again.
        s->update(c.advance);
        EXPECT_NEAR(s->getBonePosition("body").x, c.bodyX, kEps) << "after " << c.advance;
    }

    s->setAnimation(0, "attack", false);
    s->update(0.25f);
    // Half way from white to transparent black. The slot's setup green is 0, so 0.5 also shows
    // that the key replaces the setup colour and does not multiply it.
    EXPECT_NEAR(s->getSlotColor("eye").g, 0.5f, kEps);
    EXPECT_EQ(s->getAttachment("arm"), "arm-b");
    s->update(0.25f);
    EXPECT_EQ(s->getSlotColor("eye"), Color4F(0, 0, 0, 0));
    const AffineTransform armScale = s->collectQuads()[1].transform;  // "arm-b" is packed upright
    EXPECT_NEAR(armScale.a, 2.0f, kEps);
    EXPECT_NEAR(armScale.d, 3.0f, kEps);

    s->setToSetupPose();
    EXPECT_EQ(s->getAttachment("arm"), "arm");
    EXPECT_NEAR(s->getSlotColor("eye").a, 128 / 255.0f, kEps);
    expectNear(s->getBonePosition("arm"), Vec2(20, 60));
}

// The entry starts at -0.5 on its track. 0.2 s at double speed brings it to -0.1, where the setup
// pose still holds, and 0.5 s more brings it to 0.9.
TEST_F(SkeletonNodeTest, TimeScaleAndDelayedStartOnAnEmptyTrack) {
    SkeletonNode* s = hero();
    s->setTimeScale(2.0f);
    TrackEntry* e = s->addAnimation(0, "wait", false, 0.5f);
    s->update(0.2f);  // 0.4 s of track time: still waiting
    EXPECT_LT(e->getTrackTime(), 0.0f);
    expectNear(s->getBonePosition("arm"), Vec2(20, 60));
    s->update(0.5f);  // 1 s more of track time: 0.9 s into the animation
    EXPECT_NEAR(e->getAnimationTime(), 0.9f, kEps);
    EXPECT_FLOAT_EQ(s->getTimeScale(), 2.0f);
}

// Records the listener calls of a node and its entries as "kind:animation" lines.
struct Journal {
    std::vector<std::string> lines;
    // The listeners keep a pointer to this journal, so it must neither move nor go away while the
    // node can still call them.
    void watch(SkeletonNode* s) {
        s->setStartListener([this](TrackEntry& e) { lines.push_back("start:" + e.getAnimationName()); });
        s->setCompleteListener([this](TrackEntry& e) { lines.push_back("complete:" + e.getAnimationName()); });
        s->setEndListener([this](TrackEntry& e) { lines.push_back("end:" + e.getAnimationName()); });
        s->setEventListener([this](TrackEntry& e, const SkeletonEvent& ev) {
            lines.push_back("event:" + e.getAnimationName() + ":" + ev.name + ":" + std::to_string(ev.intValue) + ":" +
                            ev.stringValue);
        });
    }
};

// The event sits at 0.25, so the first step of 0.3 passes it but not the end at 0.5. The integer
// and the string in its line come from the event's definition, as the key in attack gives just the
// name.
TEST_F(SkeletonNodeTest, QueueCompletionEventsAndEndsFireInOrder) {
    SkeletonNode* s = hero();
    Journal journal;
    journal.watch(s);
    int ownCompletions = 0;
    s->setAnimation(0, "attack", false)->setCompleteListener([&](TrackEntry&) { ++ownCompletions; });
    s->addAnimation(0, "wait", true);
    s->update(0.3f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"start:attack", "event:attack:hit:3:slash"}));
    journal.lines.clear();
    s->update(0.3f);  // attack ends at 0.5; wait takes over with 0.1 s played
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"complete:attack", "end:attack", "start:wait"}));
    EXPECT_EQ(ownCompletions, 1);
    EXPECT_EQ(s->getAnimationName(0), "wait");
    EXPECT_NEAR(s->getCurrent(0)->getTrackTime(), 0.1f, kEps);
    journal.lines.clear();
    // The track goes from 0.1 to 2.1 and passes the loop ends at 1 and 2, hence two completions.
    s->update(2.0f);  // a looping animation completes once per loop
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"complete:wait", "complete:wait"}));

    // Queued behind an animation that ended long ago, the next one starts from its beginning.
    s->setAnimation(0, "attack", false);
    s->update(3.0f);
    // Attack ended at 0.5 and has been played for 3 s. The new entry must not inherit that
    // surplus: after one step of 0.1 it stands at 0.1, not at 2.6.
    TrackEntry* late = s->addAnimation(0, "walk", false);
    s->update(0.1f);
    EXPECT_EQ(s->getCurrent(0), late);
    EXPECT_NEAR(late->getTrackTime(), 0.1f, kEps);

    // Looping events fire on every pass; clearing ends the track but keeps the pose.
    s->setAnimation(0, "attack", true);
    // A step of zero length lets the entry start, so that its start line is cleared away. The next
    // second covers two loops of 0.5, with events at 0.25 and 0.75.
    s->update(0.0f);
    journal.lines.clear();
    s->update(1.0f);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "event:attack:hit:3:slash"), 2);
    // The pose is recorded before the track is cleared, to compare with the pose after a further
    // update.
    const Vec2 posed = s->getBonePosition("arm");
    journal.lines.clear();
    s->clearTrack(0);
    s->update(0.1f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"end:attack"}));
    EXPECT_EQ(s->getCurrent(0), nullptr);
    expectNear(s->getBonePosition("arm"), posed);
}

// Five entries are made: wait, attack and walk on track 0, blink on track 1, then the second
// attack. No time passes before they are dropped, so the journal holds an end for each and no
// start.
TEST_F(SkeletonNodeTest, EveryEntryEndsOnceWhateverReplacesIt) {
    SkeletonNode* s = hero();
    Journal journal;
    journal.watch(s);
    s->setAnimation(0, "wait", true);
    s->addAnimation(0, "attack", false);
    s->addAnimation(0, "walk", false);
    s->setAnimation(1, "blink", false);
    s->setAnimation(0, "attack", false);  // drops the playing and the queued entries
    s->clearTracks();
    s->update(0.1f);
    // The order of the ends is not part of this check, so the lines are sorted first.
    std::sort(journal.lines.begin(), journal.lines.end());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"end:attack", "end:attack", "end:blink", "end:wait", "end:walk"}));
    EXPECT_EQ(s->setAnimation(0, "fly", true), nullptr);   // unknown: refused
    EXPECT_EQ(s->setAnimation(-1, "wait", true), nullptr);  // no such track
    // Tracks run from 0 to kMaxTracks - 1, so kMaxTracks itself is the first number refused at the
    // top.
    EXPECT_EQ(s->setAnimation(AnimationTracks::kMaxTracks, "wait", true), nullptr);
}

// A mix is set for one direction: walk to wait takes 0.4 s, wait to walk stays at 0. The outgoing
// walk keeps running during the mix, from 0.25 to 0.45, where its x is 9; at half weight against
// wait's 0 that leaves 4.5.
TEST_F(SkeletonNodeTest, MixBlendsTheOutgoingAnimationIntoTheNext) {
    SkeletonNode* s = hero();
    s->setMix("walk", "wait", 0.4f);
    EXPECT_FLOAT_EQ(s->getMix("walk", "wait"), 0.4f);
    EXPECT_FLOAT_EQ(s->getMix("wait", "walk"), 0.0f);
    s->setAnimation(0, "walk", true);
    s->update(0.25f);  // body x = 5
    s->setAnimation(0, "wait", true);
    s->update(0.2f);  // half way: walk (x 9) weighed half against wait (x 0)
    EXPECT_NEAR(s->getBonePosition("body").x, 4.5f, kEps);
    s->update(0.2f);  // mix over: only wait poses
    EXPECT_NEAR(s->getBonePosition("body").x, 0.0f, kEps);

    // The default applies to pairs without a mix of their own; the one set for walk to wait stays.
    s->setDefaultMix(0.2f);
    EXPECT_FLOAT_EQ(s->getMix("attack", "blink"), 0.2f);
    EXPECT_FLOAT_EQ(s->getMix("walk", "wait"), 0.4f);
}

TEST_F(SkeletonNodeTest, SlotColoursAndAttachmentsIgnoreWhatIsMissing) {
    SkeletonNode* s = hero();
    s->setSlotColor("body", Color4F(0.2f, 0.4f, 0.6f, 1.0f));
    s->setSlotColor("tail", Color4F::BLACK);
    EXPECT_EQ(s->getSlotColor("body"), Color4F(0.2f, 0.4f, 0.6f, 1.0f));
    // An unknown slot reads as white, an empty attachment name or the origin, so callers get a
    // usable value without asking hasSlot first.
    EXPECT_EQ(s->getSlotColor("tail"), Color4F::WHITE);
    EXPECT_FALSE(s->hasSlot("tail"));

    s->setAttachment("eye", "eye-dead");
    EXPECT_EQ(s->getAttachment("eye"), "eye-dead");
    s->setAttachment("eye", "eye-happy");  // not in any skin: the slot keeps its picture
    s->setAttachment("tail", "eye");
    EXPECT_EQ(s->getAttachment("eye"), "eye-dead");
    EXPECT_EQ(s->getAttachment("tail"), "");
    // An empty name takes the picture away, unlike an unknown one, and a slot without a picture
    // gives no quad.
    s->setAttachment("arm", "");
    EXPECT_EQ(s->getAttachment("arm"), "");
    EXPECT_EQ(s->collectQuads().size(), 2u);
    expectNear(s->getSlotBonePosition("tail"), Vec2::ZERO);
    expectNear(s->getBonePosition("tail"), Vec2::ZERO);

    // The node's colour and opacity tint every slot (the opacity darkens the colour too by default).
    s->setColor(Color3B(255, 0, 128));
    s->setOpacity(128);
    const SkeletonNode::Quad body = s->collectQuads()[0];
    // Red is 0.2 x 255 x 128/255 = 25.6, rounded to 26. Blue is 0.6 x 128 x 128/255 = 38.6,
    // rounded to 39. Green is 0 from the node's tint, and alpha is the opacity itself.
    EXPECT_EQ(body.quad.color, Color4B(26, 0, 39, 128));
    EXPECT_EQ(body.quad.blend, BlendFunc::NORMAL);
}

TEST_F(SkeletonNodeTest, OpacityScalesTheDrawnColourOnlyWhenItModifiesColour) {
    struct Case {
        bool modifies;
        Color4B body;     // slot colour 0.2, 0.4, 0.6 under the node's tint
        Color4B standIn;  // the node's tint alone
    };
    const Case cases[] = {
        {true, Color4B(26, 0, 39, 128), Color4B(128, 0, 64, 128)},
        {false, Color4B(51, 0, 77, 128), Color4B(255, 0, 128, 128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modifies);
        scene->removeAllChildren();
        SkeletonNode* s = hero();
        SkeletonNode* standIn = SkeletonNode::create("Spn/missing.json", "Spn/missing.atlas");
        for (SkeletonNode* n : {s, standIn}) {
            n->setColor(Color3B(255, 0, 128));
            n->setOpacity(128);
            n->setOpacityModifiesColor(c.modifies);
            scene->addChild(n);
        }
        s->setSlotColor("body", Color4F(0.2f, 0.4f, 0.6f, 1.0f));
        frames(1);
        const auto quads = backend.renderer().lastFrameOf("quad");
        ASSERT_EQ(quads.size(), 3u);
        EXPECT_EQ(quads[0].color, c.body);
        const auto figures = backend.renderer().lastFrameOf("skeletonStandIn");
        ASSERT_EQ(figures.size(), 1u);
        EXPECT_EQ(figures[0].color, c.standIn);
    }
}

// The eye's 8 x 8 picture is centred on its bone, so its corner is at (-4, -4). The stripped
// borders of 1 and 2 move the kept part to (-3, -2).
TEST_F(SkeletonNodeTest, PackedPicturesKeepTheirPlace) {
    SkeletonNode* s = hero();
    const std::vector<SkeletonNode::Quad> quads = s->collectQuads();
    ASSERT_EQ(quads.size(), 3u);
    // The arm is packed turned; it is drawn upright, 30 x 10, beside its bone.
    EXPECT_EQ(quads[1].quad.source, Rect(40, 0, 30, 10));
    EXPECT_TRUE(quads[1].quad.sourceRotated);
    EXPECT_FALSE(quads[0].quad.sourceRotated);
    EXPECT_EQ(quads[1].quad.blend, BlendFunc::ADDITIVE);
    const Rect armOnScreen = quads[1].transform.apply(quads[1].quad.dest);
    EXPECT_NEAR(armOnScreen.size.width, 30, kEps);
    EXPECT_NEAR(armOnScreen.size.height, 10, kEps);
    // The arm picture sits 15 along its bone, so its centre is (20 + 15, 60).
    expectNear(Vec2(armOnScreen.getMidX(), armOnScreen.getMidY()), Vec2(35, 60));
    // The eye lost its borders in packing: 6 x 4 kept, 1 and 2 in from the bottom-left.
    EXPECT_EQ(quads[2].quad.dest, Rect(-3, -2, 6, 4));
}

// The mirror is applied after posing: the turned arm, at (-10, 70) without it, lands at (10, 70).
// The node's position (100, 10) is then added, giving (110, 80).
TEST_F(SkeletonNodeTest, MirrorFlipsBonesAboutTheOrigin) {
    SkeletonNode* s = hero();
    s->setFlipX(true);
    EXPECT_TRUE(s->isFlipX());
    expectNear(s->getBonePosition("arm"), Vec2(-20, 60));
    s->setAnimation(0, "wait", false);
    s->update(1.0f);  // the turn mirrors too
    expectNear(s->getBonePosition("arm"), Vec2(10, 70));
    s->setPosition(100, 10);
    scene->addChild(s);
    expectNear(s->getBoneWorldPosition("arm"), Vec2(110, 80));
}

// The listener runs inside the node's own update and takes the node off the scene, so the node has
// to stay valid until that update returns. The test does not touch the node after the frames, as
// it may be gone by then.
TEST_F(SkeletonNodeTest, RunsOnStageAndSurvivesAListenerThatRemovesIt) {
    SkeletonNode* s = hero();
    scene->addChild(s);
    bool completed = false;
    s->setAnimation(0, "attack", false)->setCompleteListener([&](TrackEntry&) {
        completed = true;
        s->removeFromParent();
    });
    frames(40);
    EXPECT_TRUE(completed);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Skins come as a list here, not as an object keyed by name. The mesh's vertices span x from -10
// to 30 and y from 0 to 20, so it is drawn as one 40 x 20 rectangle, whatever its triangles.
TEST_F(SkeletonNodeTest, ReadsListSkinsAndMeshesAsTheirBounds) {
    write("Spn/mesh.atlas", "\nmesh.png\nsize: 64,64\ncape\n  bounds: 0, 0, 20, 20\n");
    write("Spn/mesh.json", R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "cape", "bone": "root", "attachment": "cape"}],
      "skins": [{"name": "default", "attachments": {"cape": {"cape": {"type": "mesh",
        "uvs": [0, 0, 1, 0, 1, 1], "vertices": [-10, 0, 30, 0, 30, 20], "triangles": [0, 1, 2]}}}}]
    })");
    SkeletonNode* s = SkeletonNode::create("Spn/mesh.json", "Spn/mesh.atlas");
    ASSERT_FALSE(s->isStandIn());
    const std::vector<SkeletonNode::Quad> quads = s->collectQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].transform.apply(quads[0].quad.dest), Rect(-10, 0, 40, 20));
    EXPECT_EQ(s->getContentSize(), Size(40, 20));  // no stated size: the pose's bounds
}

TEST_F(SkeletonNodeTest, UnreadableFilesGiveAStandInWithALogLine) {
    LogCapture log;
    write("Spn/broken.json", "{\"bones\": [{\"name\": \"a\", \"parent\": \"b\"}]}");
    write("Spn/broken.atlas", kAtlas);
    write("Spn/text.json", "not json at all");
    struct Case {
        std::string json;
        std::string fragment;
    };
    for (const Case& c : {Case{"Spn/broken.json", "comes before its parent"}, Case{"Spn/text.json", "not a JSON object"}}) {
        SkeletonNode* s = SkeletonNode::create(c.json, "Spn/broken.atlas");
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isStandIn());
        EXPECT_TRUE(log.contains(c.fragment)) << c.json;
    }
}

}  // namespace

/*
 * Shows versus record panels on a live layer and checks their motion, rows and face unit. A call
 * to show_VSRecord_Sub makes one panel node, and the screen records the text windows and the unit
 * hung under it. Side panels slide in, hold and leave by themselves, while the centre panel stays.
 * Records pile up in the screen until a test resets it, so window indexes depend on earlier calls.
 */
#include "tests/state/effects/EffectsFixture.h"

using VsRecordViewTest = EffectsFixture;

TEST_F(VsRecordViewTest, SidePanelSlidesInHoldsAndLeaves) {
    struct Case {
        VsDataViewType view;
        int preset;
        float startX, endX, faceX;
    };
    const Case cases[] = {
        {VsDataViewType::Left, 15, -0.2f * 1920, 0, 0.05f * 1920},
        {VsDataViewType::Right, 16, 1.2f * 1920, 1920, -0.05f * 1920},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.view));
        // Drops the windows and units recorded for the previous side, so that the counts of 6 and
        // 1 hold again.
        screen = {};
        effects->show_VSRecord_Sub(c.view, 12, 10, 4, 1);
        ASSERT_EQ(nodes(), 1u);
        eng::Node* panel = children()[0];
        EXPECT_EQ(panel->getLocalZOrder(), 1720);
        // The fade is applied to the panel, and cascading passes it on to the rows and the unit.
        EXPECT_TRUE(panel->isCascadeOpacityEnabled());
        EXPECT_EQ(panel->getPosition(), eng::Vec2(c.startX, 0));
        EXPECT_EQ(panel->getOpacity(), 0);

        ASSERT_EQ(screen.textWindows.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(screen.textWindows[i].preset, c.preset);
            // Origins are relative to the panel, so x is 0 on both sides wherever the panel
            // starts. Row 0 is at 972 and row 5 at 472.
            EXPECT_EQ(screen.textWindows[i].origin, eng::Vec2(0, 0.9f * 1080 - 100 * i));
            EXPECT_EQ(screen.textWindows[i].node->getParent(), panel);
        }
        ASSERT_EQ(screen.faceUnits.size(), 1u);
        EXPECT_EQ(screen.faceUnits[0].kind, 12);
        EXPECT_EQ(screen.faceUnits[0].view, c.view);
        eng::Node* face = screen.faceUnits[0].node;
        EXPECT_EQ(face->getParent(), panel);
        // A negative order draws the unit behind the text rows.
        EXPECT_EQ(face->getLocalZOrder(), -1);
        EXPECT_EQ(face->getPosition(), eng::Vec2(c.faceX, 0));

        seconds(0.7f);
        EXPECT_EQ(panel->getPosition(), eng::Vec2(c.endX, 0));
        EXPECT_EQ(panel->getOpacity(), 255);
        // Looks once shortly before the panel leaves and again 0.2 s later, which pins its removal
        // to that short span.
        seconds(6.0f + 1.6f);
        EXPECT_EQ(nodes(), 1u);
        seconds(0.2f);  // about 9.4 s in all
        EXPECT_EQ(nodes(), 0u);
    }
}

TEST_F(VsRecordViewTest, CentrePanelStandsWithoutAUnit) {
    effects->show_VSRecord_Sub(VsDataViewType::Centre, 12, 10, 4, 1);
    eng::Node* panel = children()[0];
    EXPECT_EQ(panel->getLocalZOrder(), 1708);
    EXPECT_EQ(panel->getOpacity(), 255);
    // Kind 12 is valid, so it is the centre view that leaves the unit out.
    EXPECT_TRUE(screen.faceUnits.empty());
    EXPECT_EQ(screen.textWindows[2].origin, eng::Vec2(290, 540 + 240 - 200));
    EXPECT_EQ(screen.textWindows[0].preset, 15);
    seconds(20.0f);
    EXPECT_EQ(nodes(), 1u);  // until the screen goes
}

// The rival's counts and face kind arrive from the peer: out-of-range values are shown clamped,
// an unknown kind gives a panel without a unit.
TEST_F(VsRecordViewTest, PeerValuesAreClampedBeforeTheyShow) {
    state.languageType = 0;
    // Matches of -7 and draws of -2 become 0, but the 30 wins stay and still earn their title.
    // With no matches the rate is 0, and losses stop at 0 instead of reaching -30.
    effects->show_VSRecord_Sub(VsDataViewType::Right, 500, -7, 30, -2);
    ASSERT_EQ(screen.textWindows.size(), 6u);
    EXPECT_EQ(screen.textWindows[0].text, "  CORPORAL  ");
    EXPECT_EQ(screen.textWindows[1].text, "[y]  Winning Rate: 0%  [/]");
    EXPECT_EQ(screen.textWindows[2].text, "  0 Round  ");
    EXPECT_EQ(screen.textWindows[3].text, "[y]   30 Win[/]   ");
    EXPECT_EQ(screen.textWindows[4].text, "[g]    0 Draw[/]    ");
    EXPECT_EQ(screen.textWindows[5].text, "[r]     0 Lose[/]     ");
    EXPECT_TRUE(screen.faceUnits.empty());
    EXPECT_EQ(logLines("face kind 500"), 1u);
    seconds(9.5f);
    EXPECT_EQ(nodes(), 0u);
}

TEST_F(VsRecordViewTest, RowsInTheScreensLanguage) {
    state.languageType = 1;
    // 6 of 20 is 30 %, and 20 - 6 - 2 leaves 12 losses.
    effects->show_VSRecord_Sub(VsDataViewType::Left, 0, 20, 6, 2);
    EXPECT_EQ(screen.textWindows[0].text, "  일병  ");
    EXPECT_EQ(screen.textWindows[1].text, "[y]  승 률: 30%  [/]");
    EXPECT_EQ(screen.textWindows[5].text, "[r]     12 패[/]     ");
    state.languageType = 2;
    effects->show_VSRecord_Sub(VsDataViewType::Left, 0, 20, 6, 2);
    // The screen was not reset, so the second panel's rows follow the first six and its title is
    // at index 6.
    EXPECT_EQ(screen.textWindows[6].text, "  一兵  ");
}

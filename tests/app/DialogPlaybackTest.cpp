#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DialogPlayback.h"
#include "app/DialogPlaybackView.h"

namespace {

// Records what the schedule asks of the window.
class RecordingView final : public DialogPlaybackView {
public:
    void revealGlyph(int index, float fadeTime) override {
        revealed.push_back(index);
        lastRevealFade = fadeTime;
    }
    void concealGlyph(int index, float fadeTime) override {
        concealed.push_back(index);
        lastConcealFade = fadeTime;
    }
    void fadeOutAll(float fadeTime) override { fadeOuts.push_back(fadeTime); }
    void startTypingTimer(float interval) override {
        timerRunning = true;
        timerInterval = interval;
        ++timerStarts;
    }
    void stopTypingTimer() override { timerRunning = false; }
    void startTypingAfter(float delay, float interval) override {
        pendingTypingDelay = delay;
        pendingInterval = interval;
    }
    void emptyAfter(float delay) override { pendingEmptyDelay = delay; }
    void cancelDelayed() override {
        pendingTypingDelay = -1;
        pendingEmptyDelay = -1;
        ++cancels;
    }

    std::vector<int> revealed;
    std::vector<int> concealed;
    std::vector<float> fadeOuts;
    float lastRevealFade = -1;
    float lastConcealFade = -1;
    bool timerRunning = false;
    float timerInterval = -1;
    int timerStarts = 0;
    float pendingTypingDelay = -1;
    float pendingInterval = -1;
    float pendingEmptyDelay = -1;
    int cancels = 0;
};

// A laid-out text of n glyphs with pages starting at the given indices.
TextLayoutResult text(int glyphs, std::vector<int> pageStarts = {}) {
    TextLayoutResult r;
    for (int i = 0; i < glyphs; ++i) r.glyphs.push_back({"x", {}, {}, false});
    for (int i : pageStarts) r.glyphs[static_cast<std::size_t>(i)].startsPage = true;
    return r;
}

// Timing in exact binary fractions: a tick of 0.25 s and a fade of 0.5 s make a
// pause tail of 0.5 / 0.25 + 2 = 4 ticks.
DialPreset preset(DialType type, bool typing, bool repeat, bool fade) {
    DialPreset p;
    p.type = type;
    p.typing = typing;
    p.repeat = repeat;
    p.fade = fade;
    p.typingInterval = 0.25f;
    p.fadeTime = 0.5f;
    p.holdLength = 6;
    p.pagePauseLength = 5;
    return p;
}

class DialogPlaybackTest : public ::testing::Test {
protected:
    void ticks(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) playback.updateTxt(dt);
    }
    RecordingView view;
    DialogPlayback playback{view};
};

TEST_F(DialogPlaybackTest, TypedOnePageTextHoldsFadesAndEmpties) {
    playback.setPreset(preset(19, true, false, false));
    playback.start(text(3));
    EXPECT_TRUE(playback.isTypingActive());
    EXPECT_TRUE(view.timerRunning);
    EXPECT_FLOAT_EQ(view.timerInterval, 0.25f);

    ticks(3);
    EXPECT_EQ(view.revealed, (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(view.lastRevealFade, 0);  // no fade flag: opacity 255 at once
    EXPECT_FALSE(playback.isAllShown());
    ticks(1);
    EXPECT_TRUE(playback.isAllShown());

    ticks(6);  // the hold
    EXPECT_TRUE(view.timerRunning);
    EXPECT_TRUE(view.fadeOuts.empty());
    ticks(1);
    EXPECT_FALSE(view.timerRunning);
    EXPECT_EQ(view.fadeOuts, (std::vector<float>{0.5f}));  // fades out even without the fade flag
    EXPECT_FLOAT_EQ(view.pendingEmptyDelay, 1.0f);

    playback.runDisappear();
    EXPECT_FALSE(playback.isTypingActive());
    EXPECT_EQ(playback.glyphCount(), 0);
}

TEST_F(DialogPlaybackTest, PresetZeroKeepsItsText) {
    playback.setPreset(preset(0, true, false, false));
    playback.start(text(2));
    ticks(3 + 6 + 1);
    EXPECT_FALSE(view.timerRunning);
    EXPECT_TRUE(view.fadeOuts.empty());
    EXPECT_LT(view.pendingEmptyDelay, 0);
    EXPECT_TRUE(playback.isGlyphShown(1));
}

TEST_F(DialogPlaybackTest, TypedPagesPauseThenClear) {
    playback.setPreset(preset(3, true, false, true));
    playback.start(text(4, {2}));
    ticks(2);
    EXPECT_EQ(view.revealed, (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(view.lastRevealFade, 0.5f);

    // At the page break: 5 ticks of pause, the page hides on the 6th tick and
    // the next page is revealed on the 11th (pause length + fade / dt + 2 passed).
    ticks(5);
    EXPECT_TRUE(view.concealed.empty());
    ticks(1);
    EXPECT_EQ(view.concealed, (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(view.lastConcealFade, 0.5f);
    ticks(4);
    EXPECT_EQ(view.revealed.size(), 2u);
    ticks(1);
    EXPECT_EQ(view.revealed.size(), 3u);
    EXPECT_EQ(view.revealed.back(), 2);
}

TEST_F(DialogPlaybackTest, ZeroDtNeverDividesByZero) {
    playback.setPreset(preset(3, true, false, false));
    playback.start(text(2, {1}));
    ticks(1, 0);
    // A zero dt counts the pause by the typing interval: the same 11 ticks as with 0.25 s.
    ticks(10, 0);
    EXPECT_EQ(view.revealed.size(), 1u);
    ticks(1, 0);
    EXPECT_EQ(view.revealed, (std::vector<int>{0, 1}));

    DialPreset noInterval = preset(3, true, false, false);
    noInterval.typingInterval = 0;
    RecordingView otherView;
    DialogPlayback other(otherView);
    other.setPreset(noInterval);
    other.start(text(2, {1}));
    for (int i = 0; i < 1 + 9; ++i) other.updateTxt(0);  // a tail of 2 ticks only
    EXPECT_EQ(otherView.revealed, (std::vector<int>{0, 1}));
}

TEST_F(DialogPlaybackTest, RepeatingPagesStartAgain) {
    playback.setPreset(preset(3, true, true, false));
    playback.start(text(2, {1}));
    ticks(1 + 11);  // first page, page pause, second page
    EXPECT_EQ(view.revealed, (std::vector<int>{0, 1}));
    ticks(1);
    EXPECT_TRUE(playback.isAllShown());
    ticks(6);
    EXPECT_EQ(view.concealed.size(), 1u);  // only glyph 0 was hidden at the page break
    ticks(1);                               // hold counter equals the hold length: hide
    EXPECT_EQ(view.concealed, (std::vector<int>{0, 1}));
    ticks(4);
    ticks(1);  // beyond hold + tail: the text starts again from its first glyph
    EXPECT_EQ(view.revealed.back(), 0);
    EXPECT_FALSE(playback.isAllShown());
}

TEST_F(DialogPlaybackTest, RepeatWithoutPagesKeepsTheText) {
    playback.setPreset(preset(3, true, true, false));
    playback.start(text(2));
    ticks(50);
    EXPECT_TRUE(playback.isAllShown());
    EXPECT_TRUE(view.concealed.empty());
    EXPECT_TRUE(playback.isGlyphShown(0));
}

TEST_F(DialogPlaybackTest, ShowTextOnceStopsAtAPageAndContinuesLater) {
    playback.setPreset(preset(2, false, false, false));
    playback.start(text(5, {3}));
    EXPECT_EQ(view.revealed, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(playback.isAllShown());
    EXPECT_FLOAT_EQ(view.pendingTypingDelay, 3.0f);
    EXPECT_EQ(playback.nextGlyph(), 2);  // the last glyph shown
    EXPECT_FALSE(view.timerRunning);

    // The delayed step starts typing; the page pause follows, then page two.
    playback.showTextAni(view.pendingInterval);
    ticks(1 + 1 + 5 + 4 + 2);
    EXPECT_EQ(view.revealed, (std::vector<int>{0, 1, 2, 2, 3, 4}));
}

TEST_F(DialogPlaybackTest, ShowTextOnceReturnsWhetherAllIsShown) {
    playback.setPreset(preset(1, true, false, false));
    playback.start(text(4, {2}));
    EXPECT_FALSE(playback.showTextOnce());
    playback.showTextAni(0.25f);
    ticks(1 + 1 + 5 + 4 + 1);
    EXPECT_TRUE(playback.showTextOnce());
    EXPECT_TRUE(playback.isAllShown());
    EXPECT_EQ(playback.nextGlyph(), 4);
}

TEST_F(DialogPlaybackTest, ShowingAtOnceLeavesThePresetFlagsAlone) {
    playback.setPreset(preset(2, false, false, false));
    playback.start(text(4, {2}));  // two pages: this text goes on typing and repeating
    const int starts = view.timerStarts;

    playback.start(text(2));  // the next text of the same preset is shown at once again
    EXPECT_TRUE(playback.isAllShown());
    EXPECT_EQ(view.timerStarts, starts);
    EXPECT_FALSE(view.timerRunning);
    EXPECT_LT(view.pendingTypingDelay, 0);  // the old text's continue step was dropped
}

TEST_F(DialogPlaybackTest, NewTextDropsThePendingSteps) {
    playback.setPreset(preset(19, true, false, false));
    playback.start(text(1));
    ticks(1 + 1 + 6 + 1);
    EXPECT_GT(view.pendingEmptyDelay, 0);
    playback.start(text(1));
    EXPECT_LT(view.pendingEmptyDelay, 0);
    EXPECT_TRUE(view.timerRunning);
}

TEST_F(DialogPlaybackTest, EmptyingKeepsThePagePauseLength) {
    playback.setPreset(preset(3, true, false, false));
    playback.start(text(3, {2}));
    playback.runDisappear();
    EXPECT_EQ(playback.pagePauseLength(), 5);
    EXPECT_EQ(playback.holdLength(), 6);
    EXPECT_FALSE(playback.isAllShown());

    // The next text still pauses at its page break.
    playback.start(text(2, {1}));
    ticks(1 + 5);
    EXPECT_TRUE(view.concealed.empty());
    ticks(1);
    EXPECT_EQ(view.concealed, (std::vector<int>{0}));
}

TEST_F(DialogPlaybackTest, LeavingTheStageStopsTyping) {
    playback.setPreset(preset(3, true, false, false));
    playback.start(text(5));
    playback.onExit();
    EXPECT_FALSE(view.timerRunning);
    EXPECT_FALSE(playback.isTypingActive());
}

TEST_F(DialogPlaybackTest, EmptyTextCountsAsAllShown) {
    playback.setPreset(preset(2, false, false, false));
    playback.start(text(0));
    EXPECT_TRUE(playback.isAllShown());
    EXPECT_TRUE(playback.showTextOnce());

    playback.setPreset(preset(19, true, false, false));
    playback.start(text(0));
    ticks(1);
    EXPECT_TRUE(playback.isAllShown());
}

}  // namespace

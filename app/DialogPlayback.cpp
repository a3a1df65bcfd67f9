/*
 * Decides on each timer tick whether a glyph appears, a pause goes on or a page disappears, and
 * leaves the drawing to the view. A new text resets the counters and either starts the timer or
 * shows its first page at once; the ticks then move next_ through the glyphs. Pauses are counted
 * in ticks, not seconds, so a longer typing interval lengthens them too. setPreset has to come
 * before start, which copies the typing and repeat flags for the new text.
 */
#include "app/DialogPlayback.h"

#include "app/DialogPlaybackView.h"

// Typing and repeat wait for the next start, while the fade settings and pause lengths also affect
// a text already running.
void DialogPlayback::setPreset(const DialPreset& preset) {
    preset_ = preset.type;
    presetTyping_ = preset.typing;
    presetRepeat_ = preset.repeat;
    interval_ = preset.typingInterval;
    fade_ = preset.fade;
    fadeTime_ = preset.fadeTime;
    holdLength_ = preset.holdLength;
    pagePauseLength_ = preset.pagePauseLength;
}

void DialogPlayback::start(const TextLayoutResult& layout) {
    // A new text replaces the old one in any state: its pending steps go with it.
    view_.cancelDelayed();
    view_.stopTypingTimer();
    shown_.assign(layout.glyphs.size(), 0);
    pageStarts_.resize(layout.glyphs.size());
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) pageStarts_[i] = layout.glyphs[i].startsPage ? 1 : 0;
    typing_ = presetTyping_;
    repeat_ = presetRepeat_;
    next_ = 0;
    hold_ = 0;
    pagePause_ = 0;
    pageBreakMet_ = false;
    if (typing_) {
        allShown_ = false;
        showTextAni(interval_);
    } else {
        showTextOnce();
    }
}

// Glyph 0 never counts, even if flagged: otherwise a text would begin with a pause, and a one-page
// text would repeat as if it had several.
bool DialogPlayback::startsPage(int index) const {
    return index > 0 && index < glyphCount() && pageStarts_[static_cast<std::size_t>(index)] != 0;
}

bool DialogPlayback::showTextOnce() {
    const int first = next_;
    int i = first;
    for (; i < glyphCount(); ++i) {
        if (startsPage(i)) break;
        shown_[static_cast<std::size_t>(i)] = 1;
        view_.revealGlyph(i, 0);
    }
    // An empty text ends here too. When start made the call no timer is running, so the text stays
    // instead of being held and cleared.
    if (i >= glyphCount()) {
        allShown_ = true;
        next_ = glyphCount();
        return true;
    }
    allShown_ = false;
    typing_ = true;
    if (preset_ != 0) repeat_ = true;
    // Typing resumes at the last glyph shown (already visible), then meets the page break.
    next_ = i > first ? i - 1 : first;
    view_.startTypingAfter(kContinueDelay, interval_);
    return false;
}

void DialogPlayback::showTextAni(float interval) {
    typingActive_ = true;
    view_.startTypingTimer(interval);
}

float DialogPlayback::pauseTail(float dt) const {
    // A tick that took no time says nothing about the tick length: fall back on the interval.
    const float tick = dt > 0 ? dt : interval_;
    // A fade of 0.15 with ticks of 0.05 gives 3 + 2 = 5 ticks.
    return (tick > 0 ? fadeTime_ / tick : 0) + 2;
}

void DialogPlayback::concealShown(float fadeTime) {
    for (int i = 0; i < glyphCount(); ++i) {
        if (shown_[static_cast<std::size_t>(i)] == 0) continue;
        shown_[static_cast<std::size_t>(i)] = 0;
        view_.concealGlyph(i, fadeTime);
    }
}

void DialogPlayback::updateTxt(float dt) {
    const float glyphFade = fade_ ? fadeTime_ : 0;
    if (allShown_ && !repeat_) {
        if (hold_ < holdLength_) {
            ++hold_;
            return;
        }
        view_.stopTypingTimer();
        if (preset_ == 0) return;  // the prologue keeps its last line
        view_.fadeOutAll(fadeTime_);
        // Emptying waits for the fade to end, or the labels would vanish in the middle of it.
        view_.emptyAfter(fadeTime_ + kEmptyDelay);
        return;
    }
    if (allShown_) {
        if (!pageBreakMet_) return;  // a one-page text stays
        if (hold_ == holdLength_) concealShown(glyphFade);
        // With a hold of 60 and a tail of 5, the glyphs start to disappear at count 60; at 66 the
        // pages restart and glyph 0 appears in the same tick.
        if (static_cast<float>(hold_) > static_cast<float>(holdLength_) + pauseTail(dt)) {
            next_ = 0;
            allShown_ = false;
            hold_ = 0;
        } else {
            ++hold_;
            return;
        }
    }
    // Reached one tick after the last glyph, or on the first tick of an empty text.
    if (next_ >= glyphCount()) {
        allShown_ = true;
        return;
    }
    if (startsPage(next_)) {
        pageBreakMet_ = true;
        if (pagePause_ == pagePauseLength_) concealShown(glyphFade);
        // next_ stays on the new page's first glyph while counts 0 to 30 pass (length 25, tail 5);
        // at 31 that glyph is shown.
        if (static_cast<float>(pagePause_) > static_cast<float>(pagePauseLength_) + pauseTail(dt)) {
            pagePause_ = 0;
        } else {
            ++pagePause_;
            return;
        }
    }
    shown_[static_cast<std::size_t>(next_)] = 1;
    view_.revealGlyph(next_, glyphFade);
    ++next_;
}

void DialogPlayback::runDisappear() {
    view_.cancelDelayed();
    view_.stopTypingTimer();
    typingActive_ = false;
    allShown_ = false;
    next_ = 0;
    pagePause_ = 0;
    hold_ = 0;
    // The page-pause length is the preset's and stays for the next text.
    shown_.clear();
    pageStarts_.clear();
}

// The position in the text is kept, so a later showTextAni carries on from next_.
void DialogPlayback::onExit() {
    view_.stopTypingTimer();
    typingActive_ = false;
}

#pragma once

#include <vector>

#include "app/AppTypes.h"
#include "app/DialPreset.h"
#include "app/TextLayout.h"

class DialogPlaybackView;

// The reveal schedule of a text window: the first page at once or by typing,
// pauses at page breaks, and after the last glyph a hold, then clearing,
// repeating the pages or keeping the text. It drives the window through a view.
class DialogPlayback final {
public:
    explicit DialogPlayback(DialogPlaybackView& view) : view_(view) {}
    DialogPlayback(const DialogPlayback&) = delete;
    DialogPlayback& operator=(const DialogPlayback&) = delete;

    // Takes the timing of a preset (typing, repeat, interval, fade, hold, page pause).
    void setPreset(const DialPreset& preset);
    // Starts a new text: the laid-out glyphs, each flagged where it starts a page.
    void start(const TextLayoutResult& layout);

    // Shows the glyphs up to the next page break at once; true when that was the
    // last page (all shown), else typing of the next page resumes after 3 s.
    bool showTextOnce();
    // (Re)starts the typing timer and marks the window as typing.
    void showTextAni(float interval);
    // One tick of the typing timer; dt is its elapsed time.
    void updateTxt(float dt);
    // Empties the schedule (the window removes its glyphs and frame).
    void runDisappear();
    // The window left the stage: typing stops.
    void onExit();

    bool isAllShown() const { return allShown_; }
    bool isTypingActive() const { return typingActive_; }
    int nextGlyph() const { return next_; }
    int glyphCount() const { return static_cast<int>(shown_.size()); }
    bool isGlyphShown(int index) const { return shown_.at(static_cast<std::size_t>(index)) != 0; }
    int holdLength() const { return holdLength_; }
    int pagePauseLength() const { return pagePauseLength_; }

    static constexpr float kContinueDelay = 3.0f;  // before typing the next page of a text shown at once
    static constexpr float kEmptyDelay = 0.5f;     // after the closing fade

private:
    bool startsPage(int index) const;
    // Ticks a pause lasts beyond its length: the fade and two more ticks.
    float pauseTail(float dt) const;
    void concealShown(float fadeTime);

    DialogPlaybackView& view_;
    // Preset timing.
    DialType preset_ = 1;
    bool presetTyping_ = false;
    bool presetRepeat_ = false;
    float interval_ = 0;
    bool fade_ = false;
    float fadeTime_ = 0;
    int holdLength_ = 60;
    int pagePauseLength_ = 25;
    // State of the current text; showing at once may switch typing and repeat
    // on for this text only.
    bool typing_ = false;
    bool repeat_ = false;
    std::vector<char> shown_;
    std::vector<char> pageStarts_;
    int next_ = 0;
    int hold_ = 0;
    int pagePause_ = 0;
    bool pageBreakMet_ = false;
    bool allShown_ = false;
    bool typingActive_ = false;
};

#pragma once

// What the reveal schedule of a text window asks of the window that draws it.
// Glyphs are addressed by their index in the laid-out text.
class DialogPlaybackView {
public:
    virtual ~DialogPlaybackView() = default;

    // Shows glyph i: fading in over fadeTime, or at opacity 255 at once when fadeTime is 0.
    virtual void revealGlyph(int index, float fadeTime) = 0;
    // Hides glyph i: fading out over fadeTime, or opacity 0 at once when fadeTime is 0.
    virtual void concealGlyph(int index, float fadeTime) = 0;
    // Fades every glyph and frame part out (the end of a text that does not stay).
    virtual void fadeOutAll(float fadeTime) = 0;

    // The typing timer: one tick (DialogPlayback::updateTxt) every interval.
    virtual void startTypingTimer(float interval) = 0;
    virtual void stopTypingTimer() = 0;

    // Delayed steps on the window's action runner, dropped by cancelDelayed.
    virtual void startTypingAfter(float delay, float interval) = 0;
    virtual void emptyAfter(float delay) = 0;
    virtual void cancelDelayed() = 0;
};

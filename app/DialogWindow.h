#pragma once

#include <optional>
#include <string>

#include "app/AppTypes.h"
#include "app/DialPreset.h"
#include "app/DialogPlayback.h"
#include "app/DialogPlaybackView.h"
#include "app/ScreenMetrics.h"
#include "app/TextLayout.h"
#include "app/Utf8.h"
#include "engine/Color4B.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"

class FontMetrics;

// The game's text widget: one label per character with colour mark-up, word wrap,
// pages, typing and fades, over the frame of its preset.
//   DialogWindow* w = DialogWindow::create();
//   w->setEnv(4);
//   w->setTextOrigin({0, 0});   // optional settings after setEnv
//   w->runTxt("[r]Fire[/] at will");
class DialogWindow final : public eng::Sprite, private DialogPlaybackView {
public:
    static DialogWindow* create();
    DialogWindow();
    ~DialogWindow() override;
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;
    bool init() override;
    void onExit() override;

    // Applies a preset (0..9, 11..16, 19..23; any other value the default row). It
    // resets alignment, origin, colours, hold and page-pause lengths and the frame tint.
    void setEnv(DialType type);
    // The raw settings a preset ends with.
    void setEnv(int fontSize, eng::Size boxSize, bool outline, bool typing, float typingInterval, bool fade,
                float fadeTime, bool repeat);

    // Lays out and shows a text, replacing the previous one.
    void runTxt(const std::string& text);
    // Replaces the frame by the current preset's.
    void refreshBgBox();
    // Shows the rest of the current page at once: true when that was the last page,
    // else typing of the next page resumes after 3 s.
    bool showTextOnce();
    // (Re)starts typing at the interval.
    void showTextAni(float interval);
    // One tick of the typing timer.
    void updateTxt(float dt);
    // Empties the window and resets its counters; the preset's settings stay.
    void runDisappear();

    // --- settings callers may change after setEnv and before runTxt ----------------------
    void setTextOrigin(eng::Vec2 origin) { preset_.textOrigin = origin; }
    eng::Vec2 getTextOrigin() const { return preset_.textOrigin; }
    void setTextColor(eng::Color3B colour) { preset_.textColour = colour; }
    eng::Color3B getTextColor() const { return preset_.textColour; }
    void setAlignment(LbAlignType alignment) { preset_.alignment = alignment; }
    LbAlignType getAlignment() const { return preset_.alignment; }
    void setFontSize(int fontSize) { preset_.fontSize = fontSize; }
    int getFontSize() const { return preset_.fontSize; }
    void setBoxSize(eng::Size boxSize) { preset_.boxSize = boxSize; }
    eng::Size getBoxSize() const { return preset_.boxSize; }
    // Tint of the frame: its pictures take the colour's red, green and blue; they keep the
    // preset's opacity (a balloon ends fully opaque, preset 12's at 160), whatever the alpha.
    void setBoxColor(eng::Color4B colour);

    // --- state ----------------------------------------------------------------------------------
    DialType getPreset() const { return preset_.type; }
    const DialPreset& getSettings() const { return preset_; }
    const std::string& getText() const { return text_; }
    bool isAllShown() const { return playback_.isAllShown(); }
    bool isTypingActive() const { return playback_.isTypingActive(); }
    int getPagePauseLength() const { return playback_.pagePauseLength(); }
    int getNextGlyph() const { return playback_.nextGlyph(); }
    eng::Vec2 getFrameOffset() const { return frameOffset_; }
    // The labels of the current text in text order, and the pictures of the frame.
    const eng::RefVector<eng::Node>& getGlyphs() const { return glyphs_; }
    const eng::RefVector<eng::Sprite>& getFrameParts() const { return frameParts_; }

    // Byte length of the UTF-8 character at p, never more than the bytes left (0 for a null
    // pointer, no bytes left or a NUL byte); the text walks step by it.
    static int UTF8CharSize(const char* p, std::size_t bytesLeft) { return Utf8::UTF8CharSize(p, bytesLeft); }

    // The measure of the glyphs (the engine's labels unless a test sets its own).
    void setFontMetrics(const FontMetrics* fonts);

    static constexpr int kGlyphZ = 10;

private:
    // DialogPlaybackView
    void revealGlyph(int index, float fadeTime) override;
    void concealGlyph(int index, float fadeTime) override;
    void fadeOutAll(float fadeTime) override;
    void startTypingTimer(float interval) override;
    void stopTypingTimer() override;
    void startTypingAfter(float delay, float interval) override;
    void emptyAfter(float delay) override;
    void cancelDelayed() override;

    eng::Node* makeGlyph(const LaidGlyph& glyph, const TextLayoutResult& layout) const;
    void removeGlyphs();
    void removeFrame();
    eng::Sprite* addFramePart(const std::string& file, eng::Vec2 anchor, eng::Vec2 position, int z);
    // Frame parts that fade in over 0.5 s to the opacity.
    void fadeInFramePart(eng::Sprite* part, uint8_t opacity);
    void buildBalloon(bool tinted);
    void buildMapTitle();
    void buildVersusBox(bool left);

    ScreenMetrics metrics_;
    DialPreset preset_;
    eng::Vec2 frameOffset_;
    std::optional<eng::Color3B> boxColour_;
    std::string text_;
    eng::Sprite* actionRunner_ = nullptr;  // a child
    eng::RefVector<eng::Node> glyphs_;
    eng::RefVector<eng::Sprite> frameParts_;
    const FontMetrics* fonts_ = nullptr;
    DialogPlayback playback_;
};

#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Color3B.h"
#include "engine/Size.h"

namespace eng {

// What a missing picture or skeleton stands for, which decides how it is drawn (StandInPaint).
enum class StandInRole : uint8_t {
    Plain,       // nothing known: a box with the file's name
    Background,  // a calm, dark backdrop
    Panel,       // a window or plate that text sits on: translucent, light border
    FramePiece,  // a piece of a frame: plain, no name
    Button,      // a filled shape with its caption
    Icon,        // a disc with a short name
    UnitBody,    // a unit: a figure with its name, side and motion
    Effect,      // a short-lived flash: translucent, never hides what lies under it
    Ground,      // a cell of a playing field: a plain tile with a thin edge, named only by its words
    Overlay,     // art laid over a whole screen (a background's front layer): draws nothing
    Shadow,      // a shadow under a unit or an item: a faint dark shape, no words
};

// Texts in the captions' languages, by the index the language source answers (0, 1, 2).
using StandInCaption = std::array<const char*, 3>;

// Words the art prints off its centre (a row's name beside the row), in a box given as fractions
// of the art's width and height from its bottom left.
struct StandInLabel {
    StandInCaption words;
    float left;
    float bottom;
    float right;
    float top;
};

// A frame of a sheet whose picture is drawn on a larger transparent canvas, as a trimmed frame
// is: the canvas's size and where the picture's centre lies from the canvas's centre, y up. A
// sprite of the frame has the canvas's size and anchors on it, and the stand-in is painted
// where the picture lies (0 x 0: the picture is the whole frame).
struct StandInCanvas {
    float width = 0;
    float height = 0;
    float x = 0;
    float y = 0;
};

// A file the game names: its nominal size (of the file itself, so a half-size "-hd" file has
// half the numbers), its role and, for art that carries words, those words.
struct StandInFile {
    const char* file;
    float width;
    float height;
    StandInRole role;
    StandInCaption caption{};
    bool light = false;  // light art that dark text is written on (a speech balloon)
    // A dark band across light art, from and to these fractions of its height from the
    // bottom, where the art writes light text (0, 0: none).
    float bandFrom = 0;
    float bandTo = 0;
    std::span<const StandInLabel> labels{};
    StandInCanvas canvas{};
};
// A rule for files not listed one by one: the first rule whose pattern occurs in the name
// wins, and half-size names ("-hd.", "_hd.", "/hd/") get half its size.
struct StandInFamily {
    const char* pattern;
    float width;
    float height;
    StandInRole role;
};
// Words a skeleton's art carries on an attachment or in an animation (a switch's "on"), or that
// one art shows in the role a node gives it (the battle button as Infinite or Duel), and
// for a state word the colour its stand-in takes. An animation that shows the art without
// its plate (`bare`) leaves the stand-in its words alone.
struct StandInWords {
    const char* skeleton;  // the ".json" file
    const char* key;       // an attachment, an animation or a role name
    StandInCaption caption{};
    bool colored = false;
    Color3B color{};
    bool bare = false;
};

// A named place on a skeleton's stand-in: where the art's slot has the bone that carries it,
// in the skeleton's full-size units (the load-time scale scales it, as it scales bones).
struct StandInSlotPlace {
    const char* name;
    float x;
    float y;
};
// The slots a skeleton's stand-in has, in draw order, so code that places things by the
// art's slots places them there.
struct StandInSkeletonSlots {
    const char* skeleton;  // the ".json" file
    std::span<const StandInSlotPlace> slots;
};

// Everything known about one stand-in.
struct StandInLook {
    Size size;
    StandInRole role = StandInRole::Plain;
    const StandInCaption* caption = nullptr;  // null: no words of its own
    bool light = false;
    float bandFrom = 0;
    float bandTo = 0;
    std::span<const StandInLabel> labels{};
    StandInCanvas canvas{};
};

// The stand-in look-up. The engine knows no game: the game installs its tables of files,
// families and words at start-up, and the language its captions are chosen in. Without them
// every file is a plain box of kDefaultSize.
class StandIns final {
public:
    static constexpr Size kDefaultSize{128, 128};

    static void install(std::span<const StandInFile> files, std::span<const StandInFamily> families,
                        std::span<const StandInWords> words, std::span<const StandInSkeletonSlots> slots = {});
    static void uninstall();
    // Which of the three caption texts to use; without a source, the first.
    static void setLanguageSource(std::function<int()> source);
    // Asks the language source once, as a frame's drawing begins (the Director calls it).
    static void followLanguage();
    // Goes up whenever the tables are installed or taken out, the language source changes or
    // followLanguage finds another language: a paint kept from before is then stale.
    static uint64_t revision() { return revision_; }

    static StandInLook lookFor(std::string_view file);
    static Size sizeFor(std::string_view file) { return lookFor(file).size; }
    // The words of a skeleton's attachment or animation (the first row that names both); null
    // when it carries none. An index by skeleton and key, built at install, finds them.
    static const StandInWords* wordsFor(std::string_view skeleton, std::string_view key);
    // The slots of a skeleton's stand-in; none when the tables give it none.
    static std::span<const StandInSlotPlace> slotsFor(std::string_view skeleton);
    // A caption in the current language; empty for null or a missing text.
    static std::string text(const StandInCaption* caption);
    // Size of the system font that draws the text of a missing bitmap font.
    static float fontSizeFor(std::string_view fntFile);
    static bool isHalfSize(std::string_view name);

private:
    static void changed();
    // Read on every stand-in's draw, so kept where the call needs no look-up.
    static inline uint64_t revision_ = 1;
};

}  // namespace eng

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Size.h"
#include "engine/Vec2.h"
#include "engine/headless/CommandLine.h"

namespace eng {

// The engine's part of the command line; an executable adds its own options (see
// commandLineOptions) and runs check() once all are read.
//   --headless        run without a window, as fast as possible
//   --no-draw         headless only: frames skip the scene walk and its draw records, for
//                     balance runs where nothing reads them
//   --frames N        quit after N frames (frames count from 1)
//   --size WxH        visible size in points (default 1920x1080)
//   --seed N          seed of the random source (else from the clock)
//   --tap X,Y@F       a tap at world point X,Y (origin bottom-left) in frame F; repeatable
//   --drag X,Y:X,Y@F  a finger put down at the first point in frame F, moved to the second in
//                     equal steps over the next kDragMoveFrames frames and lifted in the frame
//                     after them; repeatable
//   --hold X,Y@F      a finger put down at X,Y in frame F and kept there to the end of the
//                     run, so a screenshot shows what a held finger lifts or presses
//   --back @F         the back key in frame F; repeatable
//   --screenshot FILE write the last frame drawn as a PNG and exit (window only, needs --frames)
// To add an option, add a row to the table in RunnerOptions.cpp.
struct RunnerOptions {
    struct Tap {
        Vec2 location;
        uint64_t frame = 0;
    };
    struct Drag {
        static constexpr uint64_t kDragMoveFrames = 10;
        Vec2 from;
        Vec2 to;
        uint64_t frame = 0;  // the finger goes down
        uint64_t liftFrame() const { return frame + kDragMoveFrames + 1; }
        // Where the finger is in a frame of the drag (from the frame it goes down to its lift).
        Vec2 locationAt(uint64_t f) const;
    };

    bool headless = false;
    bool noDraw = false;
    std::optional<uint64_t> frames;
    Size size{1920, 1080};
    std::optional<uint64_t> seed;
    std::vector<Tap> taps;
    std::vector<Drag> drags;
    std::vector<Tap> holds;  // fingers put down and never lifted
    std::vector<uint64_t> backs;
    std::string screenshot;
    // The executable's file name (argv[0] without its folder).
    std::string programName;

    // The engine's options, writing into this.
    std::vector<CommandLineOption> commandLineOptions();
    // The checks that need every option (taps inside the screen, events within the run);
    // false with a message in `error`.
    bool check(std::string& error) const;

    // Parses argv[1..] as the engine's options alone; on a bad or unknown option returns
    // false with a message in `error`.
    static bool parse(int argc, const char* const* argv, RunnerOptions& out, std::string& error);
    // The engine's options as a usage line.
    static const char* usage();
};

}  // namespace eng

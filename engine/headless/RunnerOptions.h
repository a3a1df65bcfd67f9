#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Size.h"
#include "engine/Vec2.h"

namespace eng {

// The command line of the game's executable:
//   --headless        run without a window, as fast as possible
//   --frames N        quit after N frames (frames count from 1)
//   --size WxH        visible size in points (default 1920x1080)
//   --data DIR        folder of the settings store
//   --res DIR         resource root
//   --seed N          seed of the random source (else from the clock)
//   --tap X,Y@F       a tap at world point X,Y (origin bottom-left) in frame F; repeatable
//   --back @F         the back key in frame F; repeatable
//   --screenshot FILE write the last frame drawn as a PNG and exit (window only, needs --frames)
//   --offline         the host reports no connection
//   --versus-port N   loopback port of the versus room (1..65535)
//   --ad-placeholder  interstitial ads show a placeholder
//   --store-version V the version the store reports
//   --bug-reward-reply S  the host's answer to the compensation query (printable, up to 256 bytes)
//   --dump-save       print the save of the settings folder as JSON and exit
//   --effects-gallery the splash hands over to the effects gallery instead of the title
// To add an option, add a row to the table in RunnerOptions.cpp.
struct RunnerOptions {
    struct Tap {
        Vec2 location;
        uint64_t frame = 0;
    };

    bool headless = false;
    std::optional<uint64_t> frames;
    Size size{1920, 1080};
    std::string dataDir;
    std::string resDir;
    std::optional<uint64_t> seed;
    std::vector<Tap> taps;
    std::vector<uint64_t> backs;
    std::string screenshot;
    bool offline = false;
    std::optional<int> versusPort;
    bool adPlaceholder = false;
    std::optional<std::string> storeVersion;
    std::optional<std::string> bugRewardReply;
    bool dumpSave = false;
    bool effectsGallery = false;
    // The executable's file name (argv[0] without its folder).
    std::string programName;

    // Parses argv[1..]; on a bad or unknown option returns false with a message in `error`.
    static bool parse(int argc, const char* const* argv, RunnerOptions& out, std::string& error);
    static const char* usage();
};

}  // namespace eng

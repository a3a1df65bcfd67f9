#pragma once

#include <optional>
#include <string>

#include "content/enums/BtType.h"
#include "engine/headless/RunnerOptions.h"

// The command line of varnholt2: the engine's options and those of the game and its host.
//   --data DIR        the data folder (settings, save, game services)
//   --res DIR         resource root
//   --offline         the host reports no connection
//   --versus-port N   loopback port of the versus room (1..65535)
//   --ad-placeholder  interstitial ads show a placeholder
//   --store-version V the version the store reports
//   --bug-reward-reply S  the host's answer to the compensation query (printable, up to 256 bytes)
//   --dump-save       print the save of the data folder as JSON and exit
//   --effects-gallery the splash hands over to the effects gallery instead of the title
//   --mode M          campaign, duel or party: the battle mode of a data folder without a save
// To add an option, add a row to the table in GameOptions.cpp.
struct GameOptions : eng::RunnerOptions {
    std::string dataDir;
    std::string resDir;
    bool offline = false;
    std::optional<int> versusPort;
    bool adPlaceholder = false;
    std::optional<std::string> storeVersion;
    std::optional<std::string> bugRewardReply;
    bool dumpSave = false;
    bool effectsGallery = false;
    std::optional<BtType> startMode;

    // Parses argv[1..]; on a bad or unknown option returns false with a message in `error`.
    static bool parse(int argc, const char* const* argv, GameOptions& out, std::string& error);
    static std::string usage();
    // Points the engine's file look-ups at --res, when it is given.
    void applyResourceRoot() const;
};

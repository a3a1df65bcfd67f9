/*
 * Turns the command line into a GameOptions by joining the engine's option rows with the game's
 * own. A row's setter stores the value and reports whether it was acceptable. The setters write to
 * a local object, which replaces the caller's only after the whole line has parsed and passed the
 * check.
 */
#include "desktop/GameOptions.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/FileUtils.h"

namespace {

constexpr std::size_t kMaxVersionBytes = 32;
constexpr std::size_t kMaxReplyBytes = 256;

// A store version such as "1.0.6": digits, letters, '.', '-' and '_'.
bool isVersionText(std::string_view text) {
    // An empty version is refused, unlike an empty reply below.
    if (text.empty() || text.size() > kMaxVersionBytes) return false;
    for (char c : text) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

// A reply the game parses: printable ASCII (space included), bounded; empty is the default.
bool isReplyText(std::string_view text) {
    if (text.size() > kMaxReplyBytes) return false;
    for (char c : text) {
        // Bytes from 0x80 up fail whether char is signed or not: they are either negative, so
        // below 0x20, or above 0x7E. Text outside ASCII is therefore refused.
        if (c < 0x20 || c > 0x7E) return false;
    }
    return true;
}

// A start mode by its name: the battle type whose set the main menu shows.
std::optional<BtType> startModeNamed(std::string_view name) {
    if (name == "campaign") return BtType::Lane;
    if (name == "duel") return BtType::Duel;
    if (name == "party") return BtType::Party;
    return std::nullopt;
}

// The game's and the host's options, writing into o.
std::vector<eng::CommandLineOption> gameOptions(GameOptions& o) {
    // The setters hold a reference to o, so the rows must not be used after it is gone.
    return {
        {"--data", true, "a folder",
         [&o](std::string_view v) {
             o.dataDir = v;
             return !v.empty();
         }},
        {"--res", true, "a folder",
         [&o](std::string_view v) {
             o.resDir = v;
             return !v.empty();
         }},
        {"--offline", false, "", [&o](std::string_view) { return o.offline = true; }},
        {"--versus-port", true, "a port from 1 to 65535",
         [&o](std::string_view v) {
             uint64_t port = 0;
             // The range is checked in 64 bits first, so the cast to int below cannot lose
             // anything.
             if (!eng::parseWholeNumber(v, 1, 65535, port)) return false;
             o.versusPort = static_cast<int>(port);
             return true;
         }},
        {"--ad-placeholder", false, "", [&o](std::string_view) { return o.adPlaceholder = true; }},
        {"--store-version", true, "up to 32 letters, digits, '.', '-' or '_'",
         [&o](std::string_view v) {
             if (!isVersionText(v)) return false;
             o.storeVersion = std::string(v);
             return true;
         }},
        {"--bug-reward-reply", true, "up to 256 printable ASCII characters",
         [&o](std::string_view v) {
             if (!isReplyText(v)) return false;
             o.bugRewardReply = std::string(v);
             return true;
         }},
        {"--dump-save", false, "", [&o](std::string_view) { return o.dumpSave = true; }},
        {"--effects-gallery", false, "", [&o](std::string_view) { return o.effectsGallery = true; }},
        {"--mode", true, "campaign, duel or party",
         [&o](std::string_view v) {
             // An unknown name stores an empty mode and is then refused; the half-filled object
             // never reaches the caller.
             o.startMode = startModeNamed(v);
             return o.startMode.has_value();
         }},
    };
}

}  // namespace

bool GameOptions::parse(int argc, const char* const* argv, GameOptions& out, std::string& error) {
    GameOptions o;
    o.programName = eng::programNameOf(argc, argv);
    std::vector<eng::CommandLineOption> options = o.commandLineOptions();
    for (eng::CommandLineOption& option : gameOptions(o)) options.push_back(std::move(option));
    // The check runs only after a good parse, so a parse error's message is not overwritten. On
    // either failure out stays as it was.
    if (!eng::parseCommandLine(argc, argv, options, error) || !o.check(error)) return false;
    out = std::move(o);
    return true;
}

void GameOptions::applyResourceRoot() const {
    // --res refuses an empty value, so an empty folder here means the option was not given and the
    // root is left alone.
    if (!resDir.empty()) eng::FileUtils::getInstance().setResourceRoot(resDir);
}

std::string GameOptions::usage() {
    return std::string("usage: varnholt2 ") + eng::RunnerOptions::usage() +
           "\n                 [--data DIR] [--res DIR] [--offline] [--versus-port N] [--ad-placeholder]\n"
           "                 [--store-version V] [--bug-reward-reply S] [--dump-save] [--effects-gallery]\n"
           "                 [--mode campaign|duel|party]";
}

#include "engine/headless/RunnerOptions.h"

#include <charconv>
#include <cstddef>
#include <cmath>
#include <functional>
#include <string_view>

namespace eng {

namespace {

constexpr uint64_t kMaxFrames = 1000000000ULL;
constexpr float kMaxSide = 16384.0f;
constexpr std::size_t kMaxVersionBytes = 32;
constexpr std::size_t kMaxReplyBytes = 256;

// A store version such as "1.0.6": digits, letters, '.', '-' and '_'.
bool isVersionText(std::string_view text) {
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
        if (c < 0x20 || c > 0x7E) return false;
    }
    return true;
}

// The whole text must be a number in range.
bool parseUnsigned(std::string_view text, uint64_t min, uint64_t max, uint64_t& out) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= min && out <= max;
}

bool parseFloat(std::string_view text, float& out) {
    if (text.empty() || text.front() == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

bool parseFrameRef(std::string_view text, uint64_t& frame) {
    return text.size() > 1 && text.front() == '@' && parseUnsigned(text.substr(1), 1, kMaxFrames, frame);
}

using Handler = std::function<bool(std::string_view value, RunnerOptions& o)>;

struct OptionRow {
    const char* name;
    bool takesValue;
    const char* expected;  // shown when the value is bad
    Handler handle;
};

const std::vector<OptionRow>& table() {
    static const std::vector<OptionRow> rows = {
        {"--headless", false, "", [](std::string_view, RunnerOptions& o) { return o.headless = true; }},
        {"--frames", true, "a frame count from 1",
         [](std::string_view v, RunnerOptions& o) {
             uint64_t n = 0;
             if (!parseUnsigned(v, 1, kMaxFrames, n)) return false;
             o.frames = n;
             return true;
         }},
        {"--size", true, "WxH with whole sides from 1 to 16384",
         [](std::string_view v, RunnerOptions& o) {
             const auto x = v.find('x');
             uint64_t w = 0, h = 0;
             if (x == std::string_view::npos || !parseUnsigned(v.substr(0, x), 1, static_cast<uint64_t>(kMaxSide), w) ||
                 !parseUnsigned(v.substr(x + 1), 1, static_cast<uint64_t>(kMaxSide), h)) {
                 return false;
             }
             o.size = Size(static_cast<float>(w), static_cast<float>(h));
             return true;
         }},
        {"--data", true, "a folder",
         [](std::string_view v, RunnerOptions& o) {
             o.dataDir = v;
             return !v.empty();
         }},
        {"--res", true, "a folder",
         [](std::string_view v, RunnerOptions& o) {
             o.resDir = v;
             return !v.empty();
         }},
        {"--seed", true, "a whole number from 0",
         [](std::string_view v, RunnerOptions& o) {
             uint64_t n = 0;
             if (!parseUnsigned(v, 0, UINT64_MAX, n)) return false;
             o.seed = n;
             return true;
         }},
        {"--tap", true, "X,Y@F with X,Y a point and F a frame from 1",
         [](std::string_view v, RunnerOptions& o) {
             const auto comma = v.find(',');
             const auto at = v.find('@');
             if (comma == std::string_view::npos || at == std::string_view::npos || at < comma) return false;
             RunnerOptions::Tap tap;
             if (!parseFloat(v.substr(0, comma), tap.location.x) ||
                 !parseFloat(v.substr(comma + 1, at - comma - 1), tap.location.y) || !parseFrameRef(v.substr(at), tap.frame)) {
                 return false;
             }
             o.taps.push_back(tap);
             return true;
         }},
        {"--back", true, "@F with F a frame from 1",
         [](std::string_view v, RunnerOptions& o) {
             uint64_t frame = 0;
             if (!parseFrameRef(v, frame)) return false;
             o.backs.push_back(frame);
             return true;
         }},
        {"--screenshot", true, "a file name",
         [](std::string_view v, RunnerOptions& o) {
             o.screenshot = v;
             return !v.empty();
         }},
        {"--offline", false, "", [](std::string_view, RunnerOptions& o) { return o.offline = true; }},
        {"--versus-port", true, "a port from 1 to 65535",
         [](std::string_view v, RunnerOptions& o) {
             uint64_t port = 0;
             if (!parseUnsigned(v, 1, 65535, port)) return false;
             o.versusPort = static_cast<int>(port);
             return true;
         }},
        {"--ad-placeholder", false, "", [](std::string_view, RunnerOptions& o) { return o.adPlaceholder = true; }},
        {"--store-version", true, "up to 32 letters, digits, '.', '-' or '_'",
         [](std::string_view v, RunnerOptions& o) {
             if (!isVersionText(v)) return false;
             o.storeVersion = std::string(v);
             return true;
         }},
        {"--bug-reward-reply", true, "up to 256 printable ASCII characters",
         [](std::string_view v, RunnerOptions& o) {
             if (!isReplyText(v)) return false;
             o.bugRewardReply = std::string(v);
             return true;
         }},
        {"--dump-save", false, "", [](std::string_view, RunnerOptions& o) { return o.dumpSave = true; }},
        {"--effects-gallery", false, "", [](std::string_view, RunnerOptions& o) { return o.effectsGallery = true; }},
    };
    return rows;
}

// Checks that need every option: taps inside the screen, events within the run.
bool crossCheck(const RunnerOptions& o, std::string& error) {
    if (!o.screenshot.empty() && o.headless) {
        error = "--screenshot: the headless backend draws no pixels";
        return false;
    }
    if (!o.screenshot.empty() && !o.frames) {
        error = "--screenshot: needs --frames to know which frame to write";
        return false;
    }
    for (const RunnerOptions::Tap& tap : o.taps) {
        if (tap.location.x < 0 || tap.location.y < 0 || tap.location.x > o.size.width || tap.location.y > o.size.height) {
            error = "--tap: the point lies outside the visible size";
            return false;
        }
        if (o.frames && tap.frame > *o.frames) {
            error = "--tap: the frame comes after the last frame of --frames";
            return false;
        }
    }
    for (uint64_t frame : o.backs) {
        if (o.frames && frame > *o.frames) {
            error = "--back: the frame comes after the last frame of --frames";
            return false;
        }
    }
    return true;
}

}  // namespace

bool RunnerOptions::parse(int argc, const char* const* argv, RunnerOptions& out, std::string& error) {
    RunnerOptions o;
    if (argc > 0 && argv[0]) {
        const std::string_view program = argv[0];
        const auto slash = program.find_last_of('/');
        o.programName = program.substr(slash == std::string_view::npos ? 0 : slash + 1);
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const OptionRow* row = nullptr;
        for (const OptionRow& r : table()) {
            if (arg == r.name) row = &r;
        }
        if (!row) {
            error = "unknown option: " + std::string(arg);
            return false;
        }
        std::string_view value;
        if (row->takesValue) {
            if (i + 1 >= argc) {
                error = std::string(row->name) + ": missing value, expected " + row->expected;
                return false;
            }
            value = argv[++i];
        }
        if (!row->handle(value, o)) {
            error = std::string(row->name) + ": bad value '" + std::string(value) + "', expected " + row->expected;
            return false;
        }
    }
    if (!crossCheck(o, error)) return false;
    out = std::move(o);
    return true;
}

const char* RunnerOptions::usage() {
    return "usage: varnholt2 [--headless] [--frames N] [--size WxH] [--data DIR] [--res DIR] [--seed N]\n"
           "                 [--tap X,Y@F]... [--back @F]... [--screenshot FILE] [--offline]\n"
           "                 [--versus-port N] [--ad-placeholder] [--store-version V] [--bug-reward-reply S]\n"
           "                 [--dump-save] [--effects-gallery]";
}

}  // namespace eng

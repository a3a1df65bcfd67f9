/*
 * Turns the command line into a RunnerOptions in two passes. First each row of the option table
 * parses its own value and stores it through a lambda; then check compares the options with one
 * another, which has to wait because --size and --frames may come after the events they limit. The
 * small parsers at the top split a value at its separators and refuse anything left over.
 */
#include "engine/headless/RunnerOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace eng {

namespace {

// The cap also keeps the sum in liftFrame far from overflowing.
constexpr uint64_t kMaxFrames = 1000000000ULL;
constexpr float kMaxSide = 16384.0f;

// The number has to fill the whole text, so "12x" fails although from_chars reads 12 from it. The
// finite check refuses "inf" and "nan", which from_chars accepts. On failure `out` may already
// have been written, so callers drop it.
bool parseFloat(std::string_view text, float& out) {
    if (text.empty() || text.front() == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// "@12" gives 12; a lone "@" and "@0" fail.
bool parseFrameRef(std::string_view text, uint64_t& frame) {
    return text.size() > 1 && text.front() == '@' && parseWholeNumber(text.substr(1), 1, kMaxFrames, frame);
}

// "X,Y".
bool parsePoint(std::string_view text, Vec2& point) {
    // Splits at the first comma; with "1,2,3" the rest is "2,3", which parseFloat refuses for its
    // leftover.
    const auto comma = text.find(',');
    return comma != std::string_view::npos && parseFloat(text.substr(0, comma), point.x) &&
           parseFloat(text.substr(comma + 1), point.y);
}

// "X,Y@F", appended to the list.
bool parsePointAt(std::string_view text, std::vector<RunnerOptions::Tap>& into) {
    const auto at = text.find('@');
    RunnerOptions::Tap tap;
    // The second part keeps its '@', which parseFrameRef expects. "100,200@5" splits into
    // "100,200" and "@5". The list grows only when both parts parse.
    if (at == std::string_view::npos || !parsePoint(text.substr(0, at), tap.location) ||
        !parseFrameRef(text.substr(at), tap.frame)) {
        return false;
    }
    into.push_back(tap);
    return true;
}

// The far edges count as inside: at 1920x1080 the point 1920,1080 passes.
bool onScreen(const Vec2& p, const Size& size) { return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height; }

}  // namespace

std::vector<CommandLineOption> RunnerOptions::commandLineOptions() {
    // The lambdas write through this reference, so the table must not be used after this object is
    // gone, and values read after a move or copy would still land in the old object.
    RunnerOptions& o = *this;
    return {
        {"--headless", false, "", [&o](std::string_view) { return o.headless = true; }},
        {"--no-draw", false, "", [&o](std::string_view) { return o.noDraw = true; }},
        {"--frames", true, "a frame count from 1",
         [&o](std::string_view v) {
             uint64_t n = 0;
             if (!parseWholeNumber(v, 1, kMaxFrames, n)) return false;
             o.frames = n;
             return true;
         }},
        {"--size", true, "WxH with whole sides from 1 to 16384",
         [&o](std::string_view v) {
             const auto x = v.find('x');
             uint64_t w = 0, h = 0;
             if (x == std::string_view::npos || !parseWholeNumber(v.substr(0, x), 1, static_cast<uint64_t>(kMaxSide), w) ||
                 !parseWholeNumber(v.substr(x + 1), 1, static_cast<uint64_t>(kMaxSide), h)) {
                 return false;
             }
             o.size = Size(static_cast<float>(w), static_cast<float>(h));
             return true;
         }},
        {"--seed", true, "a whole number from 0",
         [&o](std::string_view v) {
             uint64_t n = 0;
             if (!parseWholeNumber(v, 0, UINT64_MAX, n)) return false;
             o.seed = n;
             return true;
         }},
        {"--tap", true, "X,Y@F with X,Y a point and F a frame from 1",
         [&o](std::string_view v) { return parsePointAt(v, o.taps); }},
        {"--hold", true, "X,Y@F with X,Y a point and F a frame from 1",
         [&o](std::string_view v) { return parsePointAt(v, o.holds); }},
        {"--drag", true, "X,Y:X,Y@F with two points and F a frame from 1",
         [&o](std::string_view v) {
             const auto colon = v.find(':');
             const auto at = v.find('@');
             // An '@' before the colon has to be refused here, since the unsigned length computed
             // below would wrap round.
             if (colon == std::string_view::npos || at == std::string_view::npos || at < colon) return false;
             RunnerOptions::Drag drag;
             // For "10,20:30,40@5" the colon is at 5 and the '@' at 11, so the second point is the
             // 11 - 5 - 1 = 5 characters "30,40".
             if (!parsePoint(v.substr(0, colon), drag.from) || !parsePoint(v.substr(colon + 1, at - colon - 1), drag.to) ||
                 !parseFrameRef(v.substr(at), drag.frame)) {
                 return false;
             }
             o.drags.push_back(drag);
             return true;
         }},
        {"--back", true, "@F with F a frame from 1",
         [&o](std::string_view v) {
             uint64_t frame = 0;
             if (!parseFrameRef(v, frame)) return false;
             o.backs.push_back(frame);
             return true;
         }},
        {"--screenshot", true, "a file name",
         [&o](std::string_view v) {
             o.screenshot = v;
             // An empty name is an error because an empty `screenshot` means that none was asked
             // for.
             return !v.empty();
         }},
    };
}

Vec2 RunnerOptions::Drag::locationAt(uint64_t f) const {
    // Returning early also keeps the unsigned f - frame below from wrapping.
    if (f <= frame) return from;
    if (f > frame + kDragMoveFrames) return to;
    // A drag from x 0 to x 100 starting in frame 5 is at 10 in frame 6 and at 100 in frame 15; the
    // lift in frame 16 takes the branch above and stays at 100.
    return from + (to - from) * static_cast<float>(f - frame) / static_cast<float>(kDragMoveFrames);
}

// Stops at the first conflict, so `error` names one problem even when there are several, and it is
// left untouched on success.
bool RunnerOptions::check(std::string& error) const {
    if (noDraw && !headless) {
        error = "--no-draw: only a headless run can skip drawing";
        return false;
    }
    if (!screenshot.empty() && headless) {
        error = "--screenshot: the headless backend draws no pixels";
        return false;
    }
    if (!screenshot.empty() && !frames) {
        error = "--screenshot: needs --frames to know which frame to write";
        return false;
    }
    auto pointsFit = [this, &error](const std::vector<Tap>& points, const std::string& option) {
        for (const Tap& point : points) {
            if (!onScreen(point.location, size)) {
                error = option + ": the point lies outside the visible size";
                return false;
            }
            // An event in the last frame itself is allowed; without --frames there is no upper
            // limit.
            if (frames && point.frame > *frames) {
                error = option + ": the frame comes after the last frame of --frames";
                return false;
            }
        }
        return true;
    };
    if (!pointsFit(taps, "--tap") || !pointsFit(holds, "--hold")) return false;
    for (const Drag& drag : drags) {
        if (!onScreen(drag.from, size) || !onScreen(drag.to, size)) {
            error = "--drag: a point lies outside the visible size";
            return false;
        }
        // The lift has to fit, not just the start: a drag from frame 5 lifts in frame 16 and needs
        // --frames 16 or more.
        if (frames && drag.liftFrame() > *frames) {
            error = "--drag: the finger is lifted after the last frame of --frames";
            return false;
        }
    }
    for (uint64_t frame : backs) {
        if (frames && frame > *frames) {
            error = "--back: the frame comes after the last frame of --frames";
            return false;
        }
    }
    return true;
}

bool RunnerOptions::parse(int argc, const char* const* argv, RunnerOptions& out, std::string& error) {
    // Filled as a local and moved out only after both passes succeed, so a failed parse leaves the
    // caller's `out` as it was.
    RunnerOptions o;
    o.programName = programNameOf(argc, argv);
    if (!parseCommandLine(argc, argv, o.commandLineOptions(), error) || !o.check(error)) return false;
    out = std::move(o);
    return true;
}

const char* RunnerOptions::usage() {
    return "[--headless] [--no-draw] [--frames N] [--size WxH] [--seed N] [--tap X,Y@F]... [--drag X,Y:X,Y@F]... [--hold X,Y@F]... [--back @F]... [--screenshot FILE]";
}

}  // namespace eng

/*
 * Goes through the arguments from left to right, finds each one's option by its exact name and
 * passes the value to that option's handler. It stops at the first error, so the handlers of
 * earlier options have already run when it returns false.
 */
#include "engine/headless/CommandLine.h"

#include <charconv>

namespace eng {

bool parseCommandLine(int argc, const char* const* argv, const std::vector<CommandLineOption>& options,
                      std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const CommandLineOption* option = nullptr;
        for (const CommandLineOption& o : options) {
            // The search runs on after a match, so of two options with one name the later is used.
            if (arg == o.name) option = &o;
        }
        if (!option) {
            error = "unknown option: " + std::string(arg);
            return false;
        }
        std::string_view value;
        if (option->takesValue) {
            if (i + 1 >= argc) {
                error = std::string(option->name) + ": missing value, expected " + option->expected;
                return false;
            }
            // The next argument is the value whatever it looks like, even another option's name.
            value = argv[++i];
        }
        if (!option->handle(value)) {
            error = std::string(option->name) + ": bad value '" + std::string(value) + "', expected " + option->expected;
            return false;
        }
    }
    return true;
}

std::string programNameOf(int argc, const char* const* argv) {
    if (argc <= 0 || !argv[0]) return {};
    const std::string_view program = argv[0];
    const auto slash = program.find_last_of('/');
    return std::string(program.substr(slash == std::string_view::npos ? 0 : slash + 1));
}

bool parseWholeNumber(std::string_view text, uint64_t min, uint64_t max, uint64_t& out) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // "12x" is refused because parsing ends before the x. A number out of range is refused after
    // it was stored: 500 with a max of 100 leaves 500 in `out`.
    return ec == std::errc() && end == text.data() + text.size() && out >= min && out <= max;
}

}  // namespace eng

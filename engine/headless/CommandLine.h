#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One option of a command line: its name, whether a value follows it, what a good value
// looks like (for the message) and the handler that takes the value; false refuses it.
struct CommandLineOption {
    const char* name;
    bool takesValue;
    const char* expected;
    std::function<bool(std::string_view value)> handle;
};

// Hands argv[1..] to the options they name; false with a message in `error` on an unknown
// option or a missing or refused value.
bool parseCommandLine(int argc, const char* const* argv, const std::vector<CommandLineOption>& options,
                      std::string& error);
// argv[0] without its folder; empty without one.
std::string programNameOf(int argc, const char* const* argv);
// The whole text as a number from min to max, without a sign.
bool parseWholeNumber(std::string_view text, uint64_t min, uint64_t max, uint64_t& out);

}  // namespace eng

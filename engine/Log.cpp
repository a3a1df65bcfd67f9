/*
 * Formats a line of any length in two passes, first measuring and then writing, and hands it to
 * the sink or to standard error.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace eng {

namespace {
LogSink& sink() {
    // Built on first use, so logging works even during static initialisation.
    static LogSink s;
    return s;
}
}  // namespace

void setLogSink(LogSink s) { sink() = std::move(s); }

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring uses up its argument list, so the second pass needs its own.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (n > 0) {
        std::vector<char> buf(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), format, args);
        line.assign(buf.data(), static_cast<std::size_t>(n));
    }
    va_end(args);
    if (sink()) {
        sink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace eng

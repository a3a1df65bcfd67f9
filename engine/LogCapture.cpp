/*
 * Installs itself as the log sink on construction and stores each line in order, for searching by
 * fragment.
 */
#include "engine/LogCapture.h"

#include <cstdio>

#include "engine/Log.h"

namespace eng {

LogCapture::LogCapture(bool echoToStderr) {
    // The sink holds this object's address, so the destructor has to take it out again.
    setLogSink([this, echoToStderr](const std::string& line) {
        lines_.push_back(line);
        if (echoToStderr) std::fprintf(stderr, "%s\n", line.c_str());
    });
}

LogCapture::~LogCapture() { setLogSink(nullptr); }

bool LogCapture::contains(const std::string& fragment) const { return find(fragment) >= 0; }

// A `from` past the last line finds nothing and gives -1.
long LogCapture::find(const std::string& fragment, std::size_t from) const {
    for (std::size_t i = from; i < lines_.size(); ++i) {
        if (lines_[i].find(fragment) != std::string::npos) return static_cast<long>(i);
    }
    return -1;
}

}  // namespace eng

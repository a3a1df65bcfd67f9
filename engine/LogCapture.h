#pragma once

#include <string>
#include <vector>

namespace eng {

// Collects log lines while it lives (tests and the headless runner read them back).
class LogCapture final {
public:
    explicit LogCapture(bool echoToStderr = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    // Index of the first line at or after `from` holding the fragment, or -1.
    long find(const std::string& fragment, std::size_t from = 0) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

}  // namespace eng

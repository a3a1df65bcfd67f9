#pragma once

#include <functional>
#include <vector>

namespace eng {

// Calls posted by the host (native entry points, purchase and network answers),
// run on the main thread between frames, in the order they were posted.
class MainQueue final {
public:
    static MainQueue& instance();

    void post(std::function<void()> call);
    // Runs what was posted before this call; calls posted meanwhile wait for the next drain.
    void drain();
    std::size_t pending() const { return calls_.size(); }

private:
    MainQueue() = default;
    std::vector<std::function<void()>> calls_;
};

}  // namespace eng

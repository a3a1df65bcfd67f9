#pragma once

#include <functional>
#include <utility>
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

    // A poller runs at every drain, before the posted calls (the host's sockets and
    // store answers use it to turn what arrived into posted calls). Returns its id.
    int addPoller(std::function<void()> poller);
    void removePoller(int id);

private:
    friend class GameSlot;  // a second game's own queue in the same process (tests)
    MainQueue() = default;
    std::vector<std::function<void()>> calls_;
    std::vector<std::pair<int, std::function<void()>>> pollers_;
    int nextPollerId_ = 1;
    static inline MainQueue* switchedIn_ = nullptr;  // set while a GameSlot is switched in
};

}  // namespace eng

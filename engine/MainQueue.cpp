/*
 * Holds posted calls and pollers, and runs both in drain(), pollers first.
 */
#include "engine/MainQueue.h"

namespace eng {

MainQueue& MainQueue::instance() {
    static MainQueue queue;
    return switchedIn_ ? *switchedIn_ : queue;
}

void MainQueue::post(std::function<void()> call) {
    // An empty function is dropped here, since calling it in drain() would throw.
    if (call) calls_.push_back(std::move(call));
}

int MainQueue::addPoller(std::function<void()> poller) {
    int id = nextPollerId_++;
    pollers_.emplace_back(id, std::move(poller));
    return id;
}

void MainQueue::removePoller(int id) {
    std::erase_if(pollers_, [id](const auto& p) { return p.first == id; });
}

void MainQueue::drain() {
    auto pollers = pollers_;  // a poller may remove itself
    for (auto& p : pollers) p.second();
    std::vector<std::function<void()>> batch;
    // Taken after the pollers ran, so what they post runs in this same drain.
    batch.swap(calls_);
    for (auto& call : batch) call();
}

}  // namespace eng

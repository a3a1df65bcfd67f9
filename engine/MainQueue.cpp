#include "engine/MainQueue.h"

namespace eng {

MainQueue& MainQueue::instance() {
    static MainQueue queue;
    return queue;
}

void MainQueue::post(std::function<void()> call) {
    if (call) calls_.push_back(std::move(call));
}

void MainQueue::drain() {
    std::vector<std::function<void()>> batch;
    batch.swap(calls_);
    for (auto& call : batch) call();
}

}  // namespace eng

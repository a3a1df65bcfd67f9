#pragma once

#include <unistd.h>

#include "engine/MainQueue.h"

// Drains frames until the condition holds, at most `frames` times (loopback is quick but not instant).
template <typename Pred>
bool runFrames(Pred done, int frames = 200) {
    for (int i = 0; i < frames; ++i) {
        eng::MainQueue::instance().drain();
        if (done()) return true;
        usleep(1000);
    }
    return false;
}

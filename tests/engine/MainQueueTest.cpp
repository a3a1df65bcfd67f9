/*
 * Traces the order in which the one shared queue runs pollers and posted calls over two drains.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/MainQueue.h"

TEST(MainQueueTest, PollersRunFirstAndCallsPostedDuringDrainWait) {
    auto& q = eng::MainQueue::instance();
    std::string trace;
    int id = q.addPoller([&] { trace += "p"; });
    q.post([&] {
        trace += "a";
        q.post([&] { trace += "b"; });
    });
    q.drain();
    EXPECT_EQ(trace, "pa");
    // The poller refers to the local trace, so it must leave the shared queue before the test
    // ends.
    q.removePoller(id);
    q.drain();
    EXPECT_EQ(trace, "pab");
    EXPECT_EQ(q.pending(), 0u);
}

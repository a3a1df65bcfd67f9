#pragma once

#include "engine/RefPtr.h"
#include "engine/actions/ActionInterval.h"

namespace eng {

// Runs an action a number of times (at least once), restarting it from the node's
// current state each time.
class Repeat final : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

}  // namespace eng

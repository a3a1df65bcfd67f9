#pragma once

#include <vector>

#include "engine/RefVector.h"
#include "engine/actions/ActionInterval.h"
#include "engine/NullTerminatedList.h"

namespace eng {

// Runs actions one after the other; each starts (reads its start values) when the one
// before it ends. Several instant actions in a row run in the same tick.
//   node->runAction(Sequence::create(DelayTime::create(0.56f), CallFunc::create([this] { ... }), nullptr));
class Sequence final : public ActionInterval {
public:
    template <class... Actions>
    static Sequence* create(Actions... actions) {
        return createWithList(nullTerminatedList<FiniteTimeAction>(actions...));
    }
    static Sequence* createWithList(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    RefVector<FiniteTimeAction> actions_;
    std::vector<double> ends_;  // time at which each part ends
    std::size_t current_ = 0;   // the part now running
    bool currentStarted_ = false;
};

}  // namespace eng

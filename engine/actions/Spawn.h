#pragma once

#include <vector>

#include "engine/RefVector.h"
#include "engine/actions/ActionInterval.h"
#include "engine/NullTerminatedList.h"

namespace eng {

// Runs actions at the same time; it lasts as long as the longest, shorter ones end early.
class Spawn final : public ActionInterval {
public:
    template <class... Actions>
    static Spawn* create(Actions... actions) {
        return createWithList(nullTerminatedList<FiniteTimeAction>(actions...));
    }
    static Spawn* createWithList(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    RefVector<FiniteTimeAction> actions_;
    std::vector<bool> running_;
};

}  // namespace eng

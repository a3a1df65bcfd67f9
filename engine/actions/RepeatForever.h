#pragma once

#include "engine/RefPtr.h"
#include "engine/actions/Action.h"

namespace eng {

class ActionInterval;

// Runs an action again and again until stopped; never done, so it cannot be part of a
// sequence.
class RepeatForever final : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace eng

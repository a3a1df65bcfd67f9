#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

// Turns the node to an angle (degrees, clockwise) the short way round.
class RotateTo final : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateTo* clone() const override { return create(duration_, end_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float end_ = 0;
    float start_ = 0;
    float diff_ = 0;
};

}  // namespace eng

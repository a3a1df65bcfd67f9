#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

// Turns the node by an angle (degrees, clockwise; negative turns counter-clockwise).
class RotateBy final : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateBy* clone() const override { return create(duration_, delta_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float delta_ = 0;
    float start_ = 0;
};

}  // namespace eng

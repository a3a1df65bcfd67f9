#pragma once

#include "engine/Vec2.h"
#include "engine/actions/ActionInterval.h"

namespace eng {

// Moves the node by a displacement in `jumps` parabolic hops of the given height
// (negative height hops downwards; a zero displacement hops in place). Like MoveBy,
// moves made meanwhile add to it.
class JumpBy final : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool init(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override { return create(duration_, delta_, height_, jumps_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 1;
    Vec2 start_;
    Vec2 previous_;
};

}  // namespace eng

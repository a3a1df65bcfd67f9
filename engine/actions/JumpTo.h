#pragma once

#include "engine/Vec2.h"
#include "engine/actions/ActionInterval.h"

namespace eng {

// Hops from where the node is to a position in `jumps` hops; it ends exactly there.
class JumpTo final : public ActionInterval {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool init(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override { return create(duration_, end_, height_, jumps_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 end_;
    float height_ = 0;
    int jumps_ = 1;
    Vec2 start_;
};

}  // namespace eng

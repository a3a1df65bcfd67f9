#pragma once

#include "engine/Vec2.h"
#include "engine/actions/ActionInterval.h"

namespace eng {

// Moves the node from where it is to a position; it ends exactly there.
class MoveTo final : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    MoveTo* clone() const override { return create(duration_, end_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 end_;
    Vec2 start_;
};

}  // namespace eng

#pragma once

#include "engine/Vec2.h"
#include "engine/actions/ActionInterval.h"

namespace eng {

// Moves the node by a displacement. Moves made meanwhile by other actions or code add
// to it (two MoveBy on one node sum up).
class MoveBy final : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    MoveBy* clone() const override { return create(duration_, delta_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

}  // namespace eng

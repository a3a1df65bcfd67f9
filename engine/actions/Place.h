#pragma once

#include "engine/Vec2.h"
#include "engine/actions/ActionInstant.h"

namespace eng {

// Moves the node to a position at once.
class Place final : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    Place* clone() const override { return create(position_); }
    void update(float t) override;

private:
    Vec2 position_;
};

}  // namespace eng

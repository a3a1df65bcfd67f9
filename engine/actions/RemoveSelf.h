#pragma once

#include "engine/actions/ActionInstant.h"

namespace eng {

// Removes the node from its parent (with clean-up by default: its actions and timers stop).
class RemoveSelf final : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    RemoveSelf* clone() const override { return create(cleanup_); }
    void update(float t) override;

private:
    bool cleanup_ = true;
};

}  // namespace eng

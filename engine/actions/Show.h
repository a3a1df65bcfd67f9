#pragma once

#include "engine/actions/ActionInstant.h"

namespace eng {

// Makes the node visible.
class Show final : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    Show* clone() const override { return create(); }
    void update(float t) override;
};

}  // namespace eng

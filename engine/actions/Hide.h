#pragma once

#include "engine/actions/ActionInstant.h"

namespace eng {

// Makes the node invisible.
class Hide final : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    Hide* clone() const override { return create(); }
    void update(float t) override;
};

}  // namespace eng

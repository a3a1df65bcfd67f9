#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace eng {

// Changes the node's opacity (0..255) to a value; children follow when the node
// cascades its opacity.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    FadeTo* clone() const override { return create(duration_, end_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t end_ = 255;
    uint8_t start_ = 255;
};

}  // namespace eng

#pragma once

#include <cstdint>

#include "engine/Color3B.h"
#include "engine/actions/ActionInterval.h"

namespace eng {

// Adds to the node's colour channels (negative values darken); the result stays in 0..255.
class TintBy final : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    TintBy* clone() const override { return create(duration_, dr_, dg_, db_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    int16_t dr_ = 0, dg_ = 0, db_ = 0;
    Color3B start_;
    Color3B end_;
};

}  // namespace eng

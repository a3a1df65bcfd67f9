#pragma once

#include "engine/Color3B.h"
#include "engine/actions/ActionInterval.h"

namespace eng {

// Changes the node's colour to a value (skeleton nodes tint their slots through setColor).
class TintTo final : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color) { return create(duration, color.r, color.g, color.b); }
    bool init(float duration, uint8_t red, uint8_t green, uint8_t blue);
    TintTo* clone() const override { return create(duration_, end_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B end_;
    Color3B start_;
};

}  // namespace eng

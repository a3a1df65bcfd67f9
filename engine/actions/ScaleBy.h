#pragma once

#include "engine/actions/ScaleTo.h"

namespace eng {

// Multiplies the node's scale by a uniform or separate x and y factor.
class ScaleBy final : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);
    ScaleBy* clone() const override { return create(duration_, factorX_, factorY_); }
    void startWithTarget(Node* target) override;

private:
    float factorX_ = 1, factorY_ = 1;
};

}  // namespace eng

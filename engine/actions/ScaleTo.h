#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

// Scales the node to a uniform or separate x and y scale; it ends exactly there.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override { return create(duration_, endX_, endY_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float endX_ = 1, endY_ = 1;
    float startX_ = 1, startY_ = 1;
};

}  // namespace eng

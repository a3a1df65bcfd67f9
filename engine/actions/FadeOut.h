#pragma once

#include "engine/actions/FadeTo.h"

namespace eng {

// Fades the node to fully transparent.
class FadeOut final : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override { return create(duration_); }
};

}  // namespace eng

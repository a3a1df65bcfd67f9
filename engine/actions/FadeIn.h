#pragma once

#include "engine/actions/FadeTo.h"

namespace eng {

// Fades the node to fully opaque.
class FadeIn final : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override { return create(duration_); }
};

}  // namespace eng

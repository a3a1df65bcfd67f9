#pragma once

#include "engine/Color4B.h"
#include "engine/Layer.h"

namespace eng {

// A layer filled with one colour (dimmed backgrounds, fades); the alpha is its opacity.
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init(const Color4B& color, float width, float height);
    void draw(Renderer& renderer, const AffineTransform& world) override;
};

}  // namespace eng

/*
 * Draws one scene at a time under a full-size rectangle of the fade colour. The cover is opaque at
 * half progress, which hides the swap from the old scene to the new.
 */
#include "engine/TransitionFade.h"

#include <cmath>

#include "engine/Renderer.h"

namespace eng {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return createAutoreleased<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, const Color3B& color) {
    fadeColor_ = color;
    return initWithDuration(duration, scene);
}

void TransitionFade::render(Renderer& renderer) {
    const float p = getProgress();
    Scene* shown = p < 0.5f ? getOutScene() : getInScene();
    // There is no old scene at the first scene; then the colour alone is drawn.
    if (shown) shown->visit(renderer, AffineTransform::IDENTITY);
    // At p = 0.25 cover is 0.5 and the alpha 128; at p = 0.5 it is 255.
    const float cover = p < 0.5f ? p * 2.0f : (1.0f - p) * 2.0f;
    const Size& size = getContentSize();
    renderer.fillRect(AffineTransform::IDENTITY, Rect(0, 0, size.width, size.height),
                      Color4B(fadeColor_, static_cast<uint8_t>(std::lround(cover * 255.0f))));
}

}  // namespace eng

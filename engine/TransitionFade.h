#pragma once

#include "engine/Color3B.h"
#include "engine/TransitionScene.h"

namespace eng {

// Fades the old scene out to a colour over the first half and the new one in over the
// second half.
//   Director::getInstance()->replaceScene(TransitionFade::create(1.0f, next, Color3B::BLACK));
class TransitionFade final : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    bool init(float duration, Scene* scene, const Color3B& color);
    const Color3B& getFadeColor() const { return fadeColor_; }
    void render(Renderer& renderer) override;

private:
    Color3B fadeColor_;
};

}  // namespace eng

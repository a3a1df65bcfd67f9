#pragma once

#include "app/ScreenMetrics.h"
#include "engine/Layer.h"

namespace eng {
class Scene;
}

// The logo splash, the first scene: shows the logo and, as soon as it comes on stage,
// fades over 1 s through black to the title.
class IntroLayer final : public eng::Layer {
public:
    static eng::Scene* createScene();
    static IntroLayer* create();
    IntroLayer() = default;
    IntroLayer(const IntroLayer&) = delete;
    IntroLayer& operator=(const IntroLayer&) = delete;
    bool init() override;
    void onEnter() override;

    const eng::Size& getWinSize() const { return metrics_.winSize; }

    // The title the splash hands over to, from the scene registry; until a title is
    // registered an empty screen on the screen base stands in (logged).
    static eng::Scene* makeTitleScene();

private:
    ScreenMetrics metrics_;
};

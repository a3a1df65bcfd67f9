#pragma once

#include "state/screens/SaveLayer.h"

namespace eng {
class Scene;
}

// A development screen, reached from no game screen, that plays every shared effect in
// turn over the dimmed title backdrop, one every 1.5 s, round and round, so they can be
// looked at on the desktop.
class EffectsGallery final : public SaveLayer {
public:
    static constexpr float kStep = 1.5f;

    static EffectsGallery* create();
    // A scene holding a new gallery.
    static eng::Scene* createScene();
    bool init() override;
    void onEnter() override;

    // Plays the next effect; the number of effects in one round.
    void playNext(float dt);
    static int effectCount();

private:
    int next_ = 0;
};

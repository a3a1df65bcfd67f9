#pragma once

#include "state/screens/SaveLayer.h"

namespace eng {
class Scene;
}

// A development screen, reached from no game screen, that plays every shared effect in
// turn over the dimmed title backdrop, each until it has gone, round and round, so they can
// be looked at on the desktop.
class EffectsGallery final : public SaveLayer {
public:

    static EffectsGallery* create();
    // A scene holding a new gallery.
    static eng::Scene* createScene();
    bool init() override;
    void onEnter() override;

    // Plays the next effect and waits its time; the number of effects in one round and the
    // seconds the gallery gives each.
    void playNext(float dt);
    static int effectCount();
    static float secondsOf(int effect);

private:
    int next_ = 0;
};

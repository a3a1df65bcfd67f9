#pragma once

#include "engine/Scene.h"

class GameOverLayer;

// The scene after a lost lane battle: one game-over screen, in the normal mode after a
// campaign stage or the infinite mode (with the survival times) after an infinite run.
//   if (eng::Scene* next = GameOverScene::create(isInfinite))
//       director->replaceScene(eng::TransitionFade::create(1.0f, next, eng::Color3B::BLACK));
class GameOverScene final : public eng::Scene {
public:
    // Null when the screen cannot be made.
    static GameOverScene* create(bool isInfinite);

    bool isInfinite() const { return isInfinite_; }
    GameOverLayer* getLayer() const { return layer_; }

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    GameOverScene() = default;
    ~GameOverScene() override = default;
    bool init(bool isInfinite);

    bool isInfinite_ = false;
    GameOverLayer* layer_ = nullptr;  // a child of the scene
};

#pragma once

#include "engine/RefPtr.h"
#include "engine/Scene.h"

namespace eng {

// A scene change shown over time. Hand it to Director::replaceScene or pushScene in place
// of the incoming scene; the Director advances it every frame (also while paused) and
// then puts the incoming scene in place.
class TransitionScene : public Scene {
public:
    ~TransitionScene() override;
    bool initWithDuration(float duration, Scene* incoming);

    Scene* getInScene() const { return in_; }
    Scene* getOutScene() const { return out_; }
    float getDuration() const { return duration_; }
    // Progress 0..1.
    float getProgress() const;

    // Called by the Director: start with the scene being left (null at the first scene),
    // advance (true once it is over), and draw the current look.
    void begin(Scene* outgoing);
    bool advance(float dt);
    virtual void render(Renderer& renderer) = 0;

private:
    RefPtr<Scene> in_;
    RefPtr<Scene> out_;  // while running
    float duration_ = 0;
    double elapsed_ = 0;
};

}  // namespace eng

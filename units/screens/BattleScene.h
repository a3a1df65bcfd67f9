#pragma once

#include "engine/RefPtr.h"
#include "engine/Scene.h"

// The scene of a battle started from a battle-ready screen. It replaces the battle-ready scene
// and keeps it alive while the battle runs (the battle links back to the screen beneath it);
// whatever scene the battle leads to later replaces this one, which then lets the battle-ready
// scene go, so the scene stack never grows by one a battle.
class BattleScene final : public eng::Scene {
public:
    // Null when the scene cannot be made.
    static BattleScene* create(eng::Scene* readyScene);
    eng::Scene* getReadyScene() const { return readyScene_.get(); }

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    BattleScene() = default;
    // The battle goes before the screen it links back to.
    ~BattleScene() override;
    bool init(eng::Scene* readyScene);

    eng::RefPtr<eng::Scene> readyScene_;
};

#pragma once

#include "app/ScreenMetrics.h"
#include "engine/Node.h"

class BattleLayer;

namespace eng {
class Sprite;
}  // namespace eng

// The lane battle's mission indicator: a backing with a "mission holds" or a "mission failed"
// mark, as the battle's mission flag says. The battle places it and refreshes it whenever the
// flag may have changed.
class MissionUI final : public eng::Node {
public:
    // Null when it cannot be set up; the owner places and adds it.
    static MissionUI* create(BattleLayer* owner);

    // Shows the mark of the owner's mission flag.
    void refreshByBattleLayer();

    eng::Sprite* getOkMark() const { return okMark_; }
    eng::Sprite* getBadMark() const { return badMark_; }

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    MissionUI() = default;
    ~MissionUI() override = default;
    bool init(BattleLayer* owner);

    BattleLayer* owner_ = nullptr;  // the battle screen; not owned
    ScreenMetrics metrics_;
    eng::Sprite* backing_ = nullptr;  // children of the indicator
    eng::Sprite* okMark_ = nullptr;
    eng::Sprite* badMark_ = nullptr;
};

#pragma once

#include "content/enums/UnitKind.h"
#include "engine/Node.h"

namespace eng {
class Sprite;
}

// A picture-only unit icon of one kind, as the stage confirmation popup lists the enemy
// groups: the kind's summon-icon portrait standing on its bottom centre, the fixed-unit sign,
// and on request its name and element badge. It holds no card, owner or cost.
class StageEnemyIcon final : public eng::Node {
public:
    static StageEnemyIcon* create(UnitKind kind);

    // Adds the English name under the portrait and the element badge.
    void viewOnName();

    UnitKind getKind() const { return kind_; }
    // The portrait picture, whose unscaled width spaces the popup's row.
    eng::Sprite* getIcon() const { return icon_; }
    eng::Sprite* getFixSign() const { return fixSign_; }
    eng::Node* getNameLabel() const { return nameLabel_; }
    eng::Sprite* getBadge() const { return badge_; }

    // "ObbImg/SumIcon/Fhd/" + the kind's picture name + ".png"; kinds without one use "si_none".
    static std::string portraitFile(UnitKind kind);

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    StageEnemyIcon() = default;
    bool init(UnitKind kind);

    UnitKind kind_ = UnitKind::None;
    float scale_ = 1;
    bool wide_ = true;
    // Children (the node tree owns them).
    eng::Sprite* icon_ = nullptr;
    eng::Sprite* fixSign_ = nullptr;
    eng::Node* nameLabel_ = nullptr;
    eng::Sprite* badge_ = nullptr;
};

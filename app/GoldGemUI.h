#pragma once

#include "app/AppTypes.h"
#include "app/CurrencyRoll.h"
#include "engine/Node.h"

class CurrencyHolder;

namespace eng {
class LabelAtlas;
class Sprite;
}  // namespace eng

// The gold and gem counter in a screen's top-right corner: every 0.1 s on stage the
// shown numbers step toward the owner's stored totals.
//   GoldGemUI* counter = GoldGemUI::create(this, GoldGemBoth);
//   addChild(counter, 2);
class GoldGemUI final : public eng::Node {
public:
    // The owner outlives the counter; null when the node cannot be made.
    static GoldGemUI* create(CurrencyHolder* owner, GoldGemMode mode);
    GoldGemUI() = default;
    GoldGemUI(const GoldGemUI&) = delete;
    GoldGemUI& operator=(const GoldGemUI&) = delete;
    bool init(CurrencyHolder* owner, GoldGemMode mode);
    void onEnter() override;
    void onExit() override;

    // One step of both numbers toward the stored totals; the labels show them.
    void refreshUI(float dt);
    // Shows or hides every part of the counter.
    void viewChange(bool visible);
    // Two short dips in place (gold arriving).
    void shakeByPlus();

    GoldGemMode getMode() const { return mode_; }
    int64_t getShownGold() const { return roll_.shownGold(); }
    int64_t getShownGems() const { return roll_.shownGems(); }
    // Null in the gems-only layout.
    eng::LabelAtlas* getGoldLabel() const { return goldLabel_; }
    eng::LabelAtlas* getGemLabel() const { return gemLabel_; }
    eng::Node* getBackground() const { return background_; }
    eng::Node* getHighlight() const { return highlight_; }
    eng::Sprite* getGemIcon() const { return gemIcon_; }

private:
    void build();
    eng::Node* makeBackground() const;
    void showValues();

    GoldGemMode mode_ = GoldGemBoth;
    float scale_ = 1;
    CurrencyHolder* owner_ = nullptr;
    CurrencyRoll roll_{0, 0};
    // Children (the node tree owns them).
    eng::Node* background_ = nullptr;
    eng::Node* highlight_ = nullptr;
    eng::Sprite* gemIcon_ = nullptr;
    eng::LabelAtlas* goldLabel_ = nullptr;
    eng::LabelAtlas* gemLabel_ = nullptr;
};

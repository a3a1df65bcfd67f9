#pragma once

#include <cstdint>
#include <string>

#include "app/ScreenMetrics.h"
#include "content/enums/UnitKind.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"

class SaveLayer;

// One tile of the shelf: a real-money product of the product table (a gold or gem pack, a
// three-unit draw) or a unit offer for gold or gems with its discount. A tile fills its
// product data, picture or display unit, labels and price once, and decides once whether it
// can be bought (a full total or no room for cards masks it).
class MarketItemSprite final : public eng::Sprite {
public:
    static constexpr int kZMaxed = 7;

    // Null when the tile cannot be made. An unknown table index or tile kind gives an empty tile.
    static MarketItemSprite* create(SaveLayer* owner, int32_t shopMenuKind, int32_t idx_Kind, int32_t per_Discount);

    // The press pulse.
    void runClickMotion();

    SaveLayer* ownerLayer = nullptr;  // not owned
    int32_t shopMenuKind = 0;         // 0 a product of the table, 1 a normal offer, 2 a premium offer
    int32_t idx_Kind = 0;             // table index, or the offered UnitKind
    int32_t per_Discount = 0;
    std::string str_Name;
    std::string str_Desc;
    int32_t type_Pay = 0;     // 1 real money (whole dollars), 2 gold, 3 gems
    int32_t amt_Price = 0;    // an offer's discounted price once built
    int32_t type_Reward = 0;  // 2 gold, 3 gems, 4 units
    int32_t amt_Reward = 0;
    bool isAbleBuy = true;
    UnitKind kind_UnitShown = UnitKind::Farmer;
    eng::Node* itemImgNode = nullptr;  // children of the tile
    eng::Node* coinIcon = nullptr;  // the price's gold or gem coin
    eng::Node* priceLabel = nullptr;
    eng::Node* discountLabel = nullptr;
    eng::Node* strikeLine = nullptr;  // across the old price of a discounted offer
    eng::Node* maxedImage = nullptr;
    eng::RefVector<eng::Sprite> starArr;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    MarketItemSprite() = default;
    ~MarketItemSprite() override = default;
    bool init(SaveLayer* owner, int32_t shopMenuKind, int32_t idx_Kind, int32_t per_Discount);

    void initClassData();
    void addDisplayUnit();
    void addSignFix(bool fixed);
    void addBg();
    void addLabel();
    void addDiscountImg();
    void addUnitTierData(int32_t tier);
    void checkAbleToBuy();
    eng::Node* priceText(const std::string& text, const eng::Color3B& colour) const;

    ScreenMetrics metrics_;
    eng::Vec2 labelOrigin_;
    std::string picture_;
    int32_t unitTier_ = -1;  // an offer's tier, -1 on a product of the table
};

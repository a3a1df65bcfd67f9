// A shelf tile: its product data, picture or display unit, labels, discount, tier and buyable check.
#include "shop/shelf/MarketItemSprite.h"

#include <algorithm>
#include <array>

#include "actors/UnitSprite.h"
#include "app/AppUtils.h"
#include "app/DialogWindow.h"
#include "content/roster/UnitRoster.h"
#include "content/shop/CashtemTable.h"
#include "content/shop/OfferRules.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextMetrics.h"
#include "state/screens/SaveLayer.h"

namespace {

struct TierLook {
    const char* name;
    eng::Color3B colour;
};
// The index is the unit's tier, so the order matters: tier 0 is Normal, tier 2 is Rare and tier 5
// is Cosmic. Inserting or moving a row renames the tiers after it.
constexpr std::array<TierLook, 6> kTiers = {{{"Normal", {200, 200, 200}},
                                             {"Special", {59, 199, 27}},
                                             {"Rare", {255, 141, 28}},
                                             {"Unique", {247, 62, 62}},
                                             {"Legend", {255, 194, 30}},
                                             {"Cosmic", {210, 90, 255}}}};
// One star for each entry of kTiers, so the highest tier fills the whole row of stars.
constexpr int kStarCount = 6;
constexpr const char* kPriceFont = "Arial";
constexpr float kPriceSize = 40;
constexpr float kPriceBoxWidth = 400;
constexpr float kTileHalfWidth = 240;  // as far as a touch reaches from the tile's centre
constexpr float kPriceMargin = 16;     // kept free inside the tile's edge
constexpr float kPriceGap = 12;        // between the old price and the discounted one
constexpr float kStrikeOverhang = 6;   // the strike line beyond the old digits on each side

// Reward 3 with amount 80 gives "80 Gems" and reward 4 with amount 10 gives "10 Units". A single
// unit gives a blank instead of "1 Units", as its tile shows stars and a tier name there. Other
// rewards give the bare number.
std::string rewardText(int32_t reward, int32_t amount) {
    const std::string digits = AppUtils::intToString(amount);
    if (reward == 3) return digits + " Gems";
    if (reward == 4) return amount < 2 ? " " : digits + " Units";
    if (reward == 2) return digits + " Gold";
    return digits;
}

eng::Color3B rewardColour(int32_t reward) {
    if (reward == 2) return {233, 205, 63};
    if (reward == 3) return {109, 227, 94};
    return eng::Color3B::WHITE;
}

}  // namespace

MarketItemSprite* MarketItemSprite::create(SaveLayer* owner, int32_t shopMenuKind, int32_t idx_Kind,
                                           int32_t per_Discount) {
    return eng::createAutoreleased<MarketItemSprite>(owner, shopMenuKind, idx_Kind, per_Discount);
}

// The order of the steps counts: initClassData fills the reward, price and names that addBg,
// addLabel and checkAbleToBuy read, and metrics_ must be set before all of them because each
// position is multiplied by its scale.
bool MarketItemSprite::init(SaveLayer* owner, int32_t menuKind, int32_t kind, int32_t discount) {
    if (!eng::Sprite::init() || !owner) return false;
    ownerLayer = owner;
    shopMenuKind = menuKind;
    idx_Kind = kind;
    per_Discount = discount;
    metrics_ = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize());
    // The default format belongs to the shared director, so this replaces the RGB565 chosen by the
    // shelf's init. RGBA4444 has an alpha channel, which the tile's see-through art needs.
    eng::Director::getInstance()->setDefaultPixelFormat(eng::PixelFormat::RGBA4444);
    // The backing, labels, coin, price and stars are placed from this one point, so changing it
    // moves them together.
    labelOrigin_ = eng::Vec2(0, -32 * metrics_.scale);
    starArr.reserve(kStarCount);
    initClassData();
    addBg();
    addLabel();
    checkAbleToBuy();
    return true;
}

void MarketItemSprite::initClassData() {
    eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(cashtem::kSheet);
    const float s = metrics_.scale;
    const LangType lang = ownerLayer->getLanguageType();
    if (shopMenuKind == 0) {
        const cashtem::Row* row = cashtem::findRow(idx_Kind);
        if (!row) {
            eng::log("MarketFrameLayer 초기화 중 범위에러 발생. type:%d, kind:%d", shopMenuKind, idx_Kind);
            picture_ = "c_cash_00.png";
        } else {
            type_Pay = 1;
            amt_Price = row->priceDollars;
            type_Reward = static_cast<int32_t>(row->reward);
            amt_Reward = row->amount;
            str_Name = row->name;
            str_Desc = cashtem::descriptionOf(*row, lang);
            picture_ = row->picture;
            // The table picture takes precedence: this kind is only drawn when the row's picture
            // name is empty and the end of the method falls through to addDisplayUnit.
            if (row->isRandomDraw) kind_UnitShown = toUnitKind(row->unitKind);
        }
    } else if (shopMenuKind == 1 || shopMenuKind == 2) {
        // A unit offer is always one unit. Reward 4 with amount 1 is also the pair that makes
        // addLabel show the stars and leave the reward text blank.
        type_Reward = 4;
        amt_Reward = 1;
        kind_UnitShown = toUnitKind(idx_Kind);
        const UnitClassData& unit = rosterClassData(kind_UnitShown, BtType::Lane, lang);
        unitTier_ = static_cast<int32_t>(unit.unitTier);
        addSignFix(unit.isFixed);
        const ShopPrice price = shopPriceOf(unit);
        // The enum's number is stored as it is, and other code compares it directly: addLabel
        // picks the gold coin for 2 and the gem for 3, and the shelf opens its popup for both.
        type_Pay = static_cast<int32_t>(price.priceType);
        if (price.priceType == PriceType::Gold || price.priceType == PriceType::Gems) {
            amt_Price = price.amount;
        } else {
            eng::log("마켓아이템스프라이트_initClassData 에서 유닛 가격타입 범위 에러 발생.");
        }
        str_Desc = unit.str_Desc;
        str_Name = unit.str_Name;
    } else {
        eng::log("MarketItemSprite::initClassData 범위 에러: tile kind %d", shopMenuKind);
        return;
    }
    if (!picture_.empty()) {
        eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(picture_);
        // An empty sprite stands in when the sheet has no such frame, so the calls below have an
        // object to work on and the tile is still made.
        if (!picture) picture = eng::Sprite::create();
        picture->setScale(s);
        picture->setPosition(0, 420 * s);
        addChild(picture, 1);
        itemImgNode = picture;
    } else {
        addDisplayUnit();
    }
}

void MarketItemSprite::addDisplayUnit() {
    UnitSprite* unit = UnitSprite::create(false, nullptr, 1, ownerLayer->getLanguageType(), BtType::Lane, nullptr, 0,
                                          kind_UnitShown, 0, 0, true, false, false);
    if (!unit) {
        eng::log("MarketItemSprite: no display unit of kind %d", static_cast<int>(kind_UnitShown));
        // The tile goes on without a figure; its labels, price and touch handling do not depend on
        // the unit.
        return;
    }
    unit->viewOff_HPBar();
    // The unit is for display only: its health bar is hidden, and it is put in the ready state and
    // plays its waiting motion.
    unit->isBarOff = true;
    unit->curActState = UnitActState::Ready;
    unit->run_SpMo_wait();
    unit->setPosition(0, 80 * metrics_.scale);
    unit->fadeIn_DramaEff(0.02f);
    addChild(unit, 1);
    itemImgNode = unit;
}

void MarketItemSprite::addSignFix(bool fixed) {
    eng::Sprite* sign =
        eng::Sprite::create(fixed ? "ObbImg/SumIcon/Fhd/sign_fixyes.png" : "ObbImg/SumIcon/Fhd/sign_fixno.png");
    sign->setScale(metrics_.scale);
    sign->setOpacity(160);
    sign->setPosition(-168 * metrics_.scale, -120 * metrics_.scale);
    addChild(sign, 3);
}

void MarketItemSprite::addBg() {
    const float s = metrics_.scale;
    eng::Sprite* card = eng::Sprite::create("Card/card_bg.png");
    card->setScale(s);
    // Anchoring at the middle of the top edge makes the card hang down from its position, so its
    // height does not affect where the top sits.
    card->setAnchorPoint(eng::Vec2(0.5f, 1));
    card->setPosition(0, 140 * s);
    // The card shows behind unit offers and draws (reward 4) and stays hidden for gem and gold
    // packs. This reads type_Reward, so initClassData must have run.
    card->setVisible(shopMenuKind != 0 || type_Reward == 4);
    addChild(card, 0);
    const ArtChoice frame = metrics_.pickArt("Item/cashtem_bg-ipadhd.png", "Item/cashtem_bg-hd.png");
    eng::Sprite* back = eng::Sprite::create(frame.file);
    back->setScale(frame.scale);
    back->setAnchorPoint(eng::Vec2(0.5f, 1));
    back->setPosition(labelOrigin_ + eng::Vec2(0, -52 * s));
    addChild(back, 2);
}

eng::Node* MarketItemSprite::priceText(const std::string& text, const eng::Color3B& colour) const {
    const float s = metrics_.scale;
    // The box is always 400 units wide before scaling and the text begins at its left, whatever
    // its length. addDiscountImg relies on this when it finds the first digit at the label's
    // centre minus half the box.
    eng::Label* label = eng::Label::createWithSystemFont(text, kPriceFont, kPriceSize * s, eng::Size(kPriceBoxWidth * s, 48 * s),
                                                         eng::TextHAlignment::Left, eng::TextVAlignment::Top);
    if (!label) return nullptr;
    label->setColor(colour);
    label->enableOutline(eng::Color4B(0, 0, 0, 255), 4);
    return label;
}

void MarketItemSprite::addLabel() {
    const float s = metrics_.scale;
    const eng::Vec2 o = labelOrigin_;
    const ArtChoice font = metrics_.wide ? ArtChoice{"Font/bf_fhd.fnt", 0.65f * s} : ArtChoice{"Font/bf_hd.fnt", 1.3f * s};
    if (eng::LabelBMFont* name = eng::LabelBMFont::create(str_Name, font.file)) {
        name->setScale(font.scale);
        name->setColor(eng::Color3B(246, 244, 222));
        name->setOpacity(220);
        name->setAnchorPoint(eng::Vec2(0.5f, 0));
        name->setPosition(o + eng::Vec2(0, -116 * s));
        addChild(name, 4);
    }
    DialogWindow* desc = DialogWindow::create();
    desc->setEnv(8);
    desc->setAlignment(AlignCentre);
    desc->setTextOrigin(o + eng::Vec2(8 * s, -268 * s));
    addChild(desc, 4);
    // An empty description is replaced by one space, so the window is always given some text to
    // run.
    desc->runTxt(str_Desc.empty() ? " " : str_Desc);

    if (eng::Sprite* amount = AppUtils::getSprFromStr(
            rewardText(type_Reward, amt_Reward), eng::Size(400 * s, 48 * s), eng::TextHAlignment::Center,
            eng::TextVAlignment::Center, "Arial", 36 * s, rewardColour(type_Reward), eng::Color4B(40, 40, 40, 255),
            static_cast<int>(4 * s))) {
        amount->setPosition(o + eng::Vec2(0, -172 * s));
        addChild(amount, 4);
    }
    // Several units have no single tier to show, so only a reward of exactly one unit gets stars
    // and a tier name.
    if (type_Reward == 4 && amt_Reward == 1) addUnitTierData(unitTier_);
    if (type_Pay == 2 || type_Pay == 3) {
        const bool gold = type_Pay == 2;
        const ArtChoice icon = metrics_.pickArt(gold ? "Effect/Particle/cost_gold-ipadhd.png" : "Effect/Particle/cost_gem-ipadhd.png",
                                                gold ? "Effect/Particle/cost_gold-hd.png" : "Effect/Particle/cost_gem-hd.png");
        eng::Sprite* coin = eng::Sprite::create(icon.file);
        coin->setScale(icon.scale);
        coin->setPosition(o + eng::Vec2(-56 * s, -372 * s));
        addChild(coin, 4);
        coinIcon = coin;
    }
    const std::string price =
        type_Pay == 1 ? cashtem::priceLabelOf(amt_Price) : AppUtils::intToString(amt_Price);
    // Red marks a price that addDiscountImg is about to strike out. Real-money prices stay white.
    const eng::Color3B colour = type_Pay != 1 && per_Discount > 0 ? eng::Color3B(255, 0, 0) : eng::Color3B::WHITE;
    priceLabel = priceText(price, colour);
    if (priceLabel) {
        // The centre lies 200 units to the right and the box is 400 wide, so the digits begin
        // level with the tile's centre, just right of the coin at -56.
        priceLabel->setPosition(o + eng::Vec2(200 * s, -368 * s));
        addChild(priceLabel, 4);
    }
    // This must come last, because it reads priceLabel and coinIcon and may move both.
    addDiscountImg();
}

// Both prices begin at the left of their label boxes. The discounted one stands a small gap right
// of the old digits, raised a little, and the strike line crosses the old digits alone; when the
// two would run past the tile's inner edge, the coin and the old price move left by what is missing.
void MarketItemSprite::addDiscountImg() {
    if (per_Discount <= 0 || !priceLabel) return;
    const float s = metrics_.scale;
    const std::string oldPrice = AppUtils::intToString(amt_Price);
    // From here on amt_Price holds the reduced price, so the old text is taken beforehand. A
    // second call would discount the already reduced amount again.
    amt_Price = shop_offers::discountedPrice(amt_Price, per_Discount);
    const std::string newPrice = AppUtils::intToString(amt_Price);
    const eng::TextMetrics& fonts = eng::TextMetrics::current();
    const float oldWidth = fonts.lineWidth(oldPrice, kPriceFont, kPriceSize * s);
    const float newWidth = fonts.lineWidth(newPrice, kPriceFont, kPriceSize * s);
    const float oldLeft = priceLabel->getPositionX() - kPriceBoxWidth * s / 2;
    // With a scale of 1 the old digits start at 0. If both prices are 110 wide, the pair ends at
    // 110 + 12 + 110 = 232, the limit is 240 - 16 = 224, and 8 is missing, so the coin and old
    // price move 8 to the left.
    const float missing = oldLeft + oldWidth + kPriceGap * s + newWidth - (kTileHalfWidth - kPriceMargin) * s;
    if (missing > 0) {
        priceLabel->setPositionX(priceLabel->getPositionX() - missing);
        if (coinIcon) coinIcon->setPositionX(coinIcon->getPositionX() - missing);
    }
    discountLabel = priceText(newPrice, eng::Color3B(0, 255, 0));
    if (discountLabel) {
        // Both labels use the same box width, so offsetting the centre by the old width plus the
        // gap offsets the first digit by the same amount. The position is read after the shift
        // above, so the new price moves along.
        discountLabel->setPosition(priceLabel->getPosition() + eng::Vec2(oldWidth + kPriceGap * s, 10 * s));
        addChild(discountLabel, 6);
    }
    eng::Sprite* strike = eng::Sprite::create("UI/midline_txt.png");
    const float strikeWidth = oldWidth + 2 * kStrikeOverhang * s;
    // The image is stretched from its own width to the wanted one; the lower bound of 1 prevents a
    // division by zero for an image without width.
    strike->setScaleX(strikeWidth / std::max(strike->getContentSize().width, 1.0f));
    strike->setScaleY(0.5f * s);
    strike->setAnchorPoint(eng::Vec2(1, 0.5f));
    // The anchor is the line's right end, placed 6 units past the old digits. With the digits from
    // -8 to 102 it lies at 108, and the width of 122 brings the left end to -14, 6 units before
    // the first digit.
    strike->setPosition(priceLabel->getPositionX() - kPriceBoxWidth * s / 2 + oldWidth + kStrikeOverhang * s,
                        priceLabel->getPositionY() - 8 * s);
    addChild(strike, 5);
    strikeLine = strike;
    eng::Label* badge = eng::Label::createWithSystemFont("-" + AppUtils::intToString(per_Discount) + "%!", "Arial",
                                                         72 * s, eng::Size(576 * s, 216 * s),
                                                         eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    // The badge is added last, so without it the two prices and the strike line are still
    // complete.
    if (!badge) return;
    badge->enableOutline(eng::Color4B(0, 0, 0, 255), 8);
    badge->setColor(eng::Color3B(28, 255, 18));
    badge->setRotation(-10);
    badge->setPosition(0, -20 * s);
    addChild(badge, 5);
}

void MarketItemSprite::addUnitTierData(int32_t tier) {
    const float s = metrics_.scale;
    const eng::Vec2 p = labelOrigin_ + eng::Vec2(-180 * s, -168 * s);
    for (int i = 0; i < kStarCount; ++i) {
        // Tiers count from 0, so tier 2 fills three stars and tier 5 all six, while a negative
        // tier fills none.
        eng::Sprite* star = eng::Sprite::create(i <= tier ? "UI/Stage/progstar-f.png" : "UI/Stage/progstar-e.png");
        star->setScale(s);
        star->setPosition(p + eng::Vec2(24 * s * static_cast<float>(i), 0));
        // The falling z-order lays each star over the one to its right where neighbours overlap.
        addChild(star, 10 - i);
        starArr.pushBack(star);
    }
    // The check keeps the array index in range: a tier outside 0 to 5 gets a blank name in the
    // Normal grey instead of reading past the table.
    const bool known = tier >= 0 && tier < static_cast<int32_t>(kTiers.size());
    const TierLook look = known ? kTiers[static_cast<std::size_t>(tier)] : TierLook{" ", {200, 200, 200}};
    const ArtChoice font = metrics_.wide ? ArtChoice{"Font/bf_fhd.fnt", 0.6f * s} : ArtChoice{"Font/bf_hd.fnt", 1.2f * s};
    if (eng::LabelBMFont* name = eng::LabelBMFont::create(look.name, font.file)) {
        name->setScale(font.scale);
        name->setColor(look.colour);
        name->setOpacity(200);
        name->setPosition(labelOrigin_ + eng::Vec2(88 * s, -176 * s));
        addChild(name, 4);
    }
}

void MarketItemSprite::checkAbleToBuy() {
    // The holdings are read once, when the tile is made. A later change in gold, gems or cards
    // shows only after the shelf rebuilds its row with new tiles.
    const shop_offers::Holdings holdings{ownerLayer->rs_Gold, ownerLayer->rs_Gem,
                                         static_cast<int32_t>(ownerLayer->myCardArray_MEM.size())};
    if (type_Reward == 2 || type_Reward == 3) {
        isAbleBuy = shop_offers::isPackBuyable(type_Reward, holdings);
    } else if (type_Reward == 4) {
        // Menu kind 0 with reward 4 is a draw, even on a unit tab; the rule is told so because it
        // judges draws and single offers separately.
        const bool isDraw = shopMenuKind == 0;
        isAbleBuy = shop_offers::isUnitBuyable(isDraw, holdings);
    }
    // The result also controls input: isTouchInsideMarketItem ignores a tile whose isAbleBuy is
    // false, so the image below marks a tile that does not react to taps.
    if (isAbleBuy) return;
    eng::Sprite* maxed = eng::Sprite::create("UI/Market/maximg.png");
    maxed->setScale(2 * metrics_.scale);
    maxed->setPosition(0, 140 * metrics_.scale);
    addChild(maxed, kZMaxed);
    maxedImage = maxed;
}

void MarketItemSprite::runClickMotion() {
    // The motion lasts 0.3 seconds and must end at 1.0, the tile's resting scale: the screen scale
    // is applied to the children, not to the tile itself.
    runAction(eng::Sequence::create(eng::ScaleTo::create(0.05f, 1.05f), eng::ScaleTo::create(0.1f, 0.98f),
                                    eng::ScaleTo::create(0.15f, 1.0f), nullptr));
}

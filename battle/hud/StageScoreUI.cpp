/*
 * Keeps two versus scores and draws each with a digit label on a common background. init builds
 * the parts and fails if one can't be made; addScoreToMe then takes increments rather than totals
 * and updates sums and labels together.
 */
#include "battle/hud/StageScoreUI.h"

#include <algorithm>
#include <string>

#include "battle/field/BattleBaseLayer.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"

StageScoreUI* StageScoreUI::create(BattleBaseLayer* owner) { return eng::createAutoreleased<StageScoreUI>(owner); }

bool StageScoreUI::init(BattleBaseLayer* owner) {
    if (!eng::Node::init()) return false;
    owner_ = owner;
    metrics_ = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize());
    const float s = metrics_.scale;
    eng::Sprite* background = eng::Sprite::create("UI/BattleUI/stagescore_bg.png");
    if (!background) return false;
    background->setScale(2 * s);
    addChild(background, 0);

    auto digits = [this](const char* wide, const char* half) {
        // Either font gives digits 36 * s high: 36 at scale s, or 18 at 2 * s.
        eng::LabelAtlas* label = metrics_.wide ? eng::LabelAtlas::create(" ", wide, 28, 36, '0')
                                               : eng::LabelAtlas::create(" ", half, 14, 18, '0');
        if (label) {
            label->setScale(metrics_.wide ? metrics_.scale : 2 * metrics_.scale);
            label->setAnchorPoint(eng::Vec2(0.5f, 0));
        }
        return label;
    };
    lbScoreMine = digits("UI/ImgFont/num_nor_wh-ipadhd.png", "UI/ImgFont/num_nor_wh-hd.png");
    lbScoreRival = digits("UI/ImgFont/num_nor_gr-ipadhd.png", "UI/ImgFont/num_nor_gr-hd.png");
    if (!lbScoreMine || !lbScoreRival) return false;
    // Centred in the narrow panel, which sits between the radar and the resources panel.
    lbScoreMine->setPosition(0, 16 * s);
    // Anchored at their bottom edge, the player's digits span 16 to 52 scaled points and the
    // rival's -48 to -12, so the rows don't touch.
    lbScoreRival->setPosition(lbScoreMine->getPositionX(), -48 * s);
    addChild(lbScoreMine, 1);
    addChild(lbScoreRival, 1);
    return true;
}

void StageScoreUI::addScoreToMe(int32_t mine, int32_t rival) {
    // Points that arrive before the start or after the end are dropped, not saved for later.
    if (!owner_ || !owner_->isBattleStarted || owner_->isBattleEnded) return;
    // 64-bit sums: a received score may be as large as its range allows.
    score_Mine = static_cast<int32_t>(std::clamp<int64_t>(int64_t{score_Mine} + mine, 0, kScoreMax));
    score_Rival = static_cast<int32_t>(std::clamp<int64_t>(int64_t{score_Rival} + rival, 0, kScoreMax));
    lbScoreMine->setString(std::to_string(score_Mine));
    lbScoreRival->setString(std::to_string(score_Rival));
}

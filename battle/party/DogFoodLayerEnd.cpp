// The party game's end: a won stage and the next one, the end banner with the records, gems and
// achievements, the end sequence's steps and the home button.
#include "battle/party/DogFoodLayer.h"

#include <string>

#include "app/AppUtils.h"
#include "app/DialogWindow.h"
#include "app/GoldGemUI.h"
#include "app/SpineButton.h"
#include "battle/party/PartyRules.h"
#include "engine/Actions.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "host/Platform.h"
#include "host/RatingPrompt.h"
#include "state/services/GameSharing.h"

namespace {

// Seconds between the call of runGameEnd and the end banner.
constexpr float kGameEndDelay = 0.2f;

// The label's font grown by a factor, then the text laid out again.
void growFont(DialogWindow* label, float factor, const std::string& text) {
    // The scaled size is cut to a whole number, so 25 grown by 1.5 gives 37. It is set before
    // runTxt so that the text is laid out at the new size.
    label->setFontSize(static_cast<int>(static_cast<float>(label->getFontSize()) * factor));
    label->runTxt(text);
}

}  // namespace

// Called by DogScore::plusScore when a panel reaches its goal. The move to the next stage hangs on
// the end of the words' action, and isBattleEnded stays true until refreshStage clears it. In
// single play the winner is not read; with more players a null winner just leaves the name out.
void DogFoodLayer::stageClear(DogScore* winner) {
    isBattleEnded = true;
    const float w = winSize.width;
    const float h = winSize.height;
    viewSpineUI("ObbImg2/UISpn/uisp_07_victory", "victory", false, eng::Vec2(w / 2, 0.75f * h), kZEnd, 0, 100, true);
    // Stages count from 0 but the words count from 1, so clearing stage 0 shows 1. The sum is made
    // in 64 bits because nextStageNo lets curStage rest at the 32-bit maximum, where adding 1
    // would overflow.
    const std::string text =
        amtPlayer == 1 ? std::to_string(static_cast<int64_t>(dogStage->curStage) + 1) +
                             textOf(" [w]STAGE[/] [y]CLEAR!", " [w]스테이지[/] [y]클리어!")
                       : (winner ? winner->strName : std::string()) + textOf(" [w]WIN!", " [w]승리!");
    playEffectSound("Sound/eff_herosk5.mp3");
    DialogWindow* label = AppUtils::makeDialog(text, eng::Vec2(0, 0), AlignCentre, 3);
    // The words carry the action that starts the next stage, so without them refreshStage must be
    // called here or the battle would stay ended.
    if (!label) {
        eng::log("DogFoodLayer::stageClear - 글자를 만들지 못해 바로 다음 스테이지");
        refreshStage(1);
        return;
    }
    growFont(label, 2.5f, text);
    label->setPosition(w / 2, 0.2f * h);
    label->setOpacity(0);
    addChild(label, kZStageWords);
    // Half a second in, one second held, half a second out: the next stage is built 2 s after the
    // win. The label is removed last because it is the node that runs the sequence.
    label->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::FadeIn::create(0.5f), eng::MoveTo::create(0.5f, eng::Vec2(w / 2, 0.3f * h)), nullptr),
        eng::DelayTime::create(1.0f),
        eng::Spawn::create(eng::FadeOut::create(0.5f), eng::MoveTo::create(0.5f, eng::Vec2(w / 2, 0.4f * h)), nullptr),
        eng::CallFunc::create([this] { refreshStage(1); }), eng::RemoveSelf::create(), nullptr));
}

// The delay runs on an empty child node, so that RemoveSelf takes away that node and not the
// layer.
void DogFoodLayer::runGameEnd() {
    eng::Node* carrier = eng::Node::create();
    addChild(carrier);
    carrier->runAction(eng::Sequence::create(eng::DelayTime::create(kGameEndDelay),
                                             eng::CallFunc::create([this] { gameEnd(); }), eng::RemoveSelf::create(),
                                             nullptr));
}

// Shows the end banner and settles the records at once, then hands the rest to gameEndSub, which
// runs on a timer. singleResult_ is the link between the two: it is worked out once here, and the
// later steps show and store its values.
void DogFoodLayer::gameEnd() {
    isBattleEnded = true;
    const float s = getScreenScale();
    const eng::Vec2 p(winSize.width / 2, 0.35f * winSize.height);
    getFadeOverlay()->setOpacity(150);
    getFadeOverlay()->setVisible(true);
    if (menuPause) menuPause->setVisible(false);
    eng::Sprite* box = AppUtils::getBoxSpr(BoxDark, eng::Vec2(0.5f, 0.5f), eng::Size(1200 * s, 400 * s),
                                           static_cast<int>(100 * s), 200);
    box->setPosition(p);
    addChild(box, kZEnd);
    if (isBGMOn && getAudioEngine()) getAudioEngine()->stopBackgroundMusic();

    const int32_t stageNo = dogStage->curStage;
    eng::log("DogFoodLayer::gameEnd - 스테이지 %d, 플레이어 %d", stageNo, amtPlayer);
    std::string animation;
    std::string text;
    if (amtPlayer == 1) {
        animation = "defeat";
        text = textOf("RECORD :   [g]", "스테이지 기록 :   [g]") + std::to_string(stageNo);
        const int32_t wins = curDogScore ? curDogScore->amtWin : 0;
        // curStage starts at 0 and grows by one per won stage, so it serves as the record. The gem
        // total and the count of single games are only read here; gameEndSub writes them in steps
        // 4 and 0.
        singleResult_ = party_rules::singleResultFor(stageNo, bestRecord_Party, accAmt_SingleBattle, rs_Gem, wins);
        lastRecord_Party = singleResult_.lastRecord;
        bestRecord_Party = singleResult_.bestRecord;
        saveGameData_To_MEM();
        if (GameSharing::isGameCenterAvailable()) {
            // The best record is sent, not this game's, so it must be merged above first.
            GameSharing::initGameSharing();
            GameSharing::SubmitScore(bestRecord_Party, gc_category::kPartyBest);
        }
        playEffectSound("Sound/eff_herodead.mp3");
    } else {
        animation = "victory";
        std::string winner;
        // The first panel in slot order with a life left gives the name; if there is none, the
        // name stays empty.
        for (DogScore* panel : dogScoreArr) {
            if (panel->curLife <= 0) continue;
            winner = panel->strName;
            break;
        }
        text = textOf("Final Winner [w]is - [g]", "최종 승리자[w]는 - [g]") + winner + " [w]!!";
        playEffectSound("Sound/eff_levelup.mp3");
    }
    viewSpineUI("ObbImg2/UISpn/uisp_07_victory", animation, false, eng::Vec2(winSize.width / 2, 0.7f * winSize.height),
                kZEnd, 0, 0, false);
    if (DialogWindow* label = AppUtils::makeDialog(text, p + eng::Vec2(0, 110 * s), AlignCentre, 6)) {
        growFont(label, 1.5f, text);
        addChild(label, kZEnd);
    }
    // Starting at -1 gives single play one empty tick before the medal of step 0.
    gameEndStep = -1;
    schedule(&DogFoodLayer::gameEndSub, kEndStepInterval);
    if (const std::optional<GCCategory> ach = party_rules::endAchievement(amtPlayer, stageNo)) {
        send_GameCenter_Msg(*ach, 1);
    }
}

// One step per tick. Single play goes through the medal, the X, the gem count, the flying effect,
// the payment, a pause, the ad or rating prompt, the home button and the stop of the timer. The
// step number grows at the end of each call, so a jump made at the top takes effect in the same
// tick.
void DogFoodLayer::gameEndSub(float) {
    const float s = getScreenScale();
    const eng::Vec2 p(winSize.width / 2, 0.35f * winSize.height);
    const bool single = amtPlayer == 1;
    const eng::Vec2 button = p + eng::Vec2(0, single ? -200 * s : -40 * s);
    // With more players there is no reward to show: the first tick turns -1 into 7 and shows the
    // home button, the second stops the timer.
    if (!single && gameEndStep <= 6) gameEndStep = 7;
    const int32_t gems = singleResult_.gemsPaid;
    auto bitmapText = [&](const std::string& t, float scale, eng::Vec2 at) {
        eng::LabelBMFont* label = AppUtils::getLbBMF(t, 1, eng::Vec2(0.5f, 0), 255);
        label->setScale(scale);
        label->setPosition(at);
        addChild(label, kZEnd);
    };

    // Without gems the effect, the payment and the pause are passed over, so the prompt comes in
    // this very tick.
    if (gameEndStep == 3 && gems < 1) gameEndStep = 6;
    switch (gameEndStep) {
        case 0: {
            eng::Sprite* medal = eng::Sprite::create("Item/ItemImg/item_medal.png");
            medal->setScale(2 * s);
            medal->setPosition(p + eng::Vec2(-120 * s, -5 * s));
            addChild(medal, kZEnd);
            accAmt_SingleBattle = singleResult_.singleGames;
            saveGameData_To_MEM();
            break;
        }
        case 1: bitmapText("X", s, p + eng::Vec2(0, -40 * s)); break;
        case 2: bitmapText(AppUtils::intToString(gems), 2 * s, p + eng::Vec2(100 * s, -64 * s)); break;
        case 3:
            if (goldGemUI) {
                viewPtcEff("bprecover", p + eng::Vec2(-60 * s, 0), goldGemUI->getPosition(), 0.6f);
                goldGemUI->setLocalZOrder(kZEnd);
            }
            break;
        case 4:
            if (gems > 0) {
                // The total worked out in gameEnd is stored, not added to, so running this step
                // twice would not pay twice. For the same reason a change made to rs_Gem since
                // gameEnd would be overwritten here.
                rs_Gem = singleResult_.gems;
                saveGameData_To_MEM();
            }
            break;
        case 6:
            if (!single) break;
            // A game that ended on stage 0, 1 or 2 shows the ad; a longer one asks for a rating,
            // if the platform has a prompt.
            if (party_rules::endsWithAd(dogStage->curStage)) {
                displayAd();
            } else if (host::RatingPrompt* prompt = host::Platform::ratingPrompt()) {
                prompt->show(false);
            }
            break;
        case 7:
            eng::log("DogFoodLayer::gameEndSub - 홈 버튼");
            if (btnHome) {
                btnHome->setVisible(true);
                btnHome->setLocalZOrder(kZEnd);
                btnHome->setPosition(button);
            }
            break;
        case 8: unschedule(&DogFoodLayer::gameEndSub); break;
        default: break;
    }
    ++gameEndStep;
}

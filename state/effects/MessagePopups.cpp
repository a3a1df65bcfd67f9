/*
 * Shows short messages on the current screen and handles the chance to show an ad. The timed
 * messages share showTimed, which builds the label and the sequence that fades and removes it,
 * while the gems message is handed to the screen's own message effect. displayAd stands apart: it
 * acts on the answer of the player state's counter.
 */
#include "state/effects/MessagePopups.h"

#include "engine/LabelBMFont.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "host/AdService.h"
#include "host/Platform.h"
#include "state/effects/EffectScreen.h"
#include "state/records/PlayerState.h"

void MessagePopups::viewMsg_UpdateToNewestVersion() { showTimed(message_popup::kUpdateToNewestVersion); }
void MessagePopups::view_WifiConnection_Off() { showTimed(message_popup::kWifiConnectionOff); }
void MessagePopups::view_HaveToLoginGPGS() { showTimed(message_popup::kHaveToLoginGPGS); }

void MessagePopups::view_NeedMoreGems() {
    stage_.screen.viewMsgEff(message_popup::kNeedMoreGems, stage_.centre(), {0.5f, 0.5f}, message_popup::kNeedMoreGemsColour);
}

eng::Node* MessagePopups::view_SaveFailed(eng::SettingsStore::Problem problem) {
    // The drop is negated to go below the centre and scaled with the screen: 60 at scale 0.5. The
    // label removes itself after 0.5 + 3 + 0.5 = 4 s, so a caller must not use the returned
    // pointer beyond that.
    return showTimed({message_popup::saveFailedText(problem).in(toLangType(stage_.state.languageType)),
                      message_popup::kSaveFailedHold},
                     -message_popup::kSaveFailedDrop);
}

void MessagePopups::displayAd() {
    switch (stage_.state.countAdChance()) {
        case AdChance::TooEarly: return;
        case AdChance::Counted: stage_.screen.saveGameData_To_MEM(); return;
        case AdChance::Due: break;
    }
    host::AdService* ads = host::Platform::ads();
    if (!ads || !ads->isAvailable(kAdPlacement)) return;  // asked again at the next chance
    ads->show(kAdPlacement);
    ads->cache(kAdPlacement);
    // Restarted before the save, so that the saved state includes it. The early return above
    // leaves the counter as it was.
    stage_.state.resetAdCounter();
    stage_.screen.saveGameData_To_MEM();
}

eng::Node* MessagePopups::showTimed(const TimedMessage& message, float rise) {
    eng::LabelBMFont* label = eng::LabelBMFont::create(message.text, "Font/bf_fhd.fnt");
    if (!label) return nullptr;
    label->setScale(stage_.s());
    label->setPosition(stage_.centre() + eng::Vec2(0, rise * stage_.s()));
    label->setOpacity(0);
    stage_.add(label, TimedMessage::kZ);
    label->runAction(eng::Sequence::create(eng::FadeIn::create(TimedMessage::kFadeTime), eng::DelayTime::create(message.holdTime),
                                           eng::FadeOut::create(TimedMessage::kFadeTime), removalStep(), nullptr));
    return label;
}

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/BaseLayer.h"
#include "state/EffectScreen.h"
#include "state/PlayerState.h"
#include "state/SharedEffects.h"

// Base of the progress screens: the screen base with the whole player state and the
// effects, popups and ad chance that every progress screen shares.
class SaveLayer : public BaseLayer, public PlayerState, private EffectScreen {
public:
    SaveLayer(const SaveLayer&) = delete;
    SaveLayer& operator=(const SaveLayer&) = delete;

    // Writes the screen's whole player state to the settings store.
    void saveGameData_To_MEM() override;

    // --- title backdrop ---------------------------------------------------------------------------
    void addTitleBG(bool withUnits, bool dim, int opacity) { effects_.addTitleBG(withUnits, dim, opacity); }

    // --- hit effects and damage numbers ------------------------------------------------------------
    void viewNormalDamEff(bool behind, eng::Vec2 pos, float strength) { effects_.viewNormalDamEff(behind, pos, strength); }
    void viewCritical(bool behind, eng::Vec2 pos, float strength) { effects_.viewCritical(behind, pos, strength); }
    void viewPureCriticalEff(bool behind, eng::Vec2 pos, float strength) { effects_.viewPureCriticalEff(behind, pos, strength); }
    void viewDamEff_WallPos(bool behind, eng::Vec2 pos) { effects_.viewDamEff_WallPos(behind, pos); }
    void createDamageWithNum(int32_t damage, eng::Vec2 unitPos, float unitHalfHeight, bool isParty) {
        effects_.createDamageWithNum(damage, unitPos, unitHalfHeight, isParty);
    }
    void opt_AllEffect() { effects_.opt_AllEffect(); }

    // --- pick-up, reward and floating-text effects, voices --------------------------------------------
    // Removes a finished effect node from the screen with clean-up; nothing for null.
    void spr_CompleteHandler(eng::Node* node) { remove_AddChild_Handler(node); }
    void viewItemGetEff_Pos(int32_t itemKind, eng::Vec2 pos) { effects_.viewItemGetEff_Pos(itemKind, pos); }
    void viewHealCurBPEff_Pos2(eng::Vec2 pos) { effects_.viewHealCurBPEff_Pos2(pos); }
    void viewItemNameGetted(eng::Vec2 itemPosition, const FloatingText& text) { effects_.viewItemNameGetted(itemPosition, text); }
    void viewString(const std::string& text, eng::Vec2 pos) { effects_.viewString(text, pos); }
    void runSoundEff_VoiceKind(int32_t voiceKind) { effects_.runSoundEff_VoiceKind(voiceKind); }
    void viewHarvestBoomEff(int32_t gameResType, eng::Vec2 pos) { effects_.viewHarvestBoomEff(gameResType, pos); }
    void viewGetReward(int32_t gameResType, int32_t amount, int xOffset) { effects_.viewGetReward(gameResType, amount, xOffset); }

    // --- versus record (addScoreAmt and getStringCurVSRank come with the player state) ----------------
    void show_VSRecord_Sub(VsDataViewType view, int32_t faceKind, int32_t total, int32_t wins, int32_t draws) {
        effects_.show_VSRecord_Sub(view, faceKind, total, wins, draws);
    }

    // --- message popups and interstitial ads --------------------------------------------------------
    void viewMsg_UpdateToNewestVersion() { effects_.viewMsg_UpdateToNewestVersion(); }
    void view_WifiConnection_Off() { effects_.view_WifiConnection_Off(); }
    void view_HaveToLoginGPGS() { effects_.view_HaveToLoginGPGS(); }
    void view_NeedMoreGems() { effects_.view_NeedMoreGems(); }
    void displayAd() { effects_.displayAd(); }

    // The screen base's particle flight and rising message, which the effects use too.
    void viewPtcEff(const std::string& name, eng::Vec2 from, eng::Vec2 to, float seconds) override {
        BaseLayer::viewPtcEff(name, from, to, seconds);
    }
    using BaseLayer::viewMsgEff;
    void viewMsgEff(const std::string& text, eng::Vec2 position, eng::Vec2 anchor, const eng::Color3B& colour) override {
        BaseLayer::viewMsgEff(text, position, anchor, colour);
    }

protected:
    SaveLayer();

private:
    // The currency counter, the BP panel, the text window and the display unit are not
    // built yet: until they are, the pick-ups stay in place, the panel does not jump, the
    // record rows are the screen base's stand-in windows and the record panels show no unit.
    std::optional<eng::Vec2> goldCounterPosition() const override { return std::nullopt; }
    std::optional<eng::Vec2> bpPanelPosition() const override { return std::nullopt; }
    void shakeBpPanel() override {}
    eng::Node* makeTextWindow(int preset, const std::string& text, eng::Vec2 origin) override;
    eng::Node* makeFaceUnit(int32_t, VsDataViewType) override { return nullptr; }

    SharedEffects effects_;
};

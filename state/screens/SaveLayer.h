#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/BaseLayer.h"
#include "app/CurrencyHolder.h"
#include "engine/MenuItem.h"
#include "engine/RefPtr.h"
#include "state/effects/EffectScreen.h"
#include "content/enums/GCCategory.h"
#include "state/records/PlayerState.h"
#include "state/save/SaveStore.h"
#include "state/services/ServiceScreen.h"
#include "state/effects/SharedEffects.h"

class CheatWarnLayer;
class DialogWindow;

namespace eng {
class Menu;
class Scene;
class Sprite;
}  // namespace eng

// Base of the progress screens: the screen base with the whole player state, the screen's
// music, the hooks through which overlays and pushed scenes reach the screen, and the
// effects, popups, ads and game-service reports that every progress screen shares.
//
// A subclass's init() runs SaveLayer::init() first (screen base, then the fresh state in the
// device language, the connectivity check, the reveal backdrop, the tutorial pointer and the
// rating-prompt texts), then loads the stored state where it needs it:
//   if (!SaveLayer::init()) return false;
//   loadGameData();                                  // or loadGameData_From_MEM()
//   if (endsSetUpUnderCheatWarning()) return true;   // title, region map, battle-ready, status, fusion
//
// The language is the player state's languageType (stored with the save); the screen base's
// getLanguageType() answers from it, and setLanguageType() writes it.
class SaveLayer : public BaseLayer,
                  public PlayerState,
                  public CurrencyHolder,
                  public ServiceScreen,
                  private EffectScreen {
public:
    static constexpr int kZTutorial = 1717;
    static constexpr int kZRevealBackdrop = 1722;
    static constexpr float kMusicInterval = 6.0f;

    // A bare progress screen: the state of a fresh game (the main menu's new game).
    static SaveLayer* create();
    SaveLayer();
    SaveLayer(const SaveLayer&) = delete;
    SaveLayer& operator=(const SaveLayer&) = delete;

    bool init() override;
    // The screen base's entry, then playBGM every 6 s (first tick 6 s after entry).
    void onEnter() override;
    // The screen base's exit, then the music timer is cancelled. A failed-save message still
    // showing goes with the screen, so the next failed save is told again.
    void onExit() override;

    // --- hooks of the progress screens, in slot order; the base versions only log ---------------
    virtual void refreshMenu();
    // The cash shop pushed over this screen closes; its owner pops it.
    virtual void closeShopScene(eng::Scene* shop);
    // Puts a summoned unit of the card on the field; false when no unit stands there afterwards
    // (the summon icon then gives its BP back).
    virtual bool addPartyMemeber(CardData_MEM* card, int column, int row);
    virtual void refreshCurPageSummonicons();
    virtual void refreshAllUnitDataIHave();
    virtual void viewInApp_VerifyFailed();
    // Base: loadGameData().
    virtual void loadGameData_From_MEM();
    // Base: saveGameData(). False (logged) when the state was not stored.
    bool saveGameData_To_MEM() override;

    // --- save -----------------------------------------------------------------------------------------
    // Loads the stored state when a save exists (a refused blob leaves the state as it was and
    // is kept under the store's backup key), runs the save-data check and, when it fails,
    // marks the state and puts the warning over the screen.
    SaveStore::LoadResult loadGameData();
    // Stores the screen's state. A save that is not written is told once, in the player's
    // language, until a save succeeds again; every later save tries again. A run without a
    // data folder keeps its saves in memory and tells nothing. False (logged) when not stored.
    bool saveGameData() { return saveState(*this); }
    // The same for another state (a new game that replaces this screen's).
    bool saveState(PlayerState& state);
    static bool isExistSaveFile() { return SaveStore::isExistSaveFile(); }
    // Marks the state (isCheatDetected) and puts CheatWarnLayer over the screen at z 1737, once.
    void view_CheatWarining();
    CheatWarnLayer* getCheatWarning() const { return cheatWarning_; }
    // The rule of the screens that show nothing but the warning over a failed save (title,
    // region map, battle-ready, status and fusion): call right after loading; true means the
    // set-up ends here, successfully.
    bool endsSetUpUnderCheatWarning() const;

    // --- music ----------------------------------------------------------------------------------------
    // Remembers the screen's music and its loop flag, then playBGM(0).
    void setBGM(const std::string& file, bool loop);
    // Plays the remembered music when music is on, a track is set (not " "), none is playing
    // and the director runs; a timer tick (dt not 0) does so only on an even random draw.
    void playBGM(float dt);

    // --- buttons (SaveLayerButtons.cpp) ---------------------------------------------------------------
    // A menu item of the pictures "<name>_n-ipadhd.png" and "<name>_a-ipadhd.png" at the screen
    // scale on a wide screen, else the "-hd" pair at twice the scale; an empty item, with
    // `failure` logged, when they cannot be made.
    eng::MenuItem* makePairButton(const std::string& name, const eng::MenuItem::Callback& onPress,
                                  const char* failure) const;
    // Such a button at the top-right corner, 80 s in from both edges (the screens' exit and the
    // battle's pause), in a menu of its own at the origin added at z.
    struct CornerButton {
        eng::MenuItem* item;
        eng::Menu* menu;
    };
    CornerButton addTopRightButton(const std::string& name, const eng::MenuItem::Callback& onPress, const char* failure,
                                   int z);

    // --- the screen's own parts -------------------------------------------------------------------------
    // Hidden black full-screen sprite behind the card reveals.
    eng::Sprite* getDrawCardBG() const { return drawCardBG_; }
    // The bouncing tutorial pointer; screens give it its text and position.
    DialogWindow* getTutorialPointer() const { return tutorialPointer_; }
    // Plays "Sound/eff_levelup.mp3" when sound effects are on; the position is not used.
    void showTutorial_AddEffWithPos(eng::Vec2 pos);
    void refreshTutorial() {}

    // --- one language field -------------------------------------------------------------------------
    LangType getLanguageType() const override;
    void setLanguageType(LangType lang) override;

    // --- currency counter and game-service reports ----------------------------------------------------
    int32_t getStoredGold() const override { return rs_Gold; }
    int32_t getStoredGems() const override { return rs_Gem; }
    PlayerState& playerState() override { return *this; }
    bool isInternetConnected() const override { return BaseLayer::isInternetConnected(); }
    void view_InternetConnection_Off() override { BaseLayer::view_InternetConnection_Off(); }
    void callGameCenter_Leaderboard(eng::Ref* sender, GCCategory category);
    void callGameCenter_Achievement(eng::Ref* sender);
    void send_GameCenter_Msg(GCCategory category, int32_t amount);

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

private:
    // Initialisation steps after the fresh state.
    void initUI();
    void addTutorial();
    void init_ReviewRequest();

    // The effects' view of the screen: its widget links, text windows and the registry's units.
    std::optional<eng::Vec2> goldCounterPosition() const override;
    std::optional<eng::Vec2> bpPanelPosition() const override;
    void shakeBpPanel() override;
    eng::Node* makeTextWindow(int preset, const std::string& text, eng::Vec2 origin) override;
    eng::Node* makeFaceUnit(int32_t unitKind, VsDataViewType view) override;

    SharedEffects effects_;
    // Children of the screen (the node tree owns them).
    eng::Sprite* drawCardBG_ = nullptr;
    DialogWindow* tutorialPointer_ = nullptr;
    CheatWarnLayer* cheatWarning_ = nullptr;
    // The failed-save message, kept to see whether it was still showing when the screen left.
    eng::RefPtr<eng::Node> saveFailedMessage_;
};

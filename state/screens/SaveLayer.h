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
//
// Split by topic: SaveLayer.cpp (set-up, hooks, save, music, services), SaveLayerCards.cpp
// (new cards and random draws), SaveLayerReveal.cpp (the reveal show of new cards),
// SaveLayerFusion.cpp (the fusion of two cards and its show), SaveLayerShop.cpp (the shop's
// unit offers).
class SaveLayer : public BaseLayer,
                  public PlayerState,
                  public CurrencyHolder,
                  public ServiceScreen,
                  private EffectScreen {
public:
    static constexpr int kZTutorial = 1717;
    static constexpr int kZRevealBackdrop = 1722;
    static constexpr int kZRevealLongParticles = 1723;
    static constexpr int kZRevealCard = 1724;
    static constexpr int kZRevealParticles = 1726;
    static constexpr float kRevealInterval = 6.3f;
    static constexpr float kBackdropFadeSeconds = 2.0f;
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

    // --- new cards (SaveLayerCards.cpp) --------------------------------------------------------------
    // Who writes the new cards to the data folder. Now: addCard saves once (cards and charge
    // together) and starts the reveal. ByCaller: the state changes and the backdrop shows, but
    // the caller, which saves more in the same write (a stage clear), saves and then calls
    // runCardDramaEff_In_ArrForShow_All(); until it does, the unit screens stay locked.
    enum class CardSave { Now, ByCaller };
    // Adds count cards, random draws (premium or normal) or new cards of the kind, queues a
    // copy of each for the reveal and charges the price once in resType (2 gold, 3 gems, any
    // other free). Refused (false, logged, nothing changed) when 250 or more cards are owned,
    // the kind is not collectable (0..67) or the save's work area cannot hold count more
    // cards; so 249 owned and a three-card draw give 252. A count of 0 or less adds and
    // charges nothing and is not refused.
    bool addCard(bool isRandom, bool isPremium, int32_t kind, int32_t count, int32_t resType, int32_t price,
                 CardSave save = CardSave::Now);
    // Adds copies of the cards (items included) and queues them for the reveal. Refused (false,
    // logged, nothing changed) for an empty list, one that would pass 249 owned cards, one
    // with a card of a kind that is not collectable, or one the save's work area cannot hold.
    bool addCard_WithArrCardDataMEM(const eng::RefVector<CardData_MEM>& cards, CardSave save = CardSave::Now);

    // --- the shop's unit offers (SaveLayerShop.cpp) ---------------------------------------------------
    // Regenerates the offers when forced or when they are due (isRefreshTimer of the stamp).
    void checkRefeshShopItemArr(bool force);
    // Ten new offers (five per unit tab), stamped with the 10-minute boundary of now, saved.
    void refreshShopItemArr();
    // True when more than 600 s have passed since t (seconds since the epoch), or the clock
    // stands before t (it was set back).
    bool isRefreshTimer(int64_t t) const;

    // --- the reveal show (SaveLayerReveal.cpp) ---------------------------------------------------------
    // Shows the first queued card at once and one more every 6.3 s until the queue is empty;
    // with two or more left after the first, the melting sound and the long pre-melt particles.
    // Another call while a show runs shows its first queued card at once and re-arms the step.
    void runCardDramaEff_In_ArrForShow_All();
    // One step: the first queued card jumps in from below, holds, grows and fades out (3 s),
    // with the melt sound twice and particles. The step that takes the last card clears
    // isDrawingCard and fades the backdrop; a step with an empty queue only ends the show.
    void runCardDramaEff_In_ArrJustShow_At_0(float dt);
    // isDrawingCard set and the backdrop black at once.
    void fadeOnCardBG();
    // isDrawingCard cleared; the backdrop fades out over 2 s and is then hidden.
    void fadeOffCardBG();
    void viewOffDrawCardBG();
    // The melt sound and the after-melt particles at the centre.
    void viewEff_melting();
    // Action callbacks of the shows: the card widget fades in or out over 0.5 s.
    void cabk_CardSprite_FadeIn(eng::Node* widget);
    void cabk_CardSprite_FadeOut(eng::Node* widget);

    // --- the fusion (SaveLayerFusion.cpp) -------------------------------------------------------------
    // The fused card of a and b: a new card in no list yet; null, logged, without a source.
    CardData_MEM* returnCardDataMEM_WithA_B(const CardData_MEM* a, const CardData_MEM* b);
    // Fuses two owned cards at once in the records (a and b leave the collection, their equipped
    // items go back to the owned items, the fused card comes last, the state is saved), then
    // plays the 10 s show; isDrawingCard holds until 9 s. Without a fused card nothing changes and
    // the lock and backdrop go again at once.
    void meltingCard(CardData_MEM* a, CardData_MEM* b);
    // The melting sound and the pre-melt particles at the centre for 2.5 s.
    void viewEff_PreMelting();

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
    // The tier collection panel of the unit book and the fusion screen, dimmed while a card is
    // shown over it; a child of the screen, null on the others.
    eng::Node* dimPanelNode = nullptr;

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
    // The steps of an addition; the public additions check the room and save.
    void addRandomCardMEM_WithAddShowArr();
    void addCardMEM_WithAddShowArr_WithMonKind(int32_t kind);
    void addCardMEM_ToCardMEMArr(const CardData_MEM* card);
    void addCardMEM_ToForShowArrMEM(const CardData_MEM* card);
    void finishAddition(CardSave save);
    void playCardShowSound(const char* file);
    // The fusion show's widgets: a source rising to its place and melting into the centre, and the
    // fused card; each holds its card until the widget is gone.
    void showFusionSource(const eng::RefPtr<CardData_MEM>& card, eng::Vec2 from, eng::Vec2 place);
    void showFusedCard(const eng::RefPtr<CardData_MEM>& card);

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

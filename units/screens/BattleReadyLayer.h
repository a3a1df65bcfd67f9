#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "actors/BattleReadyLink.h"
#include "host/HostBridge.h"
#include "units/rules/CompensationRules.h"
#include "units/screens/MenuLayer.h"

class DialogWindow;

namespace eng {
class Sprite;
}  // namespace eng

// The battle-ready screen, from which every lane battle and duel starts: the formation is
// chosen here by dragging unit icons, and the start button starts the battle (a campaign
// stage, an infinite run or a duel); the versus variant shows the match-making, ranking and
// achievement buttons instead. The host's versus and compensation calls reach the screen made
// last (CurrentScreen<BattleReadyLayer>).
//
// Split by topic: BattleReadyLayer.cpp (creation, layout, buttons, battle start, back, life
// cycle), BattleReadyLayerTouch.cpp (the drag machine), BattleReadyLayerHints.cpp (the drag
// hints, the first-stage tutorial, the infinite record panel), BattleReadyLayerVersus.cpp (the
// versus link: messages out and in), BattleReadyLayerMatch.cpp (match making and the start of
// a versus battle, the host's versus entry points), BattleReadyLayerReward.cpp (the compensation
// query, its check and the reward box).
class BattleReadyLayer final : public MenuLayer, public BattleReadyLink {
public:
    static constexpr SpnBtnType kStartKind = 8;
    static constexpr SpnBtnType kVsKind = 1;
    static constexpr SpnBtnType kRankKind = 15;
    static constexpr SpnBtnType kRecordKind = 16;
    static constexpr SpnBtnType kAchieveKind = 17;
    static constexpr int kZDragHint = 1717;
    static constexpr int kTutorialHandTag = 99;
    static constexpr int kZRewardBox = 1725;

    static eng::Scene* createScene(bool isVS, bool isInfinite);
    static BattleReadyLayer* create(bool isVS, bool isInfinite);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The back key runs backScene at once (which refuses while the popup is open).
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    void backScene(eng::Ref* sender) override;
    // The battle button at full opacity with a formed card, dimmed without; the page arrows
    // dimmed while there is one page.
    void refreshMenuItem() override;

    // The base's idle test, and no popup open, no scene change, the fade overlay clear.
    bool isAbleToWorkState() const;
    void createUI();
    void createMenu();
    // The current stage's card, from curRegion and curStageNo (region 0 stage 0 when missing).
    void settingStageSprite();
    // The start button: saves, fades out and 0.56 s later starts the battle of curBtType.
    void goToSingleBattle();
    void goToSingleBattle_Core();
    // The first-stage hint: drag a unit, then start the battle.
    void refreshTutorial();
    // The texts of the two drag hints.
    void refreshDialUI();
    // Every page and formation icon glides one step toward its target.
    void frameDraw(float dt);

    // --- match making (BattleReadyLayerMatch.cpp) ------------------------------------------------------
    // The VS button: when the screen is idle and the button active, "Trying to Connect.." and
    // 0.28 s later the checks of Wi-Fi, sign-in and store version, then the host's match maker.
    void showMatchMaker();
    void showMatchMaker_Core();
    // A peer's hello or a dummy start: saves and 0.56 s later pushes the versus battle; a
    // second start during the change does nothing.
    void goToVSBattle(bool isDummy);
    void goToVSBattle_Core(bool isDummy);
    // The host found no match: the battle against the dummy versus AI, unless a peer was matched.
    void checkDummyVsBattle();
    // The host's match maker was cancelled: a pending check or start is dropped.
    void runCancelVsBattle();
    // The host's versus calls reach the current battle-ready screen through these handlers.
    static void installNativeEntryPoints();

    // --- the compensation (BattleReadyLayerReward.cpp) --------------------------------------------------
    // Asks the host for the player id; it answers through the native entry point later.
    void askToJavaBugReward();
    // The host's answer, checked against this build's compensation list.
    void checkBugReward(const std::string& reply);
    // The check against a list: a reply that is no player id is refused; on the campaign and
    // infinite screens a listed player whose compensation of this version is not yet claimed
    // gets one reward box (one at most), jumping in place left of the centre.
    void checkBugRewardIn(const std::string& reply, std::span<const compensation_rules::Entry> list);
    // A touch on the visible box claims it: the shown card closes, and a granted box goes.
    // True when the touch was the box's.
    bool claimRewardBox(eng::Vec2 at);

    // --- the link a battle keeps to this screen (BattleReadyLayerVersus.cpp) ---------------------------
    void sendMsgToVS(NetMsgType type, bool flag, int32_t value, UnitSprite* unit, ItemSprite* item) override;
    std::optional<vs_msg::Bytes> getBytesFromVsMsg(NetMsgType type, bool flag, int32_t value, UnitSprite* unit,
                                                   ItemSprite* item) const override;
    void doWorkByRTMMsg(std::span<const uint8_t> bytes) override;
    // The host's delivery of the peer's bytes; a peer already replaced by the dummy versus AI
    // changes nothing.
    void receivePeerMsg(std::span<const uint8_t> bytes);
    void attachVersusBattle(FieldVersus* battle) override;
    void setDummyVSBattle() override;
    void leaveCurGameRoom() override;
    int32_t getVsRegion() const override { return vs_Region; }
    int32_t getVsZoneNum() const override { return vs_ZoneNum; }
    vs_msg::VsRecord getMyVsRecord() const override;
    vs_msg::VsRecord getRivalVsRecord() const override;
    void setRivalVsRecord(const vs_msg::VsRecord& record) override;
    void stopScreenWork() override;

    static constexpr int32_t kSummonPoints = 30;
    static constexpr float kMatchMakerDelay = 0.28f;

    SaveLayer* curBattleLayer = nullptr;  // the battle started from here; not owned
    FieldVersus* curVersusBattle = nullptr;  // the running versus battle, set by the battle; not owned
    int32_t vs_Region = 0;
    int32_t vs_ZoneNum = 0;
    uint8_t isVSMatched = 0;
    uint8_t isDummyVSBattle = 0;
    // Children of the screen (the node tree owns them); null when absent on this screen.
    SpineButton* startBtn = nullptr;
    SpineButton* vsBtn = nullptr;
    SpineButton* rankBtn = nullptr;
    SpineButton* recordBtn = nullptr;
    SpineButton* achieveBtn = nullptr;
    DialogWindow* releaseDial = nullptr;  // follows a formation icon dragged out of the column
    DialogWindow* selectDial = nullptr;   // follows a lifted icon over the column
    eng::Sprite* infiniteRecordBG = nullptr;
    eng::Sprite* newRecordBadge = nullptr;

    static constexpr const char* kMusic = "Sound/bgm_menu.mp3";
    static constexpr const char* kVersusMusic = "Sound/bgm_dungeon.mp3";
    static constexpr const char* kBattleInSound = "Sound/eff_battlein.mp3";

protected:
    void playScreenMusic() override;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    BattleReadyLayer() = default;
    ~BattleReadyLayer() override;
    // The factory's flags, then the initialisation.
    bool init(bool vs, bool infinite);

    void rollVersusStage();
    void createBg();
    void addDragHints();
    void addBattleButtons();
    void addVersusCaptions();
    void addInfiniteRecord();
    void addRecordRow(int32_t seconds, eng::Vec2 at, const eng::Color3B (&colours)[3]);
    void runStartedTutorial();
    // Calls a host method without an answer on the activity object; false when it is missing.
    static bool callHostVoid(host::HostMethodId id, const char* logName, const host::HostArg& arg = {});
    // "Match connect. Wait a second please.." for 9.5 s.
    void viewMatchConnected();
    // The peer's hello: the smaller region and zone, the rival's record, the start.
    void applyHello(const vs_msg::StageBlock& stage);

    // --- the drag machine (BattleReadyLayerTouch.cpp) ------------------------------------------------
    // The screen's own buttons; true when one took the touch.
    bool pressOwnButtons(eng::Touch* touch);
    void moveFormationCarry(eng::Touch* touch);
    void movePageCarry(eng::Touch* touch);
    void dropFormationCarry(eng::Touch* touch);
    // False when the drop opened the sell popup, which keeps the carry.
    bool dropPageCarry(eng::Touch* touch);
};

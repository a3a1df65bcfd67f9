#pragma once

#include <string>

#include "app/AppTypes.h"
#include "app/ScreenMetrics.h"
#include "engine/Color3B.h"
#include "engine/Layer.h"
#include "engine/RefVector.h"

class DialogWindow;
class GoldGemUI;
class SpineButton;

namespace eng {
class AudioEngine;
class CallFuncN;
class FiniteTimeAction;
class LabelAtlas;
class Menu;
class ParallaxNode;
class Sprite;
}  // namespace eng

// Base of every screen and overlay layer: the screen's metrics and language, the fade
// overlay and loading image, the tinted two-layer background, the common yes/no popup, the
// back-key switch, the connectivity check, the record box and the fire-and-forget effects.
//
// A subclass's init() calls BaseLayer::init() first. A screen change runs through
// beginSceneChange(): from then on touches and the back key do nothing on the screen, so no
// second change can start while the first one's fade runs. The common popup is used by one
// contract: set its text (setPopupText) and curPopUpType, call viewOnPopup(), answer in the
// overrides of clickPopupYes / clickPopupNo, and end them with closePopup().
class BaseLayer : public eng::Layer {
public:
    // Render bands of the screen base.
    static constexpr int kZBackground = -50;
    static constexpr int kZDialDim = -49;
    static constexpr int kZBackgroundUpper = 1700;
    static constexpr int kZParticle = 1707;
    static constexpr int kZTint = 1718;
    static constexpr int kZFade = 1719;
    static constexpr int kZBanner = 1720;
    static constexpr int kZPopup = 1730;  // dim; window 1731, title and text 1732, menu 1733
    static constexpr int kZLoading = 1736;
    static constexpr int kZOverlay = 1737;
    static constexpr int kZMessage = 1738;
    static constexpr float kFadeSeconds = 0.56f;

    BaseLayer(const BaseLayer&) = delete;
    BaseLayer& operator=(const BaseLayer&) = delete;

    // --- own virtual operations, in slot order ---------------------------------------------------
    // Answers of the common popup's buttons; the base versions only log.
    virtual void clickPopupYes(eng::Ref* sender);
    virtual void clickPopupNo(eng::Ref* sender);
    // Replaces both background layers by those of the zone, tinted by `tint` (0: no tint).
    virtual void drawBG(BGType zone, BGTimeCo tint);

    bool init() override;
    void onEnter() override;

    // --- what screens and widgets read ------------------------------------------------------------
    const ScreenMetrics& getMetrics() const { return metrics_; }
    const eng::Size& getWinSize() const { return winSize; }
    float getScreenScale() const { return metrics_.scale; }
    bool isWide() const { return metrics_.wide; }
    int getAspectClass() const { return metrics_.aspectClass; }
    // The screen's language. A plain screen keeps its own; a progress screen answers from the
    // player state's stored value, so there is one language field per screen.
    virtual LangType getLanguageType() const { return ownLanguage_; }
    virtual void setLanguageType(LangType lang) { ownLanguage_ = lang; }
    eng::AudioEngine* getAudioEngine() const { return audioEngine_; }
    bool isInternetConnected() const { return internetConnected_; }
    bool isNetworkCheckRunning() const { return networkCheckRunning_; }
    // Empty child on which delayed steps (scene changes after a fade) run.
    eng::Sprite* getActionRunner() const { return actionRunner_; }
    eng::Sprite* getFadeOverlay() const { return fadeOverlay_; }
    const eng::Color3B& getTintColour() const { return tintColour_; }
    bool isShadowScreenOn() const { return shadowScreen_; }

    // --- fades and the loading image -------------------------------------------------------------
    // None of them stops a fade still running on the overlay.
    void fadeIn();
    void fadeOut();
    void fadeOutWithLoading(LangType lang);
    void fadeInWithLoading();
    void fadeToWithLoading(LangType lang, int opacity);
    void fadeOffWithLoading();
    // The overlay from 200 to clear over `seconds`; with an image, a loading picture fades with it.
    void spotLoading(bool withImage, float seconds);
    void workOnLoading(LangType lang, bool flag);
    void workOffLoading();

    // --- scene changes ------------------------------------------------------------------------------
    // From the first half of a scene change (or the opening of a pushed scene) on, touches
    // that begin and the back key do nothing on this screen.
    void beginSceneChange() { changingScene_ = true; }
    // The change is over or called off (its scene could not be made, a pushed scene closed):
    // the screen answers again.
    void endSceneChange() { changingScene_ = false; }
    bool isChangingScene() const { return changingScene_; }

    // --- shadow screen: screens refuse touches while it is on ----------------------------------
    void shadowScreen_On();
    void shadowScreen_Off();

    // --- common popup ------------------------------------------------------------------------------
    int getCurPopUpType() const { return curPopUpType; }
    void setCurPopUpType(int type) { curPopUpType = type; }
    void setPopupText(const std::string& text);
    void viewOnPopup();
    void closePopup();
    // Visible while the popup is open; holds the dim, window, title, text and menu.
    eng::Node* getPopupRoot() const { return popupRoot_; }
    eng::Sprite* getPopupDim() const { return popupDim_; }
    eng::Sprite* getPopupWindow() const { return popupWindow_; }
    eng::Sprite* getPopupTitle() const { return popupTitle_; }
    DialogWindow* getPopupText() const { return popupText_; }
    eng::Menu* getPopupMenu() const { return popupMenu_; }

    // --- back key, connectivity, record box --------------------------------------------------------
    // On takes effect 0.1 s later, off on the next tick.
    void changeAble_BackKey(bool on);
    void turnOnBackKey();
    void turnOffBackKey();
    // Blocking check through the host activity; the answer is left in isInternetConnected().
    void tryToNetworkConnect(LangType lang);
    void view_InternetConnection_Off();
    void addRecordUI(int z);
    DialogWindow* getBestRecordLabel() const { return bestRecordLabel_; }
    DialogWindow* getPrevRecordLabel() const { return prevRecordLabel_; }

    // --- buttons and number labels the screens build alike (BaseLayerButtons.cpp) ---------------------
    // A skeleton button of the kind in the screen's language, placed and added at z; the options
    // overlay refreshes its caption. Null (logged by the button) when it cannot be made.
    SpineButton* addLanguageButton(SpnBtnType kind, eng::Vec2 position, int z);
    // A number of the character map "UI/ImgFont/num_nor_<colour>" ("wh" white, "gr" grey) sized for
    // the screen, anchored, placed and added at z.
    eng::LabelAtlas* addNumberLabel(const char* colour, int32_t value, eng::Vec2 position, eng::Vec2 anchor,
                                    int opacity, int z);

    // --- floating messages and effects ---------------------------------------------------------------
    void viewPtcEff(const std::string& name, eng::Vec2 from, eng::Vec2 to, float seconds);
    void viewMsg(const std::string& text, int z, eng::Vec2 position, float sizeFactor, float rise, float hold);
    // The balloon (null when none could be made), so a screen may still move it aside. It jumps
    // kBalloonJump x screen scale high once.
    static constexpr float kBalloonJump = 100.0f;
    DialogWindow* viewBalloonMsg(const std::string& text, int z, eng::Vec2 position, float jump, float hold,
                                 float fade);
    void viewDialEff(bool withFace, bool withDim, const std::string& text, int fontSize, DialType preset,
                     eng::Vec2 position, float delay, float hold);
    void viewMsgEff(const std::string& text);
    void viewMsgEff(const std::string& text, eng::Vec2 position, eng::Vec2 anchor, const eng::Color3B& colour);
    void viewSpineUI(const std::string& path, const std::string& animation, bool loop, eng::Vec2 position, int z,
                     float delay, int frames, bool autoRemove);
    void viewSpineUI_Core(const std::string& path, const std::string& animation, bool loop, eng::Vec2 position,
                          int frames, bool autoRemove);
    // Action-end callbacks: take a finished node off its parent, with clean-up; null is ignored.
    void spr_CompleteHandler(eng::Node* node);
    void remove_AddChild_Handler(eng::Node* node);

    // --- elements (read no field) ------------------------------------------------------------------------
    static float calc_DamageMul_Att_Def(EleType attacker, EleType target);
    static std::string getStringByEleType(LangType lang, EleType element);
    static std::string getStringTip(LangType lang, bool isRandom, bool wantHint, int tipNo);

protected:
    BaseLayer();
    // A full-screen rectangle of the colour, anchored at the lower left, added at z
    // to parent (this layer when null).
    eng::Sprite* makeScreenRect(const eng::Color3B& colour, uint8_t opacity, int z, eng::Node* parent = nullptr);
    ~BaseLayer() override;
    bool acceptsInput() const override { return !changingScene_; }

    // Fields screens use by their logged names.
    eng::Size winSize;
    int curPopUpType = 0;                        // kind of the open common popup, 0 none
    bool isVerNotiOn = false;                    // the new-heroes notice is open over this screen
    bool isHelpOn = false;                       // the options overlay is open over this screen
    // Buttons whose captions follow the language; the options overlay refreshes them on close.
    eng::RefVector<SpineButton> languageButtons;
    // The screen's widgets that effects fly to, set by the screens that build them; children
    // of the screen, not owned.
    GoldGemUI* goldGemUI = nullptr;  // the currency counter
    eng::Node* solarUI = nullptr;    // the lane battle's BP panel

private:
    void buildFadeNodes();
    void buildPopup();
    void showPopupParts(bool visible);
    eng::Sprite* makeLoadingPicture();
    void runFade(uint8_t from, uint8_t to);
    using NodeHandler = void (BaseLayer::*)(eng::Node*);
    // The last step of an effect: the node that ran it goes through `handler`.
    eng::CallFuncN* removalStep(NodeHandler handler);
    // Runs `steps` on a new empty child, which `handler` removes afterwards.
    void runOnCarrier(eng::FiniteTimeAction* steps, NodeHandler handler);
    eng::Node* makeBackgroundLayer(const std::string& file, const char* failure);
    void removeOwnChild(eng::Node* child);
    // A centred text window of a preset with its text origin at `origin`.
    DialogWindow* centredTextWindow(DialType preset, eng::Vec2 origin);

    ScreenMetrics metrics_;
    LangType ownLanguage_ = LangType::English;  // unused by the progress screens
    bool internetConnected_ = false;
    bool networkCheckRunning_ = false;
    bool shadowScreen_ = false;
    bool changingScene_ = false;
    eng::AudioEngine* audioEngine_ = nullptr;
    eng::Sprite* fadeOverlay_ = nullptr;
    eng::Sprite* actionRunner_ = nullptr;
    eng::Sprite* loadingHolder_ = nullptr;
    eng::Sprite* tintOverlay_ = nullptr;
    eng::Color3B tintColour_ = eng::Color3B::BLACK;
    eng::Node* popupRoot_ = nullptr;
    eng::Sprite* popupDim_ = nullptr;
    eng::Sprite* popupWindow_ = nullptr;
    eng::Sprite* popupTitle_ = nullptr;
    DialogWindow* popupText_ = nullptr;
    eng::Menu* popupMenu_ = nullptr;
    eng::ParallaxNode* background_ = nullptr;
    eng::Node* bgUpper_ = nullptr;
    DialogWindow* bestRecordLabel_ = nullptr;
    DialogWindow* prevRecordLabel_ = nullptr;
};

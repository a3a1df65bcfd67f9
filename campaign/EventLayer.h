#pragma once

#include <cstdint>
#include <string>

#include "content/enums/UnitKind.h"
#include "state/screens/SaveLayer.h"

class DialogWindow;
class UnitSprite;

namespace eng {
class Scene;
class SkeletonNode;
class Sprite;
}  // namespace eng

// The prologue played once at a new game: 79 script steps typed in a text window, with the
// speakers as face cuts left and right (the speaking side lit, the other dimmed) and a few
// background changes. A tap completes a typing text or, once it is complete, goes on; the
// skip button ends it at once; after the last step the region map replaces it. It loads the
// player state but changes and saves nothing, and it does not listen to the back key.
class EventLayer final : public SaveLayer {
public:
    static constexpr int kZFaceCut = 1701;
    static constexpr int kZTalk = 1702;
    static constexpr int kZButtons = 1710;
    static constexpr int kSkippedStep = 99999;
    static constexpr float kSkipDelay = 0.28f;
    static constexpr const char* kMusic = "Sound/bgm_shop.mp3";

    static eng::Scene* createScene();
    static EventLayer* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // Shows step curStep, or ends the prologue once curStep is past the last step.
    void runEventScene();
    // Replaces the face cut of a side; kind -1 only removes it.
    void runFaceCut(bool left, UnitKind kind);
    // Lights one side's face cut and dims the other's.
    void activeFaceCut(bool left);
    void runBgCut(BGType zone);
    // The skip button's hit test (63 points, scaled, around its place); a hit pulses it.
    bool isTouch_Spr(eng::Sprite* sprite, const eng::Touch* touch);
    // Shows the next button once the step's whole text is on screen.
    void frameDraw(float dt);

    int32_t getCurStep() const { return curStep; }
    const std::string& getCurTalk() const { return curTalk; }
    bool isEndedNow() const { return isEnded; }
    bool isSkippedNow() const { return isSkipped; }
    DialogWindow* getTalkWindow() const { return talkWindow; }
    eng::SkeletonNode* getNextBtn() const { return nextBtn; }
    eng::Sprite* getSkipNode() const { return skipNode; }
    UnitSprite* getFaceCut(bool left) const { return left ? faceCut_L : faceCut_R; }

protected:
    EventLayer() = default;
    ~EventLayer() override = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);

private:
    void addNextButton();
    void addSkipButton();
    void showStep(int32_t step);
    void endPrologue();

    // Children of the screen (the node tree owns them).
    DialogWindow* talkWindow = nullptr;
    eng::SkeletonNode* nextBtn = nullptr;
    eng::Sprite* skipNode = nullptr;
    bool isSkipped = false;
    int32_t curStep = 0;
    std::string curTalk;
    bool isEnded = false;
    UnitSprite* faceCut_L = nullptr;
    UnitSprite* faceCut_R = nullptr;
};

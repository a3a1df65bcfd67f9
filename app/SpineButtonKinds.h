#pragma once

#include <string>
#include <vector>

#include "app/AppTypes.h"
#include "engine/Color3B.h"
#include "engine/Vec2.h"

// The kinds that screens ask for by name.
namespace spn_btn {

inline constexpr SpnBtnType kMenuVersus = 0;     // round "img_con" button: the versus battle-ready screen
inline constexpr SpnBtnType kMenuNewGame = 21;   // text buttons of the main menu
inline constexpr SpnBtnType kMenuLoadGame = 22;
inline constexpr SpnBtnType kOptionLanguage = 23;
inline constexpr SpnBtnType kMenuUnitBook = 25;
inline constexpr SpnBtnType kMenuPartyPlayers1 = 29;  // 29 to 32: the party game for 1 to 4 players
inline constexpr SpnBtnType kMenuPartyPlayers2 = 30;
inline constexpr SpnBtnType kMenuPartyPlayers3 = 31;
inline constexpr SpnBtnType kMenuPartyPlayers4 = 32;
inline constexpr SpnBtnType kMenuShop = 33;
inline constexpr SpnBtnType kMenuOption = 34;
inline constexpr SpnBtnType kMenuBattle = 36;    // the big battle button: infinite run and duel
inline constexpr SpnBtnType kOptionSwitch = 37;  // on/off switch
inline constexpr SpnBtnType kBattleSpeed = 38;   // the battle-speed button of the lane battle

}  // namespace spn_btn

// A slot of a button's skeleton and the attachment it shows.
struct SlotAttachment {
    std::string slot;
    std::string attachment;
    bool operator==(const SlotAttachment&) const = default;
};

// One caption of a button: a single space means "no caption, leave the window as it is".
struct ButtonCaption {
    std::string text = " ";
    eng::Vec2 origin;  // already multiplied by the screen scale
    eng::Color3B colour{255, 255, 255};
};

// Class data of one skeleton-button kind.
struct SpineButtonKind {
    const char* skeleton = nullptr;  // file stem under "ObbImg2/UISpn/", null: no skeleton
    int hitWidth = 280;              // design units, before the scales
    int hitHeight = 152;
    float skeletonScale = 1;
    float rearmDelay = 1.5f;         // seconds after a press before the next touch
    bool background = true;          // press animations "run"/"wait", else "run_nobg"/"wait_nobg"
    bool stain = false;              // toggle poses tint the skeleton
    bool mirrored = false;           // drawn mirrored horizontally
};

// The state a touch test of a button reads.
struct ButtonTouchState {
    bool visible = true;
    bool hasSkeleton = true;
    int skeletonOpacity = 255;  // 255 active, 100 inactive
    bool touching = false;      // pressed, waiting for the re-arm delay
    bool locked = false;        // lock image shown
    bool coolingDown = false;   // cooldown covers shown
};

// The table of the 42 skeleton-button kinds and the rules that read it.
class SpineButtonKinds final {
public:
    SpineButtonKinds() = delete;

    static constexpr int kKindCount = 42;

    // The kind's class data; kinds outside 0..41 log and give the defaults (no skeleton).
    static SpineButtonKind kind(SpnBtnType type);
    static std::string skeletonJson(const SpineButtonKind& kind);
    static std::string skeletonAtlas(const SpineButtonKind& kind);
    // The touch box in whole points: design size x screen scale x skeleton scale.
    static void hitBox(const SpineButtonKind& kind, float screenScale, int& width, int& height);
    // Attachments set once after the skeleton is loaded.
    static std::vector<SlotAttachment> attachments(SpnBtnType type, LangType lang, bool systemVerLessThan7);
    // The "txt" attachment of the language button (kind 23).
    static std::string languageAttachment(LangType lang);
    // Main and sub caption in the language (sub caption defaults 90 points below).
    static void captions(SpnBtnType type, LangType lang, float screenScale, ButtonCaption& main, ButtonCaption& sub);
    static const char* runAnimation(const SpineButtonKind& kind) { return kind.background ? "run" : "run_nobg"; }
    static const char* waitAnimation(const SpineButtonKind& kind) { return kind.background ? "wait" : "wait_nobg"; }
    // Only a ready button (visible, active, not pressed, unlocked, not cooling
    // down) accepts a touch inside its box; the box is in the parent's coordinates.
    static bool acceptsTouch(const ButtonTouchState& state, eng::Vec2 position, int hitWidth, int hitHeight, eng::Vec2 touch);
};

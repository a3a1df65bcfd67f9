#pragma once

#include <cstdint>
#include <string>

#include "app/AppTypes.h"
#include "engine/Color3B.h"
#include "engine/Color4F.h"
#include "engine/Color4B.h"
#include "engine/Size.h"
#include "engine/TextAlignment.h"
#include "engine/Vec2.h"

class DialogWindow;

namespace eng {
class LabelAtlas;
class LabelBMFont;
class LabelBase;
class Node;
class SkeletonNode;
class Sprite;
}  // namespace eng

// Static helpers every screen shares: number texts, balance formulas, palettes,
// box tests, the label and box builders and the counting step of number labels.
class AppUtils final {
public:
    AppUtils() = delete;

    static std::string intToString(int value);
    static std::string intToString(int64_t value);

    // attack - defence, never below 0 (in 64 bits, so extreme values cannot wrap).
    static int getAtt(int attack, int defence);
    // Stat gain of one level-up of a stat whose current value is n.
    static int getAmtPmPlus(int n);
    // Gold price of one stat level-up; a multiple of 10, at least 50.
    static int getReqGoldLvUp(ItemEffType kind, int stat, UnitTier tier);
    // One smoothing step: a + (b - a) * min(t, 0.5).
    static eng::Vec2 Lerp(eng::Vec2 a, eng::Vec2 b, float t);

    static eng::Color3B getCoBy(CoType colour);
    static eng::Color3B getCoBy(BGTimeCo tint);
    // Header and body fill of a framed box; unknown kinds log and use kind 0.
    static void getBoxColours(BoxKind kind, eng::Color3B& header, eng::Color3B& body);
    // Slot colour of the skeleton tint; unknown statuses log and use white.
    static eng::Color4F getStainColour(StainStatus status);

    // Box test of a sprite: the point lies within half the content size (truncated
    // to whole points, integer halves) of the position, edges included. Anchor and
    // scale are ignored; the point and the position are in the same coordinates.
    static bool isTouchInside(eng::Vec2 position, eng::Size contentSize, eng::Vec2 point);
    // The same test on a node's position and content size; false for a null node.
    static bool isTouchInside(const eng::Node* sprite, eng::Vec2 point);
    // The same test for a box of whole-point width and height around a position.
    static bool isInsideBox(eng::Vec2 position, int width, int height, eng::Vec2 point);

    // One step of a counting label from shown toward target: the whole way when
    // within 1, 1 while the difference is at most 10, difference / 8 up to 100,
    // difference / 4 beyond. Differences are taken in 64 bits.
    static int countStep(int shown, int target);
    // Text of the counting text window: prefix, number, suffix; " " stands for none.
    static std::string countText(const std::string& prefix, int value, const std::string& suffix);

    // Scale that stretches a picture of the given length to a length; a picture
    // without size is left unscaled instead of dividing by zero.
    static float stretchScale(float length, float pictureLength);

    // Clamps a double into the int range (NaN to 0) before converting.
    static int clampToInt(double value);

    // --- fusion outcome (AppUtilsFusion.cpp) ---------------------------------------------------
    // The tier of a collectable kind, as the unit roster gives it.
    using TierOf = UnitTier (*)(int32_t unitKind);
    // The kind of the card fused from kinds a and b (collectable, 0..67): a itself when they
    // are equal; else a tier rolled around theirs, and the first other kind of that tier met
    // on a walk over the kinds from a random start in a random direction, the Dragon passed
    // over three times in four. Never a or b when they differ.
    static int32_t getUnitKindinMelting_ByTier(int32_t a, int32_t b, TierOf tierOf);
    // The target tier of the roll d (0..100) for the tiers of the two kinds, clamped to 0..5.
    static int32_t fusionTargetTier(int d, int32_t tierA, int32_t tierB);

    // --- builders (AppUtilsNodes.cpp) --------------------------------------------------------
    // A text window of preset 4 with the alignment, text origin and palette colour,
    // showing the text; not added to any parent.
    static DialogWindow* makeDialog(const std::string& text, eng::Vec2 origin, LbAlignType alignment, CoType colour);
    // The same window, added to parent at z 1710 before it shows the text.
    static void addDialog(eng::Node* parent, const std::string& text, eng::Vec2 origin, LbAlignType alignment,
                          CoType colour);
    // An empty sprite holding a system-font label (outlined when outlineSize is above 0) at z 1.
    static eng::Sprite* getSprFromStr(const std::string& text, eng::Size dimensions, eng::TextHAlignment hAlign,
                                      eng::TextVAlignment vAlign, const std::string& fontName, float fontSize,
                                      eng::Color3B colour, eng::Color4B outlineColour, int outlineSize);
    // Digit-atlas label of the value (28 x 36 cells from "0"), unscaled.
    static eng::LabelAtlas* getLbATL(int value, CoType colour, eng::Vec2 anchor, int opacity);
    // Bitmap-font label of the value or the text, left-aligned, unscaled.
    static eng::LabelBMFont* getLbBMF(int value, CoType colour, eng::Vec2 anchor, int opacity);
    static eng::LabelBMFont* getLbBMF(const std::string& text, CoType colour, eng::Vec2 anchor, int opacity);
    // A framed box; placing the returned node at a point puts the box's anchor point there.
    static eng::Sprite* getBoxSpr(BoxKind kind, eng::Vec2 anchor, eng::Size size, int headerHeight, int opacity);
    // Tints every slot of the skeleton by the status, but slots named "eye", which stay white.
    static void stainSpn(eng::SkeletonNode* skeleton, StainStatus status);
    // One counting step of a number label toward target (nothing when null or already there).
    static void refreshLbAmt(eng::LabelBase* label, int* shown, const int* target);
    // One counting step of a text window showing prefix, number, suffix; instant jumps to target.
    static void refreshLbAmt(bool instant, DialogWindow* window, int* shown, const int* target,
                             const std::string& prefix, const std::string& suffix);

    static constexpr int kDialogZ = 1710;
};

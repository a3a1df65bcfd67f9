#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Color4F.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/Renderer.h"
#include "engine/StandIns.h"
#include "engine/skeleton/AnimationTracks.h"
#include "engine/skeleton/SkeletonPose.h"
#include "engine/skeleton/TrackEntry.h"

namespace eng {

class Texture2D;

// A node showing a skeletal animation read from "<name>.json" and "<name>.atlas".
// The load-time scale scales the skeleton's data (bones, pictures), not the node or its
// children. Animations play on tracks (0 and up) and are advanced every frame while the
// node is on stage. The node's colour and opacity tint every slot, so FadeTo and TintTo
// work on it.
//
// When the files are missing (or unreadable) the node is a stand-in: it accepts every
// call, remembers animations, colours and attachments, has the nominal size and role the
// stand-in tables give its file (StandIns), and lets non-looping animations end after a
// nominal second. A button, icon, panel, backdrop or effect is drawn as its shape centred on
// the node's origin, with the words its attachments and animation carry; a unit or an
// unknown skeleton as a figure standing on the origin with its track-0 animation (a unit
// also with its name and side). Every animation asked for is noted in the resource registry.
//   auto* s = SkeletonNode::create("ObbImg2/UISpn/btn.json", "ObbImg2/UISpn/btn.atlas", 1.0f);
//   s->setMix("wait", "run", 0.1f);
//   s->setAnimation(0, "run", false);
//   s->addAnimation(0, "wait", true);
class SkeletonNode final : public Node {
public:
    // How long an animation of a stand-in lasts.
    static constexpr float kStandInDuration = 1.0f;

    // Never null: missing files give a stand-in.
    static SkeletonNode* create(const std::string& jsonFile, const std::string& atlasFile, float scale = 1.0f);
    SkeletonNode();
    ~SkeletonNode() override;
    bool init(const std::string& jsonFile, const std::string& atlasFile, float scale);

    bool isStandIn() const { return !pose_; }
    // What a unit's stand-in shows of it: its name over the figure, its side's colour, and
    // which way its art faces unmirrored (the figure faces the way the art would).
    void setStandInIdentity(const std::string& name, const Color3B& side, bool artFacesRight);
    // Only the name over the figure (empty: none, where a label beside it already names it).
    void setStandInName(const std::string& name) {
        standInName_ = name;
        paintStale_ = true;
    }
    // Whether the figure writes the animation it plays at its feet (a portrait's pose means
    // nothing to a player).
    void setStandInMotionShown(bool shown) {
        standInMotionShown_ = shown;
        paintStale_ = true;
    }
    // The role the node plays where one art serves several (the battle button as Infinite or
    // Duel): its stand-in shows the words the tables give that role instead of its attachments'.
    void setStandInRole(const std::string& role) {
        standInRole_ = role;
        paintStale_ = true;
    }
    const std::string& getStandInRole() const { return standInRole_; }
    float getDataScale() const { return scale_; }

    // --- tracks ---------------------------------------------------------------------------
    // Null for an unknown animation (the track keeps what it plays).
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0.0f);
    void clearTrack(int track = 0);
    void clearTracks();
    TrackEntry* getCurrent(int track = 0) const { return tracks_.getCurrent(track); }
    // The animation playing on a track, or empty.
    std::string getAnimationName(int track = 0) const;
    bool hasAnimation(const std::string& name) const;
    void setMix(const std::string& from, const std::string& to, float duration) { tracks_.setMix(from, to, duration); }
    void setDefaultMix(float duration) { tracks_.setDefaultMix(duration); }
    float getMix(const std::string& from, const std::string& to) const { return tracks_.getMix(from, to); }
    void setTimeScale(float scale) { tracks_.setTimeScale(scale); }
    float getTimeScale() const { return tracks_.getTimeScale(); }

    // --- pose -------------------------------------------------------------------------------
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // Horizontal mirror of the skeleton about its origin.
    void setFlipX(bool flip);
    bool isFlipX() const { return flipX_; }

    // --- slots (a missing slot or attachment is ignored) -------------------------------------
    // Slot names in draw order (for a stand-in, those its stand-in table gives it).
    std::vector<std::string> getSlotNames() const;
    bool hasSlot(const std::string& slot) const;
    void setSlotColor(const std::string& slot, const Color4F& color);
    // White for an unknown slot.
    Color4F getSlotColor(const std::string& slot) const;
    // An empty attachment name hides the slot.
    void setAttachment(const std::string& slot, const std::string& attachment);
    // The attachment the slot shows, or empty.
    std::string getAttachment(const std::string& slot) const;
    // The position, in node space, of the bone carrying the slot (for a stand-in, the table's
    // place at the load-time scale); zero for an unknown slot.
    Vec2 getSlotBonePosition(const std::string& slot) const;
    // A bone's position in node space and in world space; zero (node space) when unknown.
    Vec2 getBonePosition(const std::string& bone) const;
    Vec2 getBoneWorldPosition(const std::string& bone) const { return convertToWorldSpace(getBonePosition(bone)); }

    // --- colour --------------------------------------------------------------------------------
    // On (the default): the opacity also darkens the colour the pictures are tinted with,
    // so a fade goes through black; off: the opacity changes only their alpha.
    void setOpacityModifiesColor(bool on) { opacityModifiesColor_ = on; }
    bool isOpacityModifiesColor() const { return opacityModifiesColor_; }

    // --- listeners for every entry (after the entry's own) ------------------------------------------
    void setStartListener(TrackEntry::Listener listener) { onStart_ = std::move(listener); }
    void setCompleteListener(TrackEntry::Listener listener) { onComplete_ = std::move(listener); }
    void setEndListener(TrackEntry::Listener listener) { onEnd_ = std::move(listener); }
    void setEventListener(TrackEntry::EventListener listener) { onEvent_ = std::move(listener); }

    // --- frame -------------------------------------------------------------------------------------
    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& world) override;

    // A picture to draw: `quad.dest` is in the picture's own space, which `transform` places
    // in node space.
    struct Quad {
        AffineTransform transform;
        TexturedQuad quad;
    };
    // The pictures of the current pose, in draw order, tinted by node and slot colours.
    std::vector<Quad> collectQuads() const;
    // Where a stand-in draws, in node space.
    Rect getStandInRect() const;
    // How a stand-in draws now: its shape or figure, words, motion and facing. Kept between
    // draws: the words are looked up again when an attachment, the animation playing or queued,
    // or the stand-in tables and language change; the colours when the tint or facing changes.
    const SkeletonStandInPaint& standInPaint() const;
    // The same paint with its colours worked out afresh, not taken from those kept for every
    // skeleton by look and tint.
    SkeletonStandInPaint freshStandInPaint() const;

private:
    struct StandInSlot {
        Color4F color;
        std::string attachment;
    };
    // What the stand-in's words depend on, and what its colours depend on.
    struct WordsKey {
        uint64_t revision = 0;  // 0: never looked up
        const Animation* current = nullptr;
        const Animation* queued = nullptr;
        bool operator==(const WordsKey&) const = default;
    };
    struct TintKey {
        Color3B tint;
        uint8_t opacity = 0;
        bool opacityModifiesColor = true;
        bool flipX = false;
        bool operator==(const TintKey&) const = default;
    };
    struct StandInWordsShown {
        std::string words;                    // the words the art carries, a line each
        const StandInWords* state = nullptr;  // a state word, which colours the shape
        bool bare = false;
    };
    StandInWordsShown lookUpStandInWords() const;
    // The paint's shape, words, name and motion; then its colours, which alone follow the tint.
    void describeStandInPaint(const StandInWordsShown& shown) const;
    void colourStandInPaint(const StandInWordsShown& shown, const TintKey& tint) const;
    void workOutStandInColours(const StandInWordsShown& shown, const TintKey& tint, SkeletonStandInPaint& out) const;
    const Animation* resolve(const std::string& name);
    void deliverNotices();
    void refreshWorld();
    int slotIndex(const std::string& slot) const;
    // A stand-in's place of the slot, or null.
    const StandInSlotPlace* standInSlotPlace(const std::string& slot) const;
    // What the opacity scales the tint's colour by: the opacity (0..1) when it modifies the
    // colour, else 1.
    float colorOpacityFactor() const;

    std::string name_;  // the skeleton file, as the registry notes it
    std::shared_ptr<const SkeletonData> data_;
    std::vector<RefPtr<Texture2D>> pages_;  // by atlas page; null for a missing picture
    std::unique_ptr<SkeletonPose> pose_;  // null for a stand-in
    AnimationTracks tracks_;
    std::unordered_map<std::string, Animation> standInAnimations_;
    std::map<std::string, StandInSlot> standInSlots_;
    StandInLook standInLook_;
    std::span<const StandInSlotPlace> standInSlotPlaces_;
    std::string standInName_;
    std::string standInRole_;
    Color3B standInSide_ = Color3B::WHITE;
    bool standInArtFacesRight_ = true;
    bool standInMotionShown_ = true;
    mutable SkeletonStandInPaint paint_;
    mutable WordsKey paintWords_;
    mutable TintKey paintTint_;
    mutable StandInWordsShown shownWords_;
    mutable uint64_t paintLookKey_ = 0;  // what the colours follow besides the tint
    mutable bool paintStale_ = true;  // an attachment or the identity changed
    float scale_ = 1.0f;
    bool flipX_ = false;
    bool opacityModifiesColor_ = true;
    TrackEntry::Listener onStart_, onComplete_, onEnd_;
    TrackEntry::EventListener onEvent_;
};

}  // namespace eng

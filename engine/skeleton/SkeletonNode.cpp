#include "engine/skeleton/SkeletonNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ResourceRegistry.h"
#include "engine/StandIns.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/actions/ColorLerp.h"
#include "engine/skeleton/SkeletonDataCache.h"

namespace eng {

namespace {

// Bounding box of the set-up pose's pictures, for files that state no size.
Size poseBounds(const SkeletonPose& pose) {
    // Opposite extremes, so that the first picture sets all four limits.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (std::size_t i = 0; i < pose.slotCount(); ++i) {
        const AttachmentData* a = pose.slot(i).attachment;
        if (!a) continue;
        const int bone = pose.data().slots[i].bone;
        const AffineTransform t = pose.bone(bone).world * AffineTransform::translation(a->x, a->y);
        const Rect box = t.apply(Rect(-a->width * 0.5f, -a->height * 0.5f, a->width, a->height));
        minX = std::min(minX, box.getMinX());
        minY = std::min(minY, box.getMinY());
        maxX = std::max(maxX, box.getMaxX());
        maxY = std::max(maxY, box.getMaxY());
    }
    // If no slot shows a picture the limits are still crossed, and the size is zero rather than a
    // huge negative.
    return minX > maxX ? Size::ZERO : Size(maxX - minX, maxY - minY);
}

}  // namespace

SkeletonNode* SkeletonNode::create(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    return createAutoreleased<SkeletonNode>(jsonFile, atlasFile, scale);
}

SkeletonNode::SkeletonNode() : tracks_([this](const std::string& name) { return resolve(name); }) {}

SkeletonNode::~SkeletonNode() = default;

bool SkeletonNode::init(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    if (!Node::init()) return false;
    name_ = jsonFile;
    scale_ = scale;
    data_ = SkeletonDataCache::getInstance().load(jsonFile, atlasFile, scale);
    standInLook_ = StandIns::lookFor(jsonFile);
    if (!data_) standInSlotPlaces_ = StandIns::slotsFor(jsonFile);
    Size size = standInLook_.size * scale;
    if (data_) {
        pose_ = std::make_unique<SkeletonPose>(data_);
        for (const AtlasPage& page : data_->atlas.getPages()) {
            // Pages are added in atlas order, because a region's page number is used as an index
            // into this list.
            pages_.emplace_back(TextureCache::getInstance().addImage(page.file));
        }
        const Size stated = data_->size.width > 0 && data_->size.height > 0 ? data_->size : poseBounds(*pose_);
        if (stated.width > 0 && stated.height > 0) size = stated;
    }
    setContentSize(size);
    return true;
}

// Without data any name gets an animation with no keys and a fixed duration, made on first use and
// reused later, so that a track still has a length to run through.
const Animation* SkeletonNode::resolve(const std::string& name) {
    if (data_) return data_->findAnimation(name);
    auto [it, added] = standInAnimations_.try_emplace(name);
    if (added) {
        it->second.name = name;
        it->second.duration = kStandInDuration;
    }
    return &it->second;
}

// --- tracks ------------------------------------------------------------------------------

TrackEntry* SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    ResourceRegistry::getInstance().requestAnimation(name_, name);
    return tracks_.setAnimation(track, name, loop);
}

TrackEntry* SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    ResourceRegistry::getInstance().requestAnimation(name_, name);
    return tracks_.addAnimation(track, name, loop, delay);
}

void SkeletonNode::clearTrack(int track) { tracks_.clearTrack(track); }

void SkeletonNode::clearTracks() { tracks_.clearTracks(); }

std::string SkeletonNode::getAnimationName(int track) const {
    const TrackEntry* entry = tracks_.getCurrent(track);
    return entry ? entry->getAnimationName() : std::string();
}

// Without data every name counts as present, in step with resolve, which makes one up for it.
bool SkeletonNode::hasAnimation(const std::string& name) const { return !data_ || data_->findAnimation(name); }

// --- pose --------------------------------------------------------------------------------

void SkeletonNode::setToSetupPose() {
    if (!pose_) return;
    pose_->setToSetupPose();
    // World transforms are derived from the bones' local values, so they must be rebuilt or
    // positions and drawing would still show the old pose.
    refreshWorld();
}

void SkeletonNode::setBonesToSetupPose() {
    if (!pose_) return;
    pose_->setBonesToSetupPose();
    refreshWorld();
}

void SkeletonNode::setSlotsToSetupPose() {
    // Colours and attachments don't enter the bones' transforms, so no refresh is needed.
    if (pose_) pose_->setSlotsToSetupPose();
}

// The mirroring goes into the bones' world transforms, not the node's own, so it is rebuilt at
// once and kept for each later refresh.
void SkeletonNode::setFlipX(bool flip) {
    flipX_ = flip;
    refreshWorld();
}

void SkeletonNode::refreshWorld() {
    if (pose_) pose_->updateWorldTransforms(flipX_);
}

// --- slots -------------------------------------------------------------------------------

int SkeletonNode::slotIndex(const std::string& slot) const { return data_ ? data_->findSlot(slot) : -1; }

std::vector<std::string> SkeletonNode::getSlotNames() const {
    std::vector<std::string> names;
    if (data_) {
        for (const SlotData& s : data_->slots) names.push_back(s.name);
    }
    // Adds nothing when data is loaded, since init then leaves this list unfilled.
    for (const StandInSlotPlace& s : standInSlotPlaces_) names.emplace_back(s.name);
    return names;
}

const StandInSlotPlace* SkeletonNode::standInSlotPlace(const std::string& slot) const {
    for (const StandInSlotPlace& s : standInSlotPlaces_) {
        if (slot == s.name) return &s;
    }
    return nullptr;
}

bool SkeletonNode::hasSlot(const std::string& slot) const { return slotIndex(slot) >= 0 || standInSlotPlace(slot); }

void SkeletonNode::setSlotColor(const std::string& slot, const Color4F& color) {
    if (!pose_) {
        standInSlots_[slot].color = color;
        return;
    }
    const int i = slotIndex(slot);
    if (i >= 0) pose_->slot(i).color = color;
}

Color4F SkeletonNode::getSlotColor(const std::string& slot) const {
    if (!pose_) {
        const auto it = standInSlots_.find(slot);
        return it == standInSlots_.end() ? Color4F::WHITE : it->second.color;
    }
    const int i = slotIndex(slot);
    return i >= 0 ? pose_->slot(i).color : Color4F::WHITE;
}

void SkeletonNode::setAttachment(const std::string& slot, const std::string& attachment) {
    if (!pose_) {
        standInSlots_[slot].attachment = attachment;
        paintStale_ = true;
        return;
    }
    pose_->setAttachment(slotIndex(slot), attachment);
}

std::string SkeletonNode::getAttachment(const std::string& slot) const {
    if (!pose_) {
        const auto it = standInSlots_.find(slot);
        return it == standInSlots_.end() ? std::string() : it->second.attachment;
    }
    const int i = slotIndex(slot);
    const AttachmentData* a = i >= 0 ? pose_->slot(i).attachment : nullptr;
    // Gives the name of what the slot shows now, which may differ from the set-up pose; empty when
    // it shows nothing.
    return a ? a->name : std::string();
}

Vec2 SkeletonNode::getSlotBonePosition(const std::string& slot) const {
    if (const StandInSlotPlace* place = standInSlotPlace(slot)) {
        return {place->x * scale_ * (flipX_ ? -1.0f : 1.0f), place->y * scale_};
    }
    const int i = slotIndex(slot);
    if (!pose_ || i < 0) return Vec2::ZERO;
    const AffineTransform& w = pose_->bone(data_->slots[i].bone).world;
    return {w.tx, w.ty};
}

Vec2 SkeletonNode::getBonePosition(const std::string& bone) const {
    const int i = data_ ? data_->findBone(bone) : -1;
    // A found bone implies loaded data, and init builds the pose along with it, so the pose needs
    // no test of its own.
    if (i < 0) return Vec2::ZERO;
    const AffineTransform& w = pose_->bone(i).world;
    return {w.tx, w.ty};
}

// --- frame -------------------------------------------------------------------------------

void SkeletonNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();  // again after a cleanup: a node may come back on stage
}

// The order matters: listeners are told last, so they see bones and slots as they stand after this
// tick. The world transforms are rebuilt only when apply returns true.
void SkeletonNode::update(float dt) {
    tracks_.update(dt);
    if (pose_ && tracks_.apply(*pose_)) refreshWorld();
    if (tracks_.hasNotices()) deliverNotices();  // most ticks raise none
}

// Listeners may remove this node or change its tracks: the node stays alive until the end
// of the frame, and notices raised meanwhile wait for the next tick.
void SkeletonNode::deliverNotices() {
    // Taking the list out of the tracks first means that a listener starting another animation
    // can't alter the vector being walked.
    std::vector<AnimationTracks::Notice> notices = tracks_.takeNotices();
    if (notices.empty()) return;
    // Holds the node through the loop, as a listener may drop the last other reference to it.
    retain();
    for (AnimationTracks::Notice& n : notices) {
        TrackEntry& e = *n.entry;
        switch (n.kind) {
            case AnimationTracks::Notice::Kind::Start:
                // In each case the entry's own listener runs before the node's, so a handler for
                // one playback comes ahead of the general one.
                if (e.onStart_) e.onStart_(e);
                if (onStart_) onStart_(e);
                break;
            case AnimationTracks::Notice::Kind::Complete:
                if (e.onComplete_) e.onComplete_(e);
                if (onComplete_) onComplete_(e);
                break;
            case AnimationTracks::Notice::Kind::End:
                if (e.onEnd_) e.onEnd_(e);
                if (onEnd_) onEnd_(e);
                break;
            case AnimationTracks::Notice::Kind::Event:
                if (e.onEvent_) e.onEvent_(e, n.event);
                if (onEvent_) onEvent_(e, n.event);
                break;
        }
    }
    // Balances the retain above but puts the release off. A plain release could destroy the node
    // here, while the next line still uses its tracks.
    autorelease();
    // Hands the vector back so that its storage can serve later notices.
    tracks_.reuseNotices(std::move(notices));  // a figure raises a few every second
}

// Turns the pose into quads in the node's space, in slot order, which is the draw order. Slots
// with no attachment or no atlas region give no quad.
std::vector<SkeletonNode::Quad> SkeletonNode::collectQuads() const {
    std::vector<Quad> quads;
    if (!pose_) return quads;
    const Color3B tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.0f;
    // Folds the division by 255 into the factor, because the tint's channels are bytes while slot
    // and attachment colours run from 0 to 1.
    const float rgb = colorOpacityFactor() / 255.0f;
    for (std::size_t i = 0; i < pose_->slotCount(); ++i) {
        const SkeletonPose::Slot& slot = pose_->slot(i);
        const AttachmentData* a = slot.attachment;
        // The original size is a divisor further down, so a region without one is skipped.
        if (!a || !a->region || a->region->originalWidth <= 0 || a->region->originalHeight <= 0) continue;
        const AtlasRegion& r = *a->region;
        const SlotData& slotData = data_->slots[i];
        Quad q;
        // Applied from right to left: scale the picture, turn it, move it to its place on the
        // bone, then follow the bone. Rotation is stored counter-clockwise, so 30 degrees is
        // passed as -30 clockwise.
        q.transform = pose_->bone(slotData.bone).world * AffineTransform::translation(a->x, a->y) *
                      AffineTransform::rotationClockwise(-a->rotation) * AffineTransform::scaling(a->scaleX, a->scaleY);
        TexturedQuad& quad = q.quad;
        // A page number outside the list gives a null texture instead of a read out of range.
        quad.texture = r.page >= 0 && static_cast<std::size_t>(r.page) < pages_.size() ? pages_[r.page] : nullptr;
        quad.source = Rect(r.x, r.y, r.width, r.height);
        quad.sourceRotated = r.degrees == 90;
        // The kept part of a picture whose blank borders were stripped by the packer.
        const float sx = a->width / r.originalWidth, sy = a->height / r.originalHeight;
        // The offset and size are in pixels of the original picture and are scaled to the
        // attachment. An original of 200 by 100 shown at 100 by 50 scales by 0.5; a kept part of
        // 120 by 60 at offset 20, 10 lands at -40, -20 with size 60 by 30, measured from the
        // centre.
        quad.dest = Rect(-a->width * 0.5f + r.offsetX * sx, -a->height * 0.5f + r.offsetY * sy, r.width * sx,
                         r.height * sy);
        // Node, slot and attachment alpha multiply: 0.5, 0.5 and 1 give 0.25.
        const float alpha = opacity * slot.color.a * a->color.a;
        quad.color = Color4B(channelByte(tint.r * rgb * slot.color.r * a->color.r),
                             channelByte(tint.g * rgb * slot.color.g * a->color.g),
                             channelByte(tint.b * rgb * slot.color.b * a->color.b), channelByte(alpha));
        quad.blend = slotData.blend;
        quads.push_back(q);
    }
    return quads;
}

// With the flag set, the colour channels fade along with the node's opacity; otherwise they keep
// their strength and only alpha falls. Slot and attachment alpha play no part here.
float SkeletonNode::colorOpacityFactor() const {
    return opacityModifiesColor_ ? getDisplayedOpacity() / 255.0f : 1.0f;
}

void SkeletonNode::draw(Renderer& renderer, const AffineTransform& world) {
    if (!pose_) {
        renderer.drawSkeletonStandIn(world, getStandInRect(), standInPaint());
        return;
    }
    // Quads are in the node's space, so the node's world transform is applied last. Drawing them
    // in list order lets later slots cover earlier ones.
    for (const Quad& q : collectQuads()) renderer.drawQuad(world * q.transform, q.quad);
}

}  // namespace eng

/*
 * Turns a skeleton's setup data, and the local bone values written over it, into bone transforms
 * in skeleton space. Construction copies the setup values and works out the transforms once. After
 * that, moving a bone or resetting it leaves its transform stale until updateWorldTransforms runs.
 * Bones and slots keep the indices they have in the skeleton data.
 */
#include "engine/skeleton/SkeletonPose.h"

namespace eng {

// The data must not be null: both lists take their sizes through data_, which is declared first
// and so initialised first.
SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), bones_(data_->bones.size()), slots_(data_->slots.size()) {
    setToSetupPose();
    updateWorldTransforms(false);
}

void SkeletonPose::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void SkeletonPose::setBonesToSetupPose() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& b = data_->bones[i];
        Bone& live = bones_[i];
        live.x = b.x;
        live.y = b.y;
        live.rotation = b.rotation;
        live.scaleX = b.scaleX;
        live.scaleY = b.scaleY;
    }
}

void SkeletonPose::setSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const SlotData& s = data_->slots[i];
        slots_[i].color = s.color;
        slots_[i].attachment = s.attachment.empty() ? nullptr : data_->findAttachment(static_cast<int>(i), s.attachment);
    }
}

void SkeletonPose::updateWorldTransforms(bool flipX) {
    const AffineTransform root = AffineTransform::scaling(flipX ? -1.0f : 1.0f, 1.0f);
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Bone& b = bones_[i];
        // Bones turn counter-clockwise; the engine's helper turns clockwise.
        const AffineTransform local = AffineTransform::translation(b.x, b.y) *
                                      AffineTransform::rotationClockwise(-b.rotation) *
                                      AffineTransform::scaling(b.scaleX, b.scaleY);
        const int parent = data_->bones[i].parent;
        // A parent must come before its children in the data, since its transform is read here as
        // already updated. Only root bones take the mirror directly: with flipX a root at x 10
        // lands at -10, and its children inherit the flip.
        b.world = (parent < 0 ? root : bones_[parent].world) * local;
    }
}

bool SkeletonPose::setAttachment(int slot, const std::string& name) {
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) return false;
    if (name.empty()) {
        slots_[slot].attachment = nullptr;
        return true;
    }
    const AttachmentData* attachment = data_->findAttachment(slot, name);
    if (!attachment) return false;
    slots_[slot].attachment = attachment;
    return true;
}

}  // namespace eng

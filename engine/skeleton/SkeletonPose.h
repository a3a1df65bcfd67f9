#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AffineTransform.h"
#include "engine/Color4F.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

// The live pose of one skeleton: each bone's local values and its transform in skeleton
// space, each slot's colour and attachment. Animations write the local values; the world
// transforms follow in updateWorldTransforms.
class SkeletonPose final {
public:
    struct Bone {
        float x = 0.0f;
        float y = 0.0f;
        float rotation = 0.0f;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        AffineTransform world;  // bone space to skeleton (node) space
    };
    struct Slot {
        Color4F color;
        const AttachmentData* attachment = nullptr;
    };

    explicit SkeletonPose(std::shared_ptr<const SkeletonData> data);
    SkeletonPose(const SkeletonPose&) = delete;
    SkeletonPose& operator=(const SkeletonPose&) = delete;

    const SkeletonData& data() const { return *data_; }
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // Mirrors the whole skeleton about its origin's vertical axis.
    void updateWorldTransforms(bool flipX);

    Bone& bone(int index) { return bones_[index]; }
    const Bone& bone(int index) const { return bones_[index]; }
    Slot& slot(int index) { return slots_[index]; }
    const Slot& slot(int index) const { return slots_[index]; }
    std::size_t boneCount() const { return bones_.size(); }
    std::size_t slotCount() const { return slots_.size(); }
    // Shows the named attachment of the slot's skins; an empty name hides the slot.
    // False (and no change) when no skin has that attachment for the slot.
    bool setAttachment(int slot, const std::string& name);

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace eng

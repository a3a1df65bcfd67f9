/*
 * Looks up parts of a skeleton by name. Bones and slots are scanned in order, so the first of two
 * equal names wins, and -1 means no match. Attachments and animations come back as pointers into
 * this data, which stay valid only while their map entries do.
 */
#include "engine/skeleton/SkeletonData.h"

namespace eng {

int SkeletonData::findBone(const std::string& name) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::findSlot(const std::string& name) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const AttachmentData* SkeletonData::findAttachment(int slot, const std::string& name) const {
    if (slot < 0) return nullptr;
    for (const Skin& skin : skins) {
        // A skin may list fewer slots than the skeleton has; the search then goes on to the next
        // skin.
        if (static_cast<std::size_t>(slot) >= skin.slots.size()) continue;
        const auto it = skin.slots[slot].find(name);
        if (it != skin.slots[slot].end()) return &it->second;
    }
    return nullptr;
}

const Animation* SkeletonData::findAnimation(const std::string& name) const {
    const auto it = animations.find(name);
    return it == animations.end() ? nullptr : &it->second;
}

}  // namespace eng

#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/BlendFunc.h"
#include "engine/Color4F.h"
#include "engine/Size.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/TextureAtlas.h"

namespace eng {

// A bone of the set-up pose, relative to its parent (which always comes earlier).
struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;  // degrees, counter-clockwise
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float length = 0.0f;
};

// A slot: the place in the draw order where one of a bone's attachments shows.
struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the set-up pose; empty for none
    Color4F color;
    BlendFunc blend = BlendFunc::NORMAL;
};

// A picture fixed to a bone: a region of the atlas placed by its centre. Meshes are kept
// as the rectangle that bounds them.
struct AttachmentData {
    std::string name;
    std::string path;  // the atlas region's name
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float width = 0.0f;
    float height = 0.0f;
    Color4F color;
    const AtlasRegion* region = nullptr;  // null when the atlas lacks it
};

// A named set of attachments per slot.
struct Skin {
    std::string name;
    std::vector<std::map<std::string, AttachmentData>> slots;  // by slot index, then attachment name
};

// Everything read from a skeleton file and its atlas; shared by every node showing it.
struct SkeletonData {
    SkeletonData() = default;
    SkeletonData(const SkeletonData&) = delete;  // attachments point into the atlas
    SkeletonData& operator=(const SkeletonData&) = delete;

    float scale = 1.0f;
    Size size;  // as the file states it (scaled); zero when it states none
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;  // the default skin first
    std::vector<EventData> events;
    std::unordered_map<std::string, Animation> animations;
    TextureAtlas atlas;

    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    // Looks in the default skin, then in the others; null when no skin has it.
    const AttachmentData* findAttachment(int slot, const std::string& name) const;
    const Animation* findAnimation(const std::string& name) const;
};

}  // namespace eng

#pragma once

#include <array>
#include <string>
#include <vector>

namespace eng {

class SkeletonPose;

// A named event the skeleton file declares, with its default values.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// An event fired by an animation at a given time.
struct SkeletonEvent {
    std::string name;
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// One key of a timeline: up to four values, and how the values go on to the next key.
struct Keyframe {
    float time = 0.0f;
    std::array<float, 4> values{};
    bool stepped = false;  // holds its values until the next key; else linear
};

// Keys in time order; sampled between them.
struct KeyTimeline {
    enum class Property { Rotate, Translate, Scale, Color };
    Property property = Property::Rotate;
    int target = 0;  // bone index, or slot index for colours
    std::vector<Keyframe> keys;

    // The values at a time (the first key's before it, the last key's after it).
    std::array<float, 4> sample(float time) const;
};

// Switches a slot's attachment at given times (an empty name hides it).
struct AttachmentTimeline {
    int slot = 0;
    std::vector<std::pair<float, std::string>> keys;
};

// A named animation: timelines that pose bones and slots, and events.
class Animation final {
public:
    std::string name;
    float duration = 0.0f;
    std::vector<KeyTimeline> timelines;
    std::vector<AttachmentTimeline> attachments;
    std::vector<SkeletonEvent> events;  // in time order

    // Poses the skeleton at a time, blending from its current values by weight (0..1).
    // An animation mixing out into `next` keeps full weight where `next` takes over and
    // fades by weight where `next` keys nothing, so its own keys ease back to the set-up pose.
    void apply(SkeletonPose& pose, float time, float weight, const Animation* next = nullptr) const;
    bool keys(KeyTimeline::Property property, int target) const;
    bool keysAttachment(int slot) const;
    // Appends the events with lastTime < time <= now (lastTime < 0 includes time 0).
    void collectEvents(float lastTime, float now, std::vector<SkeletonEvent>& out) const;
};

}  // namespace eng

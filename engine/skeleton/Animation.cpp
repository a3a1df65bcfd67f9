/*
 * Samples keyed timelines at a time and blends the results into a pose. Animation::apply reads
 * bone keys relative to the set-up pose and mixes them with what the pose already holds, so the
 * order in which animations are applied matters. Attachments switch instead of blending, and
 * collectEvents only copies events out of a time window.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/SkeletonPose.h"

namespace eng {

namespace {

// The signed difference from a to b in degrees, taken the short way round.
float angleDelta(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    // fmod leaves d between -360 and 360, so one correction is enough: from 350 to 10 gives -340,
    // then 20.
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

float mix(float from, float to, float alpha) { return from + (to - from) * alpha; }

}  // namespace

std::array<float, 4> KeyTimeline::sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().values;
    if (time >= keys.back().time) return keys.back().values;
    // The returns above leave time between the first and last key, so a later key exists and so
    // does the one before it.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (a.stepped || b.time <= a.time) return a.values;
    const float t = (time - a.time) / (b.time - a.time);
    std::array<float, 4> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Only a rotation's first value is an angle. Halfway between keys of 350 and 10 it gives
        // 360, where a plain mix would swing back to 180.
        out[i] = property == Property::Rotate && i == 0 ? a.values[0] + angleDelta(a.values[0], b.values[0]) * t
                                                         : mix(a.values[i], b.values[i], t);
    }
    return out;
}

bool Animation::keys(KeyTimeline::Property property, int target) const {
    return std::any_of(timelines.begin(), timelines.end(),
                       [&](const KeyTimeline& t) { return t.property == property && t.target == target; });
}

bool Animation::keysAttachment(int slot) const {
    return std::any_of(attachments.begin(), attachments.end(), [&](const AttachmentTimeline& t) { return t.slot == slot; });
}

void Animation::apply(SkeletonPose& pose, float time, float weight, const Animation* next) const {
    const SkeletonData& data = pose.data();
    for (const KeyTimeline& timeline : timelines) {
        // Where next keys the same target, fading here as well would let the set-up pose show
        // through. With set-up 0, this key 40 and next 80, halfway gives 40 and then 60; with both
        // fading it would be 20 and then 50.
        const float alpha = next && next->keys(timeline.property, timeline.target) ? 1.0f : weight;
        const std::array<float, 4> v = timeline.sample(time);
        // Colour keys are absolute and target a slot, so this branch must leave before the target
        // is used as a bone index.
        if (timeline.property == KeyTimeline::Property::Color) {
            Color4F& c = pose.slot(timeline.target).color;
            c = Color4F(mix(c.r, v[0], alpha), mix(c.g, v[1], alpha), mix(c.b, v[2], alpha), mix(c.a, v[3], alpha));
            continue;
        }
        const BoneData& setup = data.bones[timeline.target];
        SkeletonPose::Bone& bone = pose.bone(timeline.target);
        switch (timeline.property) {
            case KeyTimeline::Property::Rotate:
                bone.rotation += angleDelta(bone.rotation, setup.rotation + v[0]) * alpha;
                break;
            case KeyTimeline::Property::Translate:
                bone.x = mix(bone.x, setup.x + v[0], alpha);
                bone.y = mix(bone.y, setup.y + v[1], alpha);
                break;
            case KeyTimeline::Property::Scale:
                bone.scaleX = mix(bone.scaleX, setup.scaleX * v[0], alpha);
                bone.scaleY = mix(bone.scaleY, setup.scaleY * v[1], alpha);
                break;
            case KeyTimeline::Property::Color:
                break;
        }
    }
    // Attachments cannot blend: they switch at half weight.
    for (const AttachmentTimeline& timeline : attachments) {
        const float alpha = next && next->keysAttachment(timeline.slot) ? 1.0f : weight;
        // Before its first key a timeline leaves the slot alone. This test also ensures that key -
        // 1 below exists.
        if (alpha < 0.5f || timeline.keys.empty() || time < timeline.keys.front().first) continue;
        auto key = std::upper_bound(timeline.keys.begin(), timeline.keys.end(), time,
                                    [](float t, const auto& k) { return t < k.first; });
        pose.setAttachment(timeline.slot, (key - 1)->second);
    }
}

void Animation::collectEvents(float lastTime, float now, std::vector<SkeletonEvent>& out) const {
    for (const SkeletonEvent& e : events) {
        // The window is open at its start, so an event on the border of two ticks fires once: one
        // at 0.2 belongs to 0.1..0.2, not to 0.2..0.3.
        const bool after = lastTime < 0.0f ? e.time >= 0.0f : e.time > lastTime;
        if (after && e.time <= now) out.push_back(e);
    }
}

}  // namespace eng

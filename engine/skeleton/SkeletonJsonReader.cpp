/*
 * Parses skeleton JSON in one pass into a fresh SkeletonData, turning the names in the file into
 * indices and pointers as it goes. Each section therefore relies on those before it: bones, slots,
 * skins, events, then animations, with the atlas in place before them all. Bad bones or slots end
 * the load with null, because later indices would be meaningless; a bad entry in the later
 * sections is skipped and the rest is kept. Positions and lengths are scaled while reading, so
 * users of the data must not scale them again.
 */
#include "engine/skeleton/SkeletonJsonReader.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace eng {

namespace {

using Json = nlohmann::json;

// A value of the wrong type counts as missing: "x": "5" gives the fallback, not 5. The same holds
// for the helpers below.
float number(const Json& j, const char* key, float fallback) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// A number written with a decimal point, such as 2.0, is a float to the parser and gives the
// fallback.
int integer(const Json& j, const char* key, int fallback) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::string text(const Json& j, const char* key, const std::string& fallback = {}) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// The member if it passes the given type test, for example &Json::is_object, else null. The
// pointer leads into the parsed document and is good only while that document lives.
const Json* member(const Json& j, const char* key, bool (Json::*is)() const noexcept) {
    const auto it = j.find(key);
    return it != j.end() && ((*it).*is)() ? &*it : nullptr;
}

// "rrggbbaa" (or "rrggbb") to 0..1 channels; anything else stays white.
Color4F parseColor(const std::string& hex) {
    // The length test also catches the empty string, so a missing colour ends up white.
    if (hex.size() != 8 && hex.size() != 6) return Color4F::WHITE;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const std::string pair = hex.substr(i * 2, 2);
        char* end = nullptr;
        const long v = std::strtol(pair.c_str(), &end, 16);
        // strtol stops at the first character that is no hex digit, so a pair like "f!" leaves end
        // before the terminator and the whole colour falls back to white.
        if (*end != '\0') return Color4F::WHITE;
        channels[i] = static_cast<float>(v) / 255.0f;
    }
    // "ff8000" gives 1, about 0.502 and 0, with alpha left at its initial 1.
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Screen is drawn as additive here; an empty or unknown name gives normal blending.
BlendFunc parseBlend(const std::string& name) {
    if (name == "additive" || name == "screen") return BlendFunc::ADDITIVE;
    if (name == "multiply") return BlendFunc::MULTIPLY;
    return BlendFunc::NORMAL;
}

// Fills the SkeletonData it refers to, which must already hold its atlas. readBones and readSlots
// report failure and the caller must stop on it; the other sections have no result and leave out
// what they can't use. Both the data and the source name are held by reference, so they must
// outlive the reader.
class Reader {
public:
    Reader(SkeletonData& data, float scale, const std::string& source) : data_(data), scale_(scale), source_(source) {}

    bool readBones(const Json& bones) {
        for (const Json& b : bones) {
            if (!b.is_object()) return fail("a bone is not an object");
            BoneData bone;
            bone.name = text(b, "name");
            if (bone.name.empty()) return fail("a bone has no name");
            const std::string parent = text(b, "parent");
            if (!parent.empty()) {
                // The search sees only the bones pushed so far, so a parent's index is lower than
                // its child's. This lets a single walk from the front meet each parent before its
                // children.
                bone.parent = data_.findBone(parent);
                if (bone.parent < 0) return fail("bone \"" + bone.name + "\" comes before its parent");
            }
            // Positions and the length take the load scale; angles and scale factors are ratios or
            // degrees and stay as they are.
            bone.x = number(b, "x", 0) * scale_;
            bone.y = number(b, "y", 0) * scale_;
            bone.rotation = number(b, "rotation", 0);
            bone.scaleX = number(b, "scaleX", 1);
            bone.scaleY = number(b, "scaleY", 1);
            bone.length = number(b, "length", 0) * scale_;
            data_.bones.push_back(bone);
        }
        return true;
    }

    bool readSlots(const Json& slots) {
        for (const Json& s : slots) {
            if (!s.is_object()) return fail("a slot is not an object");
            SlotData slot;
            slot.name = text(s, "name");
            // A slot without a "bone" text searches for the empty name, which no bone has since
            // readBones refuses it.
            slot.bone = data_.findBone(text(s, "bone"));
            if (slot.name.empty() || slot.bone < 0) return fail("slot \"" + slot.name + "\" has no bone");
            slot.attachment = text(s, "attachment");
            slot.color = parseColor(text(s, "color", "ffffffff"));
            slot.blend = parseBlend(text(s, "blend"));
            data_.slots.push_back(slot);
        }
        return true;
    }

    // Skins are an object of skin name to slots, or a list of {name, attachments}.
    void readSkins(const Json& skins) {
        if (skins.is_object()) {
            // The parser keeps object members sorted by name, so skins in this form come in name
            // order, not in the order of the file.
            for (const auto& [name, slots] : skins.items()) addSkin(name, slots);
        } else if (skins.is_array()) {
            for (const Json& skin : skins) {
                if (const Json* slots = skin.is_object() ? member(skin, "attachments", &Json::is_object) : nullptr) {
                    addSkin(text(skin, "name"), *slots);
                }
            }
        }
        const auto isDefault = [](const Skin& s) { return s.name == "default"; };
        // Puts the default skin first, where SkeletonData expects it, and keeps the others in
        // their order: "blue", "default", "red" becomes "default", "blue", "red".
        std::stable_partition(data_.skins.begin(), data_.skins.end(), isDefault);
    }

    void readEvents(const Json& events) {
        for (const auto& [name, e] : events.items()) {
            if (!e.is_object()) continue;
            // These values are the defaults that readEventKeys uses for a key that states none of
            // its own.
            data_.events.push_back({name, integer(e, "int", 0), number(e, "float", 0), text(e, "string")});
        }
    }

    void readAnimations(const Json& animations) {
        for (const auto& [name, a] : animations.items()) {
            if (!a.is_object()) continue;
            Animation animation;
            animation.name = name;
            // Each part is optional. An animation with none of them is still stored, with no keys
            // to apply, so it can be found by name.
            if (const Json* bones = member(a, "bones", &Json::is_object)) readBoneTimelines(*bones, animation);
            if (const Json* slots = member(a, "slots", &Json::is_object)) readSlotTimelines(*slots, animation);
            if (const Json* events = member(a, "events", &Json::is_array)) readEventKeys(*events, animation);
            data_.animations.emplace(name, std::move(animation));
        }
    }

    bool fail(const std::string& why) {
        log("SkeletonJsonReader: %s: %s", source_.c_str(), why.c_str());
        return false;
    }

private:
    // Builds one skin against the slot list, which must be complete by now. Entries for unknown
    // slots and attachments of kinds that draw nothing are left out without failing the load.
    void addSkin(const std::string& name, const Json& slots) {
        Skin skin;
        skin.name = name;
        // One map per slot, even for slots the skin leaves empty, so that an index from findSlot
        // can be used on any skin directly.
        skin.slots.resize(data_.slots.size());
        for (const auto& [slotName, attachments] : slots.items()) {
            const int slot = data_.findSlot(slotName);
            if (slot < 0 || !attachments.is_object()) continue;
            for (const auto& [attachmentName, a] : attachments.items()) {
                if (!a.is_object()) continue;
                AttachmentData attachment;
                if (readAttachment(attachmentName, a, attachment)) skin.slots[slot].emplace(attachmentName, attachment);
            }
        }
        data_.skins.push_back(std::move(skin));
    }

    // Regions and meshes; other kinds (bounding boxes, paths, points, clips) draw nothing.
    bool readAttachment(const std::string& name, const Json& a, AttachmentData& out) {
        // An attachment that states no type is a region.
        const std::string type = text(a, "type", "region");
        const bool mesh = type == "mesh" || type == "linkedmesh";
        if (type != "region" && !mesh) return false;
        out.name = name;
        // The region name comes from "path", else "name", else the attachment's own key: a key
        // "head" with the name "face/head" and no path looks for "face/head".
        out.path = text(a, "path", text(a, "name", name));
        out.x = number(a, "x", 0) * scale_;
        out.y = number(a, "y", 0) * scale_;
        out.rotation = number(a, "rotation", 0);
        out.scaleX = number(a, "scaleX", 1);
        out.scaleY = number(a, "scaleY", 1);
        out.width = number(a, "width", 0) * scale_;
        out.height = number(a, "height", 0) * scale_;
        out.color = parseColor(text(a, "color", "ffffffff"));
        // A mesh with a stated size keeps it. One without is measured, and dropped if that fails;
        // a plain region passes here even with zero size.
        if (mesh && (out.width <= 0 || out.height <= 0) && !meshBounds(a, out)) return false;
        // The pointer leads into the atlas owned by the same SkeletonData, which is why the atlas
        // has to reach its final place before skins are read.
        out.region = data_.atlas.findRegion(out.path);
        // The attachment is kept even so: its name can still be found and selected, while
        // SkeletonNode skips it when drawing.
        if (!out.region) log("SkeletonJsonReader: %s: the atlas has no region \"%s\"", source_.c_str(), out.path.c_str());
        return true;
    }

    // A mesh without a stated size: the box around its vertices (unweighted meshes only,
    // where the vertex list holds one x, y pair per texture coordinate pair).
    bool meshBounds(const Json& a, AttachmentData& out) {
        const Json* vertices = member(a, "vertices", &Json::is_array);
        const Json* uvs = member(a, "uvs", &Json::is_array);
        // Equal list lengths are the sign of an unweighted mesh. A size below 2 would leave the
        // limits below untouched.
        if (!vertices || !uvs || vertices->size() != uvs->size() || vertices->size() < 2) return false;
        // The limits start at the opposite extremes so that the first vertex replaces all four.
        float minX = std::numeric_limits<float>::max(), minY = minX;
        float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
        // Steps over x, y pairs; the i + 1 test keeps a list of odd length from being read past
        // its end.
        for (std::size_t i = 0; i + 1 < vertices->size(); i += 2) {
            if (!(*vertices)[i].is_number() || !(*vertices)[i + 1].is_number()) return false;
            const float x = (*vertices)[i].get<float>() * scale_, y = (*vertices)[i + 1].get<float>() * scale_;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        // The box becomes a picture placed by its centre. With scale 0.5, x from 20 to 60 is read
        // as 10 to 30, which gives a centre of 20 and a width of 20.
        out.x = (minX + maxX) * 0.5f;
        out.y = (minY + maxY) * 0.5f;
        out.width = maxX - minX;
        out.height = maxY - minY;
        // The box is measured along the axes of the vertices, so a rotation or scale read earlier
        // is replaced by neutral values.
        out.rotation = 0;
        out.scaleX = out.scaleY = 1;
        // Vertices all on one horizontal or vertical line give a box with no area, and the caller
        // then drops the mesh.
        return out.width > 0 && out.height > 0;
    }

    // Makes one KeyTimeline per bone and supported kind. The kind sets the property and the lambda
    // that fills a frame, while readKeys does the work common to all. An unknown bone costs only
    // its own timelines.
    void readBoneTimelines(const Json& bones, Animation& animation) {
        for (const auto& [boneName, timelines] : bones.items()) {
            const int bone = data_.findBone(boneName);
            if (bone < 0 || !timelines.is_object()) {
                log("SkeletonJsonReader: %s: animation \"%s\" moves no bone \"%s\"", source_.c_str(),
                    animation.name.c_str(), boneName.c_str());
                continue;
            }
            for (const auto& [kind, keys] : timelines.items()) {
                if (!keys.is_array()) continue;
                KeyTimeline timeline;
                timeline.target = bone;
                if (kind == "rotate") {
                    timeline.property = KeyTimeline::Property::Rotate;
                    readKeys(keys, timeline, animation, [](const Json& k, Keyframe& f) {
                        // The angle may stand under either key: "angle" wins, then "value", then
                        // 0.
                        f.values[0] = number(k, "angle", number(k, "value", 0));
                    });
                } else if (kind == "translate") {
                    timeline.property = KeyTimeline::Property::Translate;
                    // A local copy lets the lambda capture the scale alone instead of the whole
                    // reader.
                    const float s = scale_;
                    readKeys(keys, timeline, animation, [s](const Json& k, Keyframe& f) {
                        f.values[0] = number(k, "x", 0) * s;
                        f.values[1] = number(k, "y", 0) * s;
                    });
                } else if (kind == "scale") {
                    timeline.property = KeyTimeline::Property::Scale;
                    readKeys(keys, timeline, animation, [](const Json& k, Keyframe& f) {
                        // An axis left out reads as 1, the neutral scale, where a translation
                        // falls back to 0.
                        f.values[0] = number(k, "x", 1);
                        f.values[1] = number(k, "y", 1);
                    });
                } else {
                    continue;  // shear and constraint timelines are not used
                }
                animation.timelines.push_back(std::move(timeline));
            }
        }
    }

    // Colour keys become a KeyTimeline like those of bones, with the slot index as target.
    // Attachment keys hold names, which can't be blended, so they go to a list of their own.
    void readSlotTimelines(const Json& slots, Animation& animation) {
        for (const auto& [slotName, timelines] : slots.items()) {
            const int slot = data_.findSlot(slotName);
            if (slot < 0 || !timelines.is_object()) {
                log("SkeletonJsonReader: %s: animation \"%s\" changes no slot \"%s\"", source_.c_str(),
                    animation.name.c_str(), slotName.c_str());
                continue;
            }
            for (const auto& [kind, keys] : timelines.items()) {
                if (!keys.is_array()) continue;
                if (kind == "color" || kind == "rgba") {
                    KeyTimeline timeline;
                    timeline.property = KeyTimeline::Property::Color;
                    timeline.target = slot;
                    readKeys(keys, timeline, animation, [](const Json& k, Keyframe& f) {
                        // Accepts either key; a missing or malformed colour becomes opaque white.
                        const Color4F c = parseColor(text(k, "color", text(k, "rgba", "ffffffff")));
                        f.values = {c.r, c.g, c.b, c.a};
                    });
                    animation.timelines.push_back(std::move(timeline));
                } else if (kind == "attachment") {
                    AttachmentTimeline timeline;
                    timeline.slot = slot;
                    for (const Json& k : keys) {
                        if (!k.is_object()) continue;
                        const float time = number(k, "time", 0);
                        // A null or missing name is stored as the empty string, which in SlotData
                        // stands for no attachment.
                        timeline.keys.emplace_back(time, text(k, "name"));
                        // The duration grows to the latest key of any timeline: keys at 0, 0.5 and
                        // 1.2 make it at least 1.2.
                        animation.duration = std::max(animation.duration, time);
                    }
                    // Sorted by time whatever the order in the file; a stable sort keeps keys with
                    // equal times in file order.
                    std::stable_sort(timeline.keys.begin(), timeline.keys.end(),
                                     [](const auto& a, const auto& b) { return a.first < b.first; });
                    animation.attachments.push_back(std::move(timeline));
                }
            }
        }
    }

    void readEventKeys(const Json& keys, Animation& animation) {
        for (const Json& k : keys) {
            if (!k.is_object()) continue;
            const std::string name = text(k, "name");
            // Only events declared at the top level can fire, so readEvents has to run before the
            // animations are read.
            const auto declared = std::find_if(data_.events.begin(), data_.events.end(),
                                               [&](const EventData& e) { return e.name == name; });
            if (declared == data_.events.end()) {
                log("SkeletonJsonReader: %s: animation \"%s\" fires an undeclared event \"%s\"", source_.c_str(),
                    animation.name.c_str(), name.c_str());
                continue;
            }
            // A key overrides the declared values one by one: with a declared int of 3, a key
            // without "int" carries 3 and a key with "int": 5 carries 5.
            SkeletonEvent e{name, number(k, "time", 0), integer(k, "int", declared->intValue),
                            number(k, "float", declared->floatValue), text(k, "string", declared->stringValue)};
            animation.duration = std::max(animation.duration, e.time);
            animation.events.push_back(std::move(e));
        }
        // Events at the same time keep the order in which the file lists them.
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
    }

    // Shared by the timelines of numbers: reads time and stepping, lets fill set the values for
    // its kind, stretches the animation's duration and leaves the keys sorted by time. Entries
    // that are not objects are skipped.
    template <class Fill>
    void readKeys(const Json& keys, KeyTimeline& timeline, Animation& animation, Fill fill) {
        for (const Json& k : keys) {
            if (!k.is_object()) continue;
            Keyframe frame;
            frame.time = number(k, "time", 0);
            // Bezier curves are taken as straight lines.
            frame.stepped = text(k, "curve") == "stepped";
            fill(k, frame);
            timeline.keys.push_back(frame);
            animation.duration = std::max(animation.duration, frame.time);
        }
        std::stable_sort(timeline.keys.begin(), timeline.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    }

    SkeletonData& data_;
    float scale_;
    const std::string& source_;
};

}  // namespace

// Builds the data in dependency order and returns null as soon as a needed part is unusable. Only
// the bones are required; a file without slots, skins, events or animations still gives a
// skeleton.
std::shared_ptr<SkeletonData> SkeletonJsonReader::read(const std::string& jsonText, TextureAtlas atlas, float scale,
                                                       const std::string& source) {
    auto data = std::make_shared<SkeletonData>();
    data->scale = scale;
    // Must come before any reading, since attachments take pointers to the regions of this very
    // atlas.
    data->atlas = std::move(atlas);
    Reader reader(*data, scale, source);
    // With exceptions turned off, bad text yields a discarded value, tested next, instead of a
    // throw.
    const Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        reader.fail("not a JSON object");
        return nullptr;
    }
    if (const Json* skeleton = member(root, "skeleton", &Json::is_object)) {
        // A missing width or height stays 0, which makes SkeletonNode measure the set-up pose
        // instead.
        data->size = Size(number(*skeleton, "width", 0) * scale, number(*skeleton, "height", 0) * scale);
    }
    const Json* bones = member(root, "bones", &Json::is_array);
    if (!bones || bones->empty()) {
        reader.fail("no bones");
        return nullptr;
    }
    if (!reader.readBones(*bones)) return nullptr;
    if (const Json* slots = member(root, "slots", &Json::is_array)) {
        if (!reader.readSlots(*slots)) return nullptr;
    }
    // Fetched without member() because skins may be an object or a list. On a const document
    // operator[] needs the key to exist, so contains is asked first.
    if (const Json* skins = root.contains("skins") ? &root["skins"] : nullptr) reader.readSkins(*skins);
    if (const Json* events = member(root, "events", &Json::is_object)) reader.readEvents(*events);
    if (const Json* animations = member(root, "animations", &Json::is_object)) reader.readAnimations(*animations);
    return data;
}

}  // namespace eng

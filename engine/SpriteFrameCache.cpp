#include "engine/SpriteFrameCache.h"

#include "engine/Log.h"
#include "engine/RefMapHelpers.h"
#include "engine/PlistReader.h"
#include "engine/ReadFile.h"
#include "engine/ResourceRegistry.h"
#include "engine/SpriteFrame.h"
#include "engine/StandIns.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {

namespace {

// A dot counts as an extension only after the last slash: "ui/a.plist" with ".png" becomes
// "ui/a.png", while "v1.2/a" becomes "v1.2/a.png".
std::string withExtension(const std::string& name, const std::string& extension) {
    const std::size_t dot = name.find_last_of('.');
    const std::size_t slash = name.find_last_of('/');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? name.substr(0, dot) : name) + extension;
}

// One frame's entry of a sheet, in the sheet's format.
SpriteFrame* frameFromEntry(Texture2D* texture, const PlistValue& entry, int format) {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
    // Format 0 stores plain numbers, 1 and 2 store strings under shared keys, and only 2 of these
    // can be rotated. The default branch serves format 3, as addFrames() refuses the rest.
    switch (format) {
    case 0:
        rect = Rect(entry.numberAt("x"), entry.numberAt("y"), entry.numberAt("width"), entry.numberAt("height"));
        offset = Vec2(entry.numberAt("offsetX"), entry.numberAt("offsetY"));
        original = Size(entry.numberAt("originalWidth"), entry.numberAt("originalHeight"));
        break;
    case 1:
    case 2:
        rect = rectFromString(entry.stringAt("frame"));
        rotated = format == 2 && entry.boolAt("rotated");
        offset = vecFromString(entry.stringAt("offset"));
        original = sizeFromString(entry.stringAt("sourceSize"));
        break;
    default:
        rect = rectFromString(entry.stringAt("textureRect"));
        rotated = entry.boolAt("textureRotated");
        offset = vecFromString(entry.stringAt("spriteOffset"));
        original = sizeFromString(entry.stringAt("spriteSourceSize"));
        break;
    }
    // A negative original size becomes zero, which SpriteFrame::init() replaces with the region's
    // own size.
    if (original.width < 0 || original.height < 0) original = Size::ZERO;
    return SpriteFrame::create(texture, rect, rotated, offset, original);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return instance;
}

SpriteFrameCache::~SpriteFrameCache() { removeAllSpriteFrames(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return addFrames(plist, {}); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return addFrames(plist, textureFile);
}

bool SpriteFrameCache::addFrames(const std::string& plist, const std::string& textureFile) {
    const std::string path = ResourceRegistry::getInstance().requestFile(plist);
    if (path.empty()) return false;
    PlistValue root;
    std::string error;
    if (!PlistReader::parseFile(path, root, error)) {
        log("SpriteFrameCache: cannot read \"%s\": %s", plist.c_str(), error.c_str());
        return false;
    }
    const PlistValue* frames = root.find("frames");
    if (!frames || frames->type != PlistValue::Type::Dict) {
        log("SpriteFrameCache: \"%s\" has no frames", plist.c_str());
        return false;
    }
    const PlistValue* metadata = root.find("metadata");
    // A sheet without metadata, or without a format in it, is read as format 0.
    const int format = metadata ? static_cast<int>(metadata->numberAt("format", 0)) : 0;
    if (format < 0 || format > 3) {
        log("SpriteFrameCache: \"%s\" is of unknown format %d", plist.c_str(), format);
        return false;
    }
    // The picture is chosen in order: the caller's file, the name in the metadata taken relative
    // to the list's folder, then the list's own name with ".png".
    std::string picture = textureFile;
    if (picture.empty() && metadata) {
        const std::string named = metadata->stringAt("textureFileName");
        if (!named.empty()) picture = folderOf(plist) + named;
    }
    if (picture.empty()) picture = withExtension(plist, ".png");
    Texture2D* texture = TextureCache::getInstance().addImage(picture);
    // The texture is needed before the first frame is stored, so any failure up to here leaves the
    // map as it was.
    if (!texture) return false;

    for (const auto& [name, entry] : frames->entries) {
        SpriteFrame* frame = frameFromEntry(texture, entry, format);
        // One bad entry does not fail the sheet, so a true result can still mean that some frames
        // are absent.
        if (!frame) {
            log("SpriteFrameCache: frame \"%s\" of \"%s\" has no size; skipped", name.c_str(), plist.c_str());
            continue;
        }
        addSpriteFrame(frame, name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    // The name is written into the frame itself, so adding one frame under two names leaves it
    // reporting the later one.
    frame->setName(name);
    // A frame already under this name is replaced here, but sprites showing the old one keep it
    // through their own reference.
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    if (name.empty()) {
        log("SpriteFrameCache::getSpriteFrameByName: empty name");
        return nullptr;
    }
    auto it = frames_.find(name);
    // The registry hears of every named request, found or not, so this has to come before the
    // early return.
    ResourceRegistry::getInstance().requestFrame(name, it != frames_.end());
    if (it != frames_.end()) return it->second;
    // A stand-in named after the frame, not kept here, so a sheet added later takes its place.
    const StandInLook look = StandIns::lookFor(name);
    Texture2D* picture = Texture2D::create(name, {}, look.size, PixelFormat::RGBA8888);
    const StandInCanvas& canvas = look.canvas;
    // A look with a canvas size gives a trimmed frame: the picture keeps its size and sits in the
    // larger canvas at the given offset from the centre. Otherwise the frame covers the whole
    // picture.
    SpriteFrame* standIn = canvas.width > 0 && canvas.height > 0 && picture
                               ? SpriteFrame::create(picture, Rect(Vec2::ZERO, look.size), false, Vec2(canvas.x, canvas.y),
                                                     Size(canvas.width, canvas.height))
                               : SpriteFrame::create(picture);
    if (standIn) standIn->setName(name);
    return standIn;
}

void SpriteFrameCache::removeUnusedSpriteFrames() { eraseUnused(frames_); }

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

void SpriteFrameCache::removeAllSpriteFrames() { frames_.clear(); }

}  // namespace eng

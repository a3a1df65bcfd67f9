#pragma once

#include <cstdint>
#include <string>

#include "engine/PixelFormat.h"
#include "engine/Ref.h"
#include "engine/Size.h"
#include "engine/StandIns.h"

namespace eng {

// A picture as the engine knows it: the file it came from, its pixel size and the pixel
// format it was asked in. The engine never holds pixels; a backend decodes the file itself
// and keys its copy by id(). A stand-in (the file was missing or unreadable) has no path and
// a nominal size; backends draw it as a captioned box. Made by the TextureCache.
class Texture2D final : public Ref {
public:
    static Texture2D* create(const std::string& name, const std::string& path, const Size& pixelSize,
                             PixelFormat format);
    Texture2D() = default;
    bool init(const std::string& name, const std::string& path, const Size& pixelSize, PixelFormat format);

    // The name it was asked by ("UI/Button/bt_yes_n-hd.png").
    const std::string& getName() const { return name_; }
    // The file on disk; empty for a stand-in.
    const std::string& getPath() const { return path_; }
    bool isStandIn() const { return path_.empty(); }
    float getPixelsWide() const { return pixelSize_.width; }
    float getPixelsHigh() const { return pixelSize_.height; }
    const Size& getContentSizeInPixels() const { return pixelSize_; }
    PixelFormat getPixelFormat() const { return format_; }
    // Unique for the life of the process.
    uint64_t id() const { return id_; }
    // The file name without folder and extension, the caption of a stand-in box.
    const std::string& shortName() const { return shortName_; }
    // What a stand-in stands for, looked up by its name when it is made.
    const StandInLook& standInLook() const { return look_; }

private:
    std::string name_;
    std::string shortName_;
    std::string path_;
    Size pixelSize_;
    PixelFormat format_ = PixelFormat::RGBA8888;
    uint64_t id_ = 0;
    StandInLook look_;
};

}  // namespace eng

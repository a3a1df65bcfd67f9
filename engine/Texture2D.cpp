#include "engine/Texture2D.h"

#include "engine/Log.h"

namespace eng {

namespace {
std::string withoutFolderAndExtension(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    const std::size_t dot = base.find_last_of('.');
    // A dot in first place is kept, so ".png" stays whole, while "UI/Button/bt_yes_n-hd.png" ends
    // as "bt_yes_n-hd".
    if (dot != std::string::npos && dot > 0) base.resize(dot);
    return base;
}
}  // namespace

Texture2D* Texture2D::create(const std::string& name, const std::string& path, const Size& pixelSize,
                             PixelFormat format) {
    return createAutoreleased<Texture2D>(name, path, pixelSize, format);
}

bool Texture2D::init(const std::string& name, const std::string& path, const Size& pixelSize, PixelFormat format) {
    if (pixelSize.width <= 0 || pixelSize.height <= 0) {
        log("Texture2D: %s has no pixels", name.c_str());
        return false;
    }
    static uint64_t counter = 0;
    name_ = name;
    shortName_ = withoutFolderAndExtension(name);
    path_ = path;
    pixelSize_ = pixelSize;
    format_ = format;
    // The first id is 1, so the member's default of 0 belongs to no initialised texture.
    id_ = ++counter;
    if (path.empty()) look_ = StandIns::lookFor(name);
    return true;
}

}  // namespace eng

/*
 * Tries the known paths in order, then fontconfig's answer, and accepts a result only if it passes
 * the same file check. The search runs once per process and its result is kept, even an empty one.
 */
#include "desktop/SystemFont.h"

#include <cstdio>
#include <filesystem>

#include "engine/Log.h"

namespace {

// Where Debian's fonts-noto-cjk and similar packages put a font with all three scripts.
const char* const kKnownPaths[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc",
    "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// The error code keeps a failed lookup from throwing. Extensions match in all lower or all upper
// case, so ".Ttf" is refused.
bool isFontFile(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    const std::string ext = std::filesystem::path(path).extension().string();
    return ext == ".ttf" || ext == ".ttc" || ext == ".otf" || ext == ".TTF" || ext == ".TTC" || ext == ".OTF";
}

// Asks fontconfig (a fixed query, no outside input) for a font with Korean glyphs.
std::string fromFontconfig() {
    // The format adds no newline, so the output can be used as a path unchanged. Without fc-match
    // the output is empty, which the file check rejects.
    FILE* pipe = popen("fc-match -f '%{file}' 'sans:lang=ko' 2>/dev/null", "r");
    if (!pipe) return {};
    char buffer[4096];
    const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, pipe);
    pclose(pipe);
    // The length is passed along because fread adds no terminator.
    return std::string(buffer, n);
}

}  // namespace

std::string SystemFont::path() {
    static const std::string found = findPath();
    return found;
}

std::string SystemFont::findPath() {
    for (const char* candidate : kKnownPaths) {
        if (isFontFile(candidate)) return candidate;
    }
    const std::string matched = fromFontconfig();
    if (isFontFile(matched)) return matched;
    eng::log("SystemFont: no font file found; text is drawn as boxes");
    return {};
}

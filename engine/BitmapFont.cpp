/*
 * Turns a text font description into glyph, kerning and page tables and keeps the result per name.
 * load() asks the cache first, then resolves the name through the registry, reads the file and
 * hands the text to parse(), which splits each line with fields() and picks values out with
 * number(). The cache is one shared map that owns the fonts, so pointers from load() hold until
 * clearCache().
 */
#include "engine/BitmapFont.h"

#include <cstdlib>
#include <memory>
#include <sstream>

#include "engine/Log.h"
#include "engine/ReadFile.h"
#include "engine/ResourceRegistry.h"

namespace eng {

namespace {

// key=value pairs of one line; values may be quoted.
std::unordered_map<std::string, std::string> fields(const std::string& line) {
    std::unordered_map<std::string, std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t eq = line.find('=', i);
        if (eq == std::string::npos) break;
        const std::string key = line.substr(i, eq - i);
        i = eq + 1;
        std::string value;
        // Quotes let a value hold spaces, as in a file name; without a closing quote the value
        // runs to the end of the line.
        if (i < line.size() && line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            value = line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
            i = close == std::string::npos ? line.size() : close + 1;
        } else {
            const std::size_t end = line.find(' ', i);
            value = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? line.size() : end;
        }
        // The text before '=' can still include the line's tag: "char id=65" gives "char id", of
        // which only "id", after the last space, is kept. A repeated key takes the later value.
        out[key.substr(key.find_last_of(' ') + 1)] = value;
    }
    return out;
}

// A missing key and text that is not a number both give 0, so optional fields need no check by the
// caller.
float number(const std::unordered_map<std::string, std::string>& f, const char* key) {
    auto it = f.find(key);
    return it == f.end() ? 0.0f : std::strtof(it->second.c_str(), nullptr);
}

std::unordered_map<std::string, std::unique_ptr<BitmapFont>>& cache() {
    static std::unordered_map<std::string, std::unique_ptr<BitmapFont>> fonts;
    return fonts;
}

}  // namespace

const BitmapFont::Glyph* BitmapFont::glyph(uint32_t code) const {
    auto it = glyphs.find(code);
    return it == glyphs.end() ? nullptr : &it->second;
}

float BitmapFont::kerningBetween(uint32_t first, uint32_t second) const {
    if (kerning.empty()) return 0;
    // The pair packs into one key with the first code in the high half: (1, 2) looks up
    // 4294967298.
    auto it = kerning.find(static_cast<uint64_t>(first) << 32 | second);
    return it == kerning.end() ? 0 : it->second;
}

bool BitmapFont::parse(const std::string& text, const std::string& folder, BitmapFont& out) {
    // Filled locally and moved out only at the end, so a false return leaves `out` untouched.
    BitmapFont font;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string tag = line.substr(0, line.find(' '));
        const auto f = fields(line);
        if (tag == "common") {
            font.lineHeight = number(f, "lineHeight");
        } else if (tag == "page") {
            const long id = std::strtol(f.count("id") ? f.at("id").c_str() : "0", nullptr, 10);
            auto file = f.find("file");
            if (id < 0 || id > 255 || file == f.end()) continue;
            // Pages may come in any order: id 2 first makes three entries, of which 0 and 1 stay
            // empty until their own lines come.
            if (font.pages.size() <= static_cast<std::size_t>(id)) font.pages.resize(id + 1);
            font.pages[id] = folder + file->second;
        } else if (tag == "char") {
            // A float holds whole numbers exactly up to 2^24, so no code up to 0x10FFFF is
            // rounded.
            const double id = number(f, "id");
            if (id < 0 || id > 0x10FFFF) continue;
            Glyph g;
            g.rect = Rect(number(f, "x"), number(f, "y"), number(f, "width"), number(f, "height"));
            g.xOffset = number(f, "xoffset");
            g.yOffset = number(f, "yoffset");
            g.xAdvance = number(f, "xadvance");
            g.page = static_cast<int>(number(f, "page"));
            font.glyphs[static_cast<uint32_t>(id)] = g;
        } else if (tag == "kerning") {
            const double first = number(f, "first");
            const double second = number(f, "second");
            if (first < 0 || first > 0x10FFFF || second < 0 || second > 0x10FFFF) continue;
            font.kerning[static_cast<uint64_t>(first) << 32 | static_cast<uint32_t>(second)] = number(f, "amount");
        }
    }
    // Written as a negation so that a NaN line height is refused too.
    if (!(font.lineHeight > 0) || font.pages.empty()) return false;
    out = std::move(font);
    return true;
}

const BitmapFont* BitmapFont::load(const std::string& name) {
    auto it = cache().find(name);
    if (it != cache().end()) return it->second.get();
    std::unique_ptr<BitmapFont> font;
    const std::string path = ResourceRegistry::getInstance().requestFile(name);
    std::string text;
    if (!path.empty()) {
        auto parsed = std::make_unique<BitmapFont>();
        if (readWholeFile(path, text) && parse(text, folderOf(name), *parsed)) {
            font = std::move(parsed);
        } else {
            log("BitmapFont: \"%s\" is not a usable font file; the system font stands in", name.c_str());
        }
    }
    return cache().emplace(name, std::move(font)).first->second.get();
}

void BitmapFont::clearCache() { cache().clear(); }

}  // namespace eng

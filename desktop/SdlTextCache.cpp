/*
 * Renders strings into pictures and keeps them for reuse, one for each combination of text and
 * style. A lookup that misses renders the fill, lays it over a separately rendered outline if one
 * is wanted, and stores the result; a texture is made later, on request, and replaces the surface.
 * Entries are stamped with a frame counter when looked up, and endFrame, called once after a
 * frame's drawing, uses the stamps to decide what to free. The byte total grows when an entry is
 * stored and shrinks in destroy, so entries must be destroyed before they are erased.
 */
#include "desktop/SdlTextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "desktop/SdlFonts.h"
#include "engine/Log.h"

namespace {

int wrappedAlign(eng::TextHAlignment align) {
    switch (align) {
        case eng::TextHAlignment::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case eng::TextHAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case eng::TextHAlignment::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// Red is widened before the shift because moving a value of 128 or more up 24 bits would overflow
// a signed int. (255, 128, 0, 255) becomes 0xFF8000FF.
uint32_t rgbaOf(const eng::Color4B& c) { return static_cast<uint32_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a; }

// Lays `top` over `bottom` at (x, y) of it, both ARGB8888 with straight alpha, so that the
// result keeps straight alpha where the outline is faint or missing.
void composeOver(SDL_Surface* bottom, const SDL_Surface* top, int x, int y) {
    // Nothing is clipped here: `top` at (x, y) must fit inside `bottom`, which get checks before
    // calling.
    for (int row = 0; row < top->h; ++row) {
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(top->pixels) + row * top->pitch);
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(bottom->pixels) + (row + y) * bottom->pitch) + x;
        for (int col = 0; col < top->w; ++col) {
            const Uint32 s = src[col], d = dst[col];
            const Uint32 sa = s >> 24, da = d >> 24;
            // Besides leaving the bottom pixel as it is, this keeps `alpha` above zero for the
            // division below.
            if (sa == 0) continue;
            const Uint32 keep = da * (255 - sa);    // the bottom's share, times 255
            const Uint32 alpha = sa * 255 + keep;   // the result's alpha, times 255
            auto mix = [&](int shift) {
                const Uint32 sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                // Half-covering red 255 (sa = 128) over opaque black: keep = 32385, alpha = 65025,
                // and red comes out as 128 with a result alpha of 255. Over an empty pixel keep is
                // 0 and the top's colour survives unchanged. The largest sum is about 16.6
                // million, well within 32 bits.
                return ((sc * sa * 255 + dc * keep + alpha / 2) / alpha) << shift;
            };
            dst[col] = ((alpha + 127) / 255) << 24 | mix(16) | mix(8) | mix(0);
        }
    }
}

// Scales every pixel's alpha of an ARGB8888 picture by alpha / 255.
void fade(SDL_Surface* picture, uint8_t alpha) {
    for (int row = 0; row < picture->h; ++row) {
        auto* p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + row * picture->pitch);
        for (int col = 0; col < picture->w; ++col) {
            // Rounded to nearest: 200 faded by 128 gives 100. The colour bytes stay, as straight
            // alpha needs.
            const Uint32 a = ((p[col] >> 24) * alpha + 127) / 255;
            p[col] = (p[col] & 0xFFFFFFu) | a << 24;
        }
    }
}

}  // namespace

// The renderer must still exist here, because destroying it frees its textures too.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : entries_) destroy(entry);
}

void SdlTextCache::destroy(Entry& entry) {
    // Uses the size before the reset at the end clears it. Textures count the same as pictures, so
    // texture() leaves the total alone.
    bytes_ -= std::size_t{4} * entry.width * entry.height;
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (entry.picture) SDL_FreeSurface(entry.picture);
    entry = Entry{};
}

SDL_Texture* SdlTextCache::texture(Entry& entry) {
    if (entry.texture || !entry.picture) return entry.texture;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, entry.picture);
    // The picture is kept on failure, so a later call can try again.
    if (!entry.texture) {
        eng::log("SdlTextCache: no texture for a text: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(entry.picture);
    // From here on the entry has only its texture, so drawText takes the SDL copy instead of the
    // direct one. The null also keeps destroy from freeing the surface twice.
    entry.picture = nullptr;
    return entry.texture;
}

// The returned pointer stays good until endFrame removes the entry, since map nodes do not move
// when others are added.
SdlTextCache::Entry* SdlTextCache::get(const std::string& text, const Style& style) {
    if (text.empty() || !fonts_.hasFont()) return nullptr;
    const int outline = std::max(0, style.outlinePixels);
    // Without an outline its colour is keyed as 0, so styles that differ only in that unused
    // colour share one entry.
    const uint32_t outlineRgba = outline > 0 ? rgbaOf(style.outlineColor) : 0;
    const auto found = entries_.find(std::forward_as_tuple(text, style.pixelSize, style.wrapPixels, static_cast<int>(style.align),
                                                           outline, rgbaOf(style.color), outlineRgba));
    if (found != entries_.end()) {
        found->second.lastUsed = frame_;
        return &found->second;
    }
    SDL_Surface* fill = render(text, style, 0, style.color);
    // A failure is not stored, so the next call renders again.
    if (!fill) return nullptr;
    Entry entry;
    entry.fillWidth = fill->w;
    entry.fillHeight = fill->h;
    SDL_Surface* picture = fill;
    // The outline's lines wrap 2 x outline wider, so they break where the fill's do and its
    // picture is the fill's grown by the outline on every side, whatever the alignment.
    if (SDL_Surface* around = outline > 0 ? render(text, style, outline, style.outlineColor) : nullptr) {
        // render always draws opaque, so the outline's share of opacity is applied here, before
        // the fill is laid on, and the fill stays opaque.
        if (style.outlineColor.a < 255) fade(around, style.outlineColor.a);
        // With an outline of 2, a 100 x 20 fill needs at least 104 x 24. A smaller picture would
        // make composeOver write outside it, so the text then goes without an outline.
        if (around->w >= fill->w + 2 * outline && around->h >= fill->h + 2 * outline) {
            composeOver(around, fill, outline, outline);
            entry.fillX = entry.fillY = outline;
            picture = around;
            SDL_FreeSurface(fill);
        } else {
            SDL_FreeSurface(around);
        }
    }
    entry.picture = picture;
    entry.width = picture->w;
    entry.height = picture->h;
    entry.lastUsed = frame_;
    bytes_ += std::size_t{4} * entry.width * entry.height;
    return &entries_
                .emplace(Key{text, style.pixelSize, style.wrapPixels, static_cast<int>(style.align), outline,
                             rgbaOf(style.color), outlineRgba},
                         entry)
                .first->second;
}

SDL_Surface* SdlTextCache::render(const std::string& text, const Style& style, int outline, const eng::Color4B& color) {
    TTF_Font* font = fonts_.get(style.pixelSize, outline);
    if (!font) return nullptr;
    // The font keeps this setting between calls, so it is set before each rendering.
    TTF_SetFontWrappedAlign(font, wrappedAlign(style.align));
    const int wrap = style.wrapPixels > 0 ? style.wrapPixels + 2 * outline : 0;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255}, static_cast<Uint32>(wrap));
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_FreeSurface(surface);  // the blended renderer answers ARGB8888, which composing needs
    return nullptr;
}

void SdlTextCache::endFrame() {
    std::vector<std::map<Key, Entry, std::less<>>::iterator> older;  // not drawn in the frame now ending
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last drawn in frame 0 goes when frame 120 ends. The stamp never exceeds
        // `frame_`, so the unsigned difference cannot wrap.
        if (frame_ - it->second.lastUsed >= kKeepFrames) {
            destroy(it->second);
            it = entries_.erase(it);
        } else {
            // Collected iterators stay valid while other entries are erased.
            if (it->second.lastUsed != frame_) older.push_back(it);
            ++it;
        }
    }
    // Advanced before the early return, so ages grow even while the cache is within its budget.
    ++frame_;
    if (bytes_ <= kKeepBytes) return;
    std::sort(older.begin(), older.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    // Stops as soon as the total fits; if this frame's entries alone exceed the budget, it stays
    // exceeded.
    for (auto it : older) {
        if (bytes_ <= kKeepBytes) break;
        destroy(it->second);
        entries_.erase(it);
    }
}

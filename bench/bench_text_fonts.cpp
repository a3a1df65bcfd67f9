// Layer: desktop. Cost of text measured with the desktop's real system font: long labels
// wrapped and on one line, one character at a time through the text windows' measure,
// and a long text window layout.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/DialPreset.h"
#include "app/LabelFontMetrics.h"
#include "app/TextLayout.h"
#include "desktop/SdlFonts.h"
#include "desktop/SdlLibraries.h"
#include "desktop/SdlTextMetrics.h"
#include "desktop/SystemFont.h"
#include "engine/Label.h"
#include "engine/Utf8.h"

namespace {

using namespace eng;

// English words of two to nine letters, single spaces, no line break.
std::string words(std::size_t characters) {
    static const char* const kWords[] = {"the", "holy", "element", "attack", "to", "undead", "damage", "increases"};
    std::string text;
    for (std::size_t i = 0; text.size() < characters; ++i) {
        if (!text.empty()) text += ' ';
        text += kWords[i % 8];
    }
    text.resize(characters);
    return text;
}

// SDL without a display.
struct OffscreenVideo {
    OffscreenVideo() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
};

// SDL_ttf with the system font installed as the labels' measure while it lives.
class RealFonts {
public:
    RealFonts() : fonts_(SystemFont::path()), metrics_(fonts_) { TextMetrics::install(&metrics_); }
    ~RealFonts() { TextMetrics::install(nullptr); }
    bool ok() const { return sdl_.ok() && fonts_.hasFont(); }

private:
    OffscreenVideo video_;
    SdlLibraries sdl_;
    SdlFonts fonts_;
    SdlTextMetrics metrics_;
};

void labelLayout(benchmark::State& state, bool wrapped) {
    RealFonts fonts;
    if (!fonts.ok()) {
        state.SkipWithError("no system font");
        return;
    }
    const std::string text = words(static_cast<std::size_t>(state.range(0)));
    const Size box = wrapped ? Size(600, 0) : Size::ZERO;
    for (auto _ : state) {
        auto* label = new Label();
        benchmark::DoNotOptimize(label->init(text, "Arial", 24, box, TextHAlignment::Left, TextVAlignment::Top));
        label->release();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RealFontLabelWrapped(benchmark::State& state) { labelLayout(state, true); }
BENCHMARK(BM_RealFontLabelWrapped)->ArgName("characters")->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_RealFontLabelOneLine(benchmark::State& state) { labelLayout(state, false); }
BENCHMARK(BM_RealFontLabelOneLine)->ArgName("characters")->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

// Every character of a text measured on its own, as the text windows do.
void BM_RealFontMeasureCharacters(benchmark::State& state) {
    RealFonts fonts;
    if (!fonts.ok()) {
        state.SkipWithError("no system font");
        return;
    }
    const std::string text = words(static_cast<std::size_t>(state.range(0)));
    const FontMetrics& measure = LabelFontMetrics::shared();
    for (auto _ : state) {
        float width = 0;
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t start = i;
            nextCodePoint(text, i);
            width += measure.systemLabelSize(std::string_view(text).substr(start, i - start), 24).width;
        }
        benchmark::DoNotOptimize(width);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RealFontMeasureCharacters)->ArgName("characters")->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A long text laid out for a 1,000-point text window.
void BM_RealFontLayoutLongText(benchmark::State& state) {
    RealFonts fonts;
    if (!fonts.ok()) {
        state.SkipWithError("no system font");
        return;
    }
    const ScreenMetrics metrics = ScreenMetrics::fromVisibleSize({1920, 1080});
    TextLayoutSettings settings = TextLayout::settingsFor(DialPreset::forType(1, metrics), metrics);
    settings.boxSize = {1000, 1e9f};
    const std::string text = words(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        TextLayoutResult r = TextLayout::layout(text, settings, LabelFontMetrics::shared());
        benchmark::DoNotOptimize(r.glyphs.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RealFontLayoutLongText)->ArgName("characters")->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Layer: desktop. Cost of laying out long texts: the engine's line wrapping, long labels
// wrapped to a 600-point box and on one line (with the fixed measure and with the
// desktop's real system font), characters measured one at a time through the text
// windows' measure, and a long text window layout.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/DialPreset.h"
#include "app/LabelFontMetrics.h"
#include "app/TextLayout.h"
#include "bench/SampleText.h"
#include "desktop/SdlFonts.h"
#include "desktop/SdlLibraries.h"
#include "desktop/SdlTextMetrics.h"
#include "desktop/SystemFont.h"
#include "engine/Label.h"
#include "engine/TextLayout.h"
#include "engine/Utf8.h"

namespace {

using namespace eng;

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

// The real font when `real` asks for it (the fixed measure otherwise); false after
// skipping the benchmark when there is none.
bool useFonts(benchmark::State& state, bool real, std::unique_ptr<RealFonts>& fonts) {
    if (!real) return true;
    fonts = std::make_unique<RealFonts>();
    if (fonts->ok()) return true;
    state.SkipWithError("no system font");
    return false;
}

void BM_WrapText(benchmark::State& state) {
    const std::string text = sampleWords(static_cast<std::size_t>(state.range(0)));
    const TextMetrics& metrics = TextMetrics::current();
    for (auto _ : state) {
        std::vector<std::string> lines = wrapText(text, "Arial", 24, 600, metrics);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WrapText)->ArgName("characters")->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

// A label of state.range(0) characters made and laid out; state.range(1) picks the real font.
void labelLayout(benchmark::State& state, bool wrapped) {
    std::unique_ptr<RealFonts> fonts;
    if (!useFonts(state, state.range(1) != 0, fonts)) return;
    const std::string text = sampleWords(static_cast<std::size_t>(state.range(0)));
    const Size box = wrapped ? Size(600, 0) : Size::ZERO;
    for (auto _ : state) {
        auto* label = new Label();
        benchmark::DoNotOptimize(label->init(text, "Arial", 24, box, TextHAlignment::Left, TextVAlignment::Top));
        label->release();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LabelWrapped(benchmark::State& state) { labelLayout(state, true); }
BENCHMARK(BM_LabelWrapped)
    ->ArgNames({"characters", "realFont"})
    ->ArgsProduct({{1000, 3000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void BM_LabelOneLine(benchmark::State& state) { labelLayout(state, false); }
BENCHMARK(BM_LabelOneLine)
    ->ArgNames({"characters", "realFont"})
    ->ArgsProduct({{1000, 3000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// Every character of a text measured on its own with the real font, as the text windows do.
void BM_RealFontMeasureCharacters(benchmark::State& state) {
    std::unique_ptr<RealFonts> fonts;
    if (!useFonts(state, true, fonts)) return;
    const std::string text = sampleWords(static_cast<std::size_t>(state.range(0)));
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

// A long text laid out with the real font for a 1,000-point text window.
void BM_RealFontLayoutLongText(benchmark::State& state) {
    std::unique_ptr<RealFonts> fonts;
    if (!useFonts(state, true, fonts)) return;
    const ScreenMetrics metrics = ScreenMetrics::fromVisibleSize({1920, 1080});
    TextLayoutSettings settings = TextLayout::settingsFor(DialPreset::forType(1, metrics), metrics);
    settings.boxSize = {1000, 1e9f};
    const std::string text = sampleWords(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        TextLayoutResult r = TextLayout::layout(text, settings, LabelFontMetrics::shared());
        benchmark::DoNotOptimize(r.glyphs.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RealFontLayoutLongText)->ArgName("characters")->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

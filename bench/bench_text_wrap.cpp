// Layer: engine. Cost of laying out a long system-font label with the fixed measure:
// wrapped to a 600-point box and on one line, at two lengths.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Label.h"
#include "engine/TextLayout.h"
#include "engine/TextMetrics.h"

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

void BM_WrapText(benchmark::State& state) {
    const std::string text = words(static_cast<std::size_t>(state.range(0)));
    const TextMetrics& metrics = TextMetrics::current();
    for (auto _ : state) {
        std::vector<std::string> lines = wrapText(text, "Arial", 24, 600, metrics);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WrapText)->ArgName("characters")->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

// A label made and laid out; `wrapped` gives it a 600-point-wide box.
void labelLayout(benchmark::State& state, bool wrapped) {
    const std::string text = words(static_cast<std::size_t>(state.range(0)));
    const Size box = wrapped ? Size(600, 0) : Size::ZERO;
    for (auto _ : state) {
        auto* label = new Label();
        benchmark::DoNotOptimize(label->init(text, "Arial", 24, box, TextHAlignment::Left, TextVAlignment::Top));
        label->release();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LabelWrapped(benchmark::State& state) { labelLayout(state, true); }
BENCHMARK(BM_LabelWrapped)->ArgName("characters")->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_LabelOneLine(benchmark::State& state) { labelLayout(state, false); }
BENCHMARK(BM_LabelOneLine)->ArgName("characters")->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Layer: app. Laying out and typing a 400-character marked-up text: the node-free
// layout and schedule, and a text window on a headless stage that makes its labels.
// Then long plain texts laid out wrapped and on one line through the labels' measure.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "app/DialPreset.h"
#include "app/DialogPlayback.h"
#include "app/DialogPlaybackView.h"
#include "app/DialogWindow.h"
#include "app/FixedFontMetrics.h"
#include "app/LabelFontMetrics.h"
#include "app/TextLayout.h"
#include "bench/SampleText.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Utf8.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

// A window that draws nothing.
class NullView final : public DialogPlaybackView {
public:
    void revealGlyph(int index, float) override { benchmark::DoNotOptimize(index); }
    void concealGlyph(int index, float) override { benchmark::DoNotOptimize(index); }
    void fadeOutAll(float) override {}
    void startTypingTimer(float) override {}
    void stopTypingTimer() override {}
    void startTypingAfter(float, float) override {}
    void emptyAfter(float) override {}
    void cancelDelayed() override {}
};

// 400 drawn characters: English words with colour tags, line breaks and Korean.
std::string markedUpText() {
    const std::string piece =
        "When [y]Holy[/] element attack to [b]Undead[/], damage will [o]increase[/] to [g]200[/]%. "
        "[rn]\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 [/]text ";
    std::string text;
    int drawn = 0;
    bool inTag = false;
    // Whole characters, so it stops after the 400th, never inside one.
    for (std::size_t i = 0; drawn < 400; i %= piece.size()) {
        const std::size_t start = i;
        const uint32_t c = eng::nextCodePoint(piece, i);
        text.append(piece, start, i - start);
        if (c == '[') inTag = true;
        else if (c == ']') inTag = false;
        else if (!inTag) ++drawn;
    }
    return text;
}

void BM_LayoutMarkedUpText(benchmark::State& state) {
    const ScreenMetrics metrics = ScreenMetrics::fromVisibleSize({1920, 1080});
    const DialPreset preset = DialPreset::forType(1, metrics);
    const TextLayoutSettings settings = TextLayout::settingsFor(preset, metrics);
    const FixedFontMetrics fonts;
    const std::string text = markedUpText();
    for (auto _ : state) {
        TextLayoutResult r = TextLayout::layout(text, settings, fonts);
        benchmark::DoNotOptimize(r.glyphs.data());
    }
}
BENCHMARK(BM_LayoutMarkedUpText);

void BM_LayoutAndTypeMarkedUpText(benchmark::State& state) {
    const ScreenMetrics metrics = ScreenMetrics::fromVisibleSize({1920, 1080});
    const DialPreset preset = DialPreset::forType(3, metrics);  // typing with pages and repeat
    const TextLayoutSettings settings = TextLayout::settingsFor(preset, metrics);
    const FixedFontMetrics fonts;
    const std::string text = markedUpText();
    NullView view;
    DialogPlayback playback(view);
    playback.setPreset(preset);
    int64_t ticks = 0;
    for (auto _ : state) {
        const TextLayoutResult r = TextLayout::layout(text, settings, fonts);
        playback.start(r);
        while (!playback.isAllShown()) {
            playback.updateTxt(preset.typingInterval);
            ++ticks;
        }
    }
    state.counters["ticks/text"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LayoutAndTypeMarkedUpText);

// A text window on a 1920 x 1080 headless stage.
class WindowStage {
public:
    WindowStage() {
        eng::Director::getInstance()->reset();
        eng::Scene* scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        backend_.advanceFrame();
        window_ = DialogWindow::create();
        scene->addChild(window_);
    }
    ~WindowStage() { eng::Director::getInstance()->reset(); }
    DialogWindow* window() const { return window_; }
    void advanceFrame() { backend_.advanceFrame(); }

private:
    eng::HeadlessBackend backend_;
    DialogWindow* window_ = nullptr;
};

// Mark-up, layout and one label per character, shown at once (preset 4).
void BM_DialogWindowRunTxt(benchmark::State& state) {
    WindowStage stage;
    DialogWindow* window = stage.window();
    window->setEnv(4);
    window->setBoxSize({1500, 600});
    const std::string text = markedUpText();
    for (auto _ : state) {
        window->runTxt(text);
        benchmark::DoNotOptimize(window->getGlyphs().size());
        eng::AutoreleasePool::instance().drain();  // the replaced labels go
    }
    state.counters["glyphs"] = static_cast<double>(window->getGlyphs().size());
}
BENCHMARK(BM_DialogWindowRunTxt);

// The same text typed with pages and fades (preset 3), tick by tick, until all is shown.
void BM_DialogWindowRunTxtAndType(benchmark::State& state) {
    WindowStage stage;
    DialogWindow* window = stage.window();
    window->setEnv(3);
    const float interval = window->getSettings().typingInterval;
    const std::string text = markedUpText();
    int64_t ticks = 0;
    for (auto _ : state) {
        window->runTxt(text);
        while (!window->isAllShown()) {
            window->updateTxt(interval);
            ++ticks;
        }
        eng::AutoreleasePool::instance().drain();
    }
    state.counters["ticks/text"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DialogWindowRunTxtAndType);

// A long text replaced by itself in a window that shows it at once: the old glyphs go,
// the new ones are made.
void BM_DialogWindowReplaceLongText(benchmark::State& state) {
    WindowStage stage;
    DialogWindow* window = stage.window();
    window->setEnv(4);
    window->setBoxSize({1500, 1e9f});
    const std::string text = sampleWords(static_cast<std::size_t>(state.range(0)));
    window->runTxt(text);
    for (auto _ : state) {
        window->runTxt(text);
        eng::AutoreleasePool::instance().drain();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DialogWindowReplaceLongText)->ArgName("characters")->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

// One frame of the stage while the window types (timer, fades, drawing).
void BM_DialogWindowTypingFrame(benchmark::State& state) {
    WindowStage stage;
    DialogWindow* window = stage.window();
    window->setEnv(3);
    const std::string text = markedUpText();
    window->runTxt(text);
    for (auto _ : state) {
        if (window->isAllShown()) window->runTxt(text);
        stage.advanceFrame();
    }
}
BENCHMARK(BM_DialogWindowTypingFrame);

// A long text through the text windows' own measure; `wrapped` lays it in a 1,000-point
// box, else in a box wide enough for one line.
void layoutLongText(benchmark::State& state, bool wrapped) {
    const ScreenMetrics metrics = ScreenMetrics::fromVisibleSize({1920, 1080});
    TextLayoutSettings settings = TextLayout::settingsFor(DialPreset::forType(1, metrics), metrics);
    const std::string text = sampleWords(static_cast<std::size_t>(state.range(0)));
    settings.boxSize = {wrapped ? 1000.0f : 1e9f, 1e9f};
    for (auto _ : state) {
        TextLayoutResult r = TextLayout::layout(text, settings, LabelFontMetrics::shared());
        benchmark::DoNotOptimize(r.glyphs.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LayoutLongTextWrapped(benchmark::State& state) { layoutLongText(state, true); }
BENCHMARK(BM_LayoutLongTextWrapped)->ArgName("characters")->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_LayoutLongTextOneLine(benchmark::State& state) { layoutLongText(state, false); }
BENCHMARK(BM_LayoutLongTextOneLine)->ArgName("characters")->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

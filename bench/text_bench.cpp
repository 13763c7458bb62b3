// A megabyte of text, as a damaged or hostile tip in texts.json might hold: words with a '<' that never closes
// every few characters. Goal: parsing the whole of it stays linear (milliseconds, not seconds), and laying it
// out as a label costs no more than a screenful, well under a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/ui/FontAtlas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace {

std::string MegabyteOfUnclosedTags() {
    std::string text;
    while (text.size() < 1024 * 1024) {
        text += "tip <b no end ";
    }
    return text;
}

void ParseMegabyteOfUnclosedTags(benchmark::State& state) {
    const std::string text = MegabyteOfUnclosedTags();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::RichText::Parse(text, engine::RichStyle{}));
    }
}
BENCHMARK(ParseMegabyteOfUnclosedTags)->Unit(benchmark::kMillisecond);

void LayOutMegabyteTip(benchmark::State& state) {
    const std::string text = MegabyteOfUnclosedTags();
    engine::TextSettings settings;
    settings.fontSize = 36.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::TextLayout::Build(text, settings, engine::Rect{0, 0, 1600, 200}, 1.0f,
                                                           engine::FontAtlas::Shared()));
    }
}
BENCHMARK(LayOutMegabyteTip)->Unit(benchmark::kMillisecond);

}  // namespace

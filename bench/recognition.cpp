// Cost of recognising one finished digit with the packaged patterns: the
// features of the drawing plus both classifier passes, over real digits drawn
// at 160 px through the live protocol.
#include "recognition/DigitClassifier.h"
#include "recognition/PatternSet.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/UnipenReader.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Orvane::TimedStroke;

const std::vector<std::vector<TimedStroke>>& Drawings() {
    static const std::vector<std::vector<TimedStroke>> drawings = [] {
        std::string error;
        const auto digits =
            Orvane::UnipenReader::Load(ORVANE_SHARED_DATA_DIR "/pendigits-train.unipen", error);
        if (!digits) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
        std::vector<std::vector<TimedStroke>> screen;
        for (size_t i = 0; i < digits->size(); i += 25) {
            screen.push_back(Orvane::LiveProtocol::ToScreen((*digits)[i].strokes, 160.0f));
        }
        return screen;
    }();
    return drawings;
}

const Orvane::DigitClassifier& Classifier() {
    static const Orvane::DigitClassifier classifier(
        Orvane::PatternSet::Shared(ORVANE_RESOURCE_DIR "/Numbers"));
    return classifier;
}

void BM_RecogniseFinishedDigit(benchmark::State& state) {
    const auto& drawings = Drawings();
    const auto& classifier = Classifier();
    size_t next = 0;
    for (auto _ : state) {
        const auto features = Orvane::LiveProtocol::DrawingFeatures(drawings[next]);
        benchmark::DoNotOptimize(classifier.CheckNumber(features));
        next = (next + 1) % drawings.size();
    }
    state.counters["patterns"] = static_cast<double>(classifier.NumberDatas().size());
}

void BM_DrawingFeatures(benchmark::State& state) {
    const auto& drawings = Drawings();
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Orvane::LiveProtocol::DrawingFeatures(drawings[next]));
        next = (next + 1) % drawings.size();
    }
}

using CheckNumberForm = int (Orvane::DigitClassifier::*)(const std::optional<Orvane::NumberData>&) const;

// Classification alone, in the indexed form (CheckNumber) or the literal one.
void BM_Classify(benchmark::State& state, CheckNumberForm form) {
    const auto& classifier = Classifier();
    std::vector<std::optional<Orvane::NumberData>> features;
    for (const auto& drawing : Drawings()) features.push_back(Orvane::LiveProtocol::DrawingFeatures(drawing));
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize((classifier.*form)(features[next]));
        next = (next + 1) % features.size();
    }
}

}  // namespace

BENCHMARK(BM_RecogniseFinishedDigit)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawingFeatures)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Classify, Indexed, &Orvane::DigitClassifier::CheckNumber)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Classify, Literal, &Orvane::DigitClassifier::CheckNumberLiteral)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

// Cost of recognising one finished digit with the packaged patterns: the
// features of the drawing plus both classifier passes, over real digits drawn
// at 160 px through the live protocol; also with a learner's own patterns
// after the packaged ones, as every box reads once a child has taught the app;
// and as a box reads it, with the second opinion beside the template matcher.
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"
#include "recognition/DigitClassifier.h"
#include "recognition/DigitReader.h"
#include "recognition/OwnPatterns.h"
#include "recognition/PatternSet.h"
#include "recognition/TextFile.h"
#include "recognition/TrajectoryModel.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/ReferenceClassifier.h"
#include "recognition/offline/UnipenReader.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Orvane::TimedStroke;

const std::vector<Orvane::UnipenReader::Digit>& Digits() {
    static const std::vector<Orvane::UnipenReader::Digit> digits = [] {
        std::string error;
        auto all = Orvane::UnipenReader::Load(ORVANE_SHARED_DATA_DIR "/pendigits-train.unipen", error);
        if (!all) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
        return std::move(*all);
    }();
    return digits;
}

const std::vector<std::vector<TimedStroke>>& Drawings() {
    static const std::vector<std::vector<TimedStroke>> drawings = [] {
        std::vector<std::vector<TimedStroke>> screen;
        for (size_t i = 0; i < Digits().size(); i += 25) {
            screen.push_back(Orvane::LiveProtocol::ToScreen(Digits()[i].strokes, 160.0f));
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

std::string ModelText() {
    std::string error;
    const auto text = Orvane::TextFile::Read(ORVANE_RESOURCE_DIR "/trajectory-model.txt", error);
    if (!text) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
    }
    return *text;
}

const Orvane::TrajectoryModel& Model() {
    static const Orvane::TrajectoryModel model = *Orvane::TrajectoryModel::Parse(ModelText());
    return model;
}

// A finished digit as a box reads it: features, both passes, the second
// opinion's path and network, and the combination.
void BM_ReadFinishedDigit(benchmark::State& state) {
    const auto& drawings = Drawings();
    const Orvane::DigitReader reader(Classifier(), static_cast<int>(Classifier().NumberDatas().size()),
                                     &Model());
    std::vector<Orvane::CanonicalDigit::Strokes> points;
    for (const auto& drawing : drawings) points.push_back(Orvane::LiveProtocol::Points(drawing));
    size_t next = 0;
    for (auto _ : state) {
        const auto features = Orvane::LiveProtocol::DrawingFeatures(drawings[next]);
        benchmark::DoNotOptimize(reader.Read(features, points[next]).digit);
        next = (next + 1) % drawings.size();
    }
}

// What the first box of a lesson pays once: parsing the packaged model.
void BM_ParseSecondOpinion(benchmark::State& state) {
    const std::string text = ModelText();
    for (auto _ : state) benchmark::DoNotOptimize(Orvane::TrajectoryModel::Parse(text).Ok());
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_DrawingFeatures(benchmark::State& state) {
    const auto& drawings = Drawings();
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Orvane::LiveProtocol::DrawingFeatures(drawings[next]));
        next = (next + 1) % drawings.size();
    }
}

// A finished digit read as a box reads it once `state.range(0)` own patterns
// (the first drawings of each digit by one writer) follow the packaged ones:
// the box asks for the reading set at every stroke end.
void BM_RecogniseWithOwnPatterns(benchmark::State& state) {
    Orvane::FileResourceReader resources(ORVANE_RESOURCE_DIR);
    Orvane::MemoryPreferencesStore store;
    const Orvane::ScopedServices services({.preferences = &store, .resources = &resources});
    const size_t perDigit = static_cast<size_t>(state.range(0)) / 10;
    std::array<std::vector<Orvane::NumberData>, 10> taught;
    for (const auto& digit : Digits()) {
        if (digit.writer != 20 || taught[digit.label].size() >= perDigit) continue;
        if (auto features =
                Orvane::LiveProtocol::DrawingFeatures(Orvane::LiveProtocol::ToScreen(digit.strokes, 160.0f)))
            taught[digit.label].push_back(*features);
    }
    for (int d = 0; d < 10; ++d) Orvane::OwnPatterns::SetDigit(d, taught[d]);
    const Orvane::DigitClassifier classifier(Orvane::OwnPatterns::ReadingSet());
    const auto& drawings = Drawings();
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Orvane::OwnPatterns::ReadingSet());
        const auto features = Orvane::LiveProtocol::DrawingFeatures(drawings[next]);
        benchmark::DoNotOptimize(classifier.CheckNumber(features));
        next = (next + 1) % drawings.size();
    }
    state.counters["patterns"] = static_cast<double>(classifier.NumberDatas().size());
    Orvane::OwnPatterns::Forget();
}

// Classification alone, in the indexed form the app runs or the literal reference.
template <typename Classifier>
void BM_Classify(benchmark::State& state, const Classifier& classifier) {
    std::vector<std::optional<Orvane::NumberData>> features;
    for (const auto& drawing : Drawings()) features.push_back(Orvane::LiveProtocol::DrawingFeatures(drawing));
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(classifier.CheckNumber(features[next]));
        next = (next + 1) % features.size();
    }
}

}  // namespace

BENCHMARK(BM_RecogniseFinishedDigit)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
// 50: the most a box reads with, ten drawings taught and slanted twice (30)
// plus two learned from right answers per digit (20).
BENCHMARK(BM_RecogniseWithOwnPatterns)
    ->Arg(10)
    ->Arg(20)
    ->Arg(50)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawingFeatures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadFinishedDigit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseSecondOpinion)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Classify, Indexed, Classifier())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Classify, Literal, Orvane::ReferenceClassifier(Classifier().Patterns()))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

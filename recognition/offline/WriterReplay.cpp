#include "recognition/offline/WriterReplay.h"

#include "recognition/DigitClassifier.h"
#include "recognition/GroupedFeatures.h"
#include "recognition/offline/LiveProtocol.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <limits>
#include <string>

namespace Orvane {
namespace {

// How far the best first-pass score of `label` lies above the best of any other digit.
float Margin(const DigitClassifier& classifier, const NumberData& features, int label) {
    const std::vector<float> scores = classifier.FirstPass(GroupedFeatures(features));
    float right = std::numeric_limits<float>::lowest(), wrong = std::numeric_limits<float>::lowest();
    for (size_t i = 0; i < scores.size(); ++i) {
        float& best = classifier.NumberDatas()[i].number == label ? right : wrong;
        best = std::max(best, scores[i]);
    }
    return right - wrong;
}

}  // namespace

std::vector<NumberData> WriterReplay::OwnPatterns(const UnipenReader::Digit& digit, const Options& options) {
    std::vector<Vector2> variants;  // (shear, width)
    for (float shear : options.ownShears) variants.push_back({shear, 1.0f});
    for (float width : options.ownWidths) variants.push_back({0.0f, width});
    std::vector<NumberData> patterns;
    for (Vector2 variant : variants) {
        std::vector<TimedStroke> screen = LiveProtocol::ToScreen(digit.strokes, options.size);
        for (TimedStroke& stroke : screen) {
            for (TimedPoint& p : stroke) p.position.x = (p.position.x + variant.x * p.position.y) * variant.y;
        }
        auto pattern = LiveProtocol::DrawingFeatures(screen, 0, options.side);
        if (!pattern) continue;
        pattern->number = digit.label;
        pattern->name = std::to_string(digit.label) + "-own-" + std::to_string(digit.index);
        patterns.push_back(std::move(*pattern));
    }
    return patterns;
}

std::unique_ptr<PatternSet> WriterReplay::WithOwn(const PatternSet& shipped,
                                                  const std::vector<NumberData>& own) {
    std::vector<NumberData> all = shipped.NumberDatas();
    all.insert(all.end(), own.begin(), own.end());
    return std::make_unique<PatternSet>(std::move(all));
}

std::vector<WriterReplay::Reading> WriterReplay::Replay(const PatternSet& shipped,
                                                        const std::vector<const UnipenReader::Digit*>& digits,
                                                        const Options& options) {
    std::vector<NumberData> own;
    std::array<int, 10> taught{}, asked{};
    std::vector<const UnipenReader::Digit*> read;
    const DigitClassifier shippedOnly(std::shared_ptr<const PatternSet>(WithOwn(shipped, {})));
    for (const UnipenReader::Digit* digit : digits) {
        const bool teach = digit->label >= 0 && digit->label <= 9 && taught[digit->label] < options.own;
        if (!teach) {
            read.push_back(digit);
            continue;
        }
        if (asked[digit->label] < options.askAgain &&
            shippedOnly.CheckNumber(LiveProtocol::DrawingFeatures(
                LiveProtocol::ToScreen(digit->strokes, options.size), 0, options.side)) != digit->label) {
            ++asked[digit->label];  // written again on the teaching screen: neither taught nor read
            continue;
        }
        ++taught[digit->label];
        for (NumberData& pattern : OwnPatterns(*digit, options)) own.push_back(std::move(pattern));
    }
    std::array<std::deque<NumberData>, 10> learned;
    auto set = WithOwn(shipped, own);
    auto classifier = std::make_unique<DigitClassifier>(std::shared_ptr<const PatternSet>(std::move(set)));
    std::vector<Reading> readings;
    const size_t answerDigits = static_cast<size_t>(std::max(1, options.learn.answerDigits));
    for (size_t first = 0; first < read.size(); first += answerDigits) {
        const size_t end = std::min(read.size(), first + answerDigits);
        std::vector<std::optional<NumberData>> features;
        bool allRight = true;
        for (size_t i = first; i < end; ++i) {
            const auto strokes = LiveProtocol::ToScreen(read[i]->strokes, options.size);
            const auto start = std::chrono::steady_clock::now();
            features.push_back(LiveProtocol::DrawingFeatures(strokes, 0, options.side));
            const int answer = classifier->CheckNumber(features.back());
            const auto stop = std::chrono::steady_clock::now();
            readings.push_back(
                {read[i]->label, answer, std::chrono::duration<double, std::micro>(stop - start).count()});
            allRight = allRight && answer == read[i]->label;
        }
        if (options.learn.perDigit <= 0 || !allRight) continue;
        bool changed = false;
        for (size_t i = first; i < end; ++i) {
            const int label = read[i]->label;
            const auto& f = features[i - first];
            if (!f || Margin(*classifier, *f, label) >= options.learn.margin) continue;
            NumberData pattern = *f;
            pattern.number = label;
            pattern.name = std::to_string(label) + "-learned-" + std::to_string(read[i]->index);
            learned[label].push_back(std::move(pattern));
            if (static_cast<int>(learned[label].size()) > options.learn.perDigit) learned[label].pop_front();
            changed = true;
        }
        if (!changed) continue;
        std::vector<NumberData> mine = own;
        for (const auto& perDigit : learned) mine.insert(mine.end(), perDigit.begin(), perDigit.end());
        classifier =
            std::make_unique<DigitClassifier>(std::shared_ptr<const PatternSet>(WithOwn(shipped, mine)));
    }
    return readings;
}

}  // namespace Orvane

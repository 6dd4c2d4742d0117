#include "recognition/offline/WriterReplay.h"

#include "recognition/DigitClassifier.h"
#include "recognition/GroupedFeatures.h"
#include "recognition/OwnPatterns.h"
#include "recognition/offline/LiveProtocol.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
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

CanonicalDigit::Strokes WriterReplay::DeviceStrokes(const UnipenReader::Digit& digit, float size) {
    return LiveProtocol::Points(LiveProtocol::ToScreen(digit.strokes, size));
}

std::vector<NumberData> WriterReplay::OwnPatterns(const UnipenReader::Digit& digit, const Options& options) {
    std::vector<NumberData> patterns =
        Orvane::OwnPatterns::FromDrawing(DeviceStrokes(digit, options.size), options.ownShears);
    for (float width : options.ownWidths) {
        CanonicalDigit::Strokes wider = DeviceStrokes(digit, options.size);
        for (auto& stroke : wider)
            for (Vector3& p : stroke) p.x *= width;
        if (auto features = CanonicalDigit::Features(wider, 0.0f)) patterns.push_back(std::move(*features));
    }
    for (float speed : options.ownSpeeds) {
        CanonicalDigit::Strokes faster;
        for (const auto& stroke : DeviceStrokes(digit, options.size)) {
            auto& out = faster.emplace_back();
            const float last = static_cast<float>(stroke.size() - 1);
            for (float t = 0.0f; t <= last; t += speed) {
                const size_t i = static_cast<size_t>(t);
                const float f = t - static_cast<float>(i);
                out.push_back(i + 1 < stroke.size() ? stroke[i] + (stroke[i + 1] - stroke[i]) * f
                                                    : stroke[i]);
            }
            if (out.back() != stroke.back()) out.push_back(stroke.back());
        }
        if (auto features = CanonicalDigit::Features(faster, 0.0f)) patterns.push_back(std::move(*features));
    }
    for (float angle : options.ownAngles) {
        CanonicalDigit::Strokes turned = DeviceStrokes(digit, options.size);
        const float c = std::cos(angle * 3.14159265f / 180.0f), s = std::sin(angle * 3.14159265f / 180.0f);
        for (auto& stroke : turned)
            for (Vector3& p : stroke) p = {p.x * c - p.y * s, p.x * s + p.y * c, 0.0f};
        if (auto features = CanonicalDigit::Features(turned, 0.0f)) patterns.push_back(std::move(*features));
    }
    for (NumberData& pattern : patterns) {
        pattern.number = digit.label;
        pattern.name = std::to_string(digit.label) + "-own-" + std::to_string(digit.index);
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
    std::vector<NumberData> learned;  // kept as OwnPatterns::Learn keeps them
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
            const auto ofDigit = [label](const NumberData& data) { return data.number == label; };
            if (std::count_if(learned.begin(), learned.end(), ofDigit) >= options.learn.perDigit)
                learned.erase(std::find_if(learned.begin(), learned.end(), ofDigit));
            NumberData& pattern = learned.emplace_back(*f);
            pattern.number = label;
            pattern.name = std::to_string(label) + "-learned-" + std::to_string(read[i]->index);
            changed = true;
        }
        if (!changed) continue;
        std::vector<NumberData> mine = own;
        mine.insert(mine.end(), learned.begin(), learned.end());
        classifier =
            std::make_unique<DigitClassifier>(std::shared_ptr<const PatternSet>(WithOwn(shipped, mine)));
    }
    return readings;
}

}  // namespace Orvane

/*
 * Simulates one writer using the reader over time. Replay first splits the digits into drawings to
 * teach, drawings put aside and drawings to read, then reads the last group in answers of a fixed
 * number of digits. After an answer that is wholly right, it may add learned patterns and build a
 * new classifier, so later readings depend on earlier ones and the order of the digits matters.
 * Taught patterns stay for the whole run, while learned ones can be replaced by newer ones.
 */
#include "recognition/offline/WriterReplay.h"

#include "recognition/DigitClassifier.h"
#include "recognition/GroupedFeatures.h"
#include "recognition/OwnPatterns.h"
#include "recognition/offline/LiveProtocol.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <string>

namespace Orvane {
namespace {

// How far the best first-pass score of `label` lies above the best of any other digit.
float Margin(const DigitClassifier& classifier, const NumberData& features, int label) {
    const std::vector<float> scores = classifier.FirstPass(GroupedFeatures(features));
    // Starting from the lowest float, a label without any pattern gives a hugely negative margin,
    // so its drawing counts as one worth learning.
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
    // A variant alters the recording before it is scaled and resampled, while an angle below is
    // applied later, during feature extraction.
    for (const DrawingVariant& variant : options.ownVariants) {
        const auto screen = LiveProtocol::ToScreen(Varied(digit.strokes, variant), options.size);
        if (auto features = LiveProtocol::DrawingFeatures(screen)) patterns.push_back(std::move(*features));
    }
    for (int angle : options.ownAngles) {
        const auto screen = LiveProtocol::ToScreen(digit.strokes, options.size);
        if (auto features = LiveProtocol::DrawingFeatures(screen, angle))
            patterns.push_back(std::move(*features));
    }
    // Every pattern of one drawing gets the same name: sample 12 of a 7 yields "7-own-12" for each
    // slant, variant and angle.
    for (NumberData& pattern : patterns) {
        pattern.number = digit.label;
        pattern.name = std::to_string(digit.label) + "-own-" + std::to_string(digit.index);
    }
    return patterns;
}

std::shared_ptr<const PatternSet> WriterReplay::WithOwn(const std::shared_ptr<const PatternSet>& shipped,
                                                        const std::vector<NumberData>& own) {
    if (own.empty()) return shipped;
    // The shipped patterns must come first, because Replay tells the reader only how many of them
    // there are.
    std::vector<NumberData> all = shipped->NumberDatas();
    all.insert(all.end(), own.begin(), own.end());
    return std::make_shared<const PatternSet>(std::move(all));
}

std::vector<WriterReplay::Reading> WriterReplay::Replay(const std::shared_ptr<const PatternSet>& shipped,
                                                        const std::vector<const UnipenReader::Digit*>& digits,
                                                        const Options& options) {
    std::vector<NumberData> own;
    std::array<int, 10> taught{}, asked{};
    std::vector<const UnipenReader::Digit*> read;
    const DigitClassifier shippedOnly(shipped);
    for (const UnipenReader::Digit* digit : digits) {
        // The range test comes before the array access. Labels outside 0 to 9 are never taught and
        // go to the reading list.
        const bool teach = digit->label >= 0 && digit->label <= 9 && taught[digit->label] < options.own;
        if (!teach) {
            read.push_back(digit);
            continue;
        }
        // Judged by the shipped set alone, so earlier taught patterns have no influence. With own
        // = 1 and askAgain = 1, a misread first 7 is put aside, the second 7 is taught even if
        // misread, and the third is read.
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
    auto classifier = std::make_unique<DigitClassifier>(WithOwn(shipped, own));
    std::vector<Reading> readings;
    // At least 1, since the loop below advances by this number.
    const size_t answerDigits = static_cast<size_t>(std::max(1, options.learn.answerDigits));
    for (size_t first = 0; first < read.size(); first += answerDigits) {
        const size_t end = std::min(read.size(), first + answerDigits);
        std::vector<std::optional<NumberData>> features;
        bool allRight = true;
        for (size_t i = first; i < end; ++i) {
            const auto strokes = LiveProtocol::ToScreen(read[i]->strokes, options.size);
            // The clock starts after the conversion to screen points, which is part of the
            // simulation, and stops before the reading is stored.
            const auto start = std::chrono::steady_clock::now();
            features.push_back(LiveProtocol::DrawingFeatures(strokes, 0, options.side));
            const DigitReader reader(*classifier, static_cast<int>(shipped->NumberDatas().size()),
                                     options.model);
            const DigitReader::Reading detail = reader.Read(features.back(), LiveProtocol::Points(strokes));
            const int answer = detail.digit;
            const auto stop = std::chrono::steady_clock::now();
            readings.push_back({read[i]->label, answer,
                                std::chrono::duration<double, std::micro>(stop - start).count(), detail});
            allRight = allRight && answer == read[i]->label;
        }
        // One wrong digit spoils the whole answer: none of its drawings are learned.
        if (options.learn.perDigit <= 0 || !allRight) continue;
        bool changed = false;
        for (size_t i = first; i < end; ++i) {
            const int label = read[i]->label;
            const auto& f = features[i - first];
            // The classifier is not replaced until the loop ends, so all digits of an answer are
            // measured against the set that read them. With a margin of 0, a drawing is kept only
            // if the first pass scored another digit higher.
            if (!f || Margin(*classifier, *f, label) >= options.learn.margin) continue;
            NumberData pattern = *f;
            pattern.number = label;
            pattern.name = std::to_string(label) + "-learned-" + std::to_string(read[i]->index);
            Orvane::OwnPatterns::KeepNewest(learned, std::move(pattern), options.learn.perDigit);
            changed = true;
        }
        if (!changed) continue;
        // Rebuilt from both lists rather than appended to, because KeepNewest may have dropped an
        // older learned pattern.
        std::vector<NumberData> mine = own;
        mine.insert(mine.end(), learned.begin(), learned.end());
        classifier = std::make_unique<DigitClassifier>(WithOwn(shipped, mine));
    }
    return readings;
}

}  // namespace Orvane

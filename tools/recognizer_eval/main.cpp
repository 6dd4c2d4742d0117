// Runs the live protocol over a UNIPEN digit file against a pattern folder and
// prints, per digit size, accuracy, rejection, the accuracy of each digit and of
// the weakest writer, the confusion table and the time of one recognition
// (features plus classification, single-threaded). --own K replays each writer
// with the first K drawings of each digit as own patterns; --learn N also adds
// drawings of answers read right (see WriterReplay). Digits are read as a box
// reads them: the template matcher with the second opinion of --model (the
// packaged model by default); --template-only reads with the template matcher
// alone, --study also prints what other rules for the second opinion read.
#include "platform/core/CommandLine.h"
#include "recognition/DigitClassifier.h"
#include "recognition/DigitReader.h"
#include "recognition/PatternSet.h"
#include "recognition/TextFile.h"
#include "recognition/TrajectoryModel.h"
#include "recognition/offline/ClassifierCrossCheck.h"
#include "recognition/offline/DrawingVariants.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/ProgressBar.h"
#include "recognition/offline/UnipenReader.h"
#include "recognition/offline/WriterReplay.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Orvane::UnipenReader;

struct Options {
    std::string patterns;
    std::string unipen;
    std::vector<float> sizes;
    std::set<int> writers;  // empty: every writer
    bool crossCheck = false;
    bool study = false;
    std::string model;  // empty: the template matcher alone
    Orvane::WriterReplay::Options replay;
};

const Orvane::CommandLine::Grammar GRAMMAR{
    .program = "recognizer_eval",
    .usage =
        "usage: recognizer_eval --patterns DIR --unipen FILE --size S [--size S2 ...] [--writers W1,W2,...]\n"
        "                       [--cross-check]   also prove the indexed classifier equal to the literal "
        "one\n"
        "                       [--side L]        the canonical side drawings are read at\n"
        "                       [--own K]         the first K drawings of each digit of a writer are own "
        "patterns\n"
        "                       [--learn N --learn-margin M --answer-digits A]\n"
        "                                         keep up to N drawings per digit of answers read right\n"
        "                       [--model FILE | --template-only] [--study]\n"
        "                                         the second opinion (default: the packaged model)\n",
    .valued = {"--patterns", "--unipen", "--size", "--writers", "--side", "--own", "--own-shears",
               "--own-widths", "--own-speeds", "--own-angles", "--ask-again", "--learn", "--learn-margin",
               "--answer-digits", "--model"},
    .flags = {"--cross-check", "--template-only", "--study"},
    .required = {"--patterns", "--unipen", "--size"},
};

// "a,b,c" as numbers; empty text gives none.
std::vector<float> ParseList(const std::string& text) {
    // strtof gives 0 for an item that is no number, so "4,x" becomes {4, 0}. A trailing comma adds
    // nothing, because getline finds no further item.
    std::vector<float> values;
    std::istringstream items(text);
    for (std::string item; std::getline(items, item, ',');)
        values.push_back(std::strtof(item.c_str(), nullptr));
    return values;
}

// Empty when the options are usable, else what is wrong with them.
std::string ReadOptions(const Orvane::CommandLine& line, Options& options) {
    options.patterns = line.Value("--patterns");
    options.unipen = line.Value("--unipen");
    options.crossCheck = line.Has("--cross-check");
    options.study = line.Has("--study");
    if (!line.Has("--template-only"))
        options.model = line.Value("--model", std::string(ORVANE_RESOURCE_DIR) + "/trajectory-model.txt");
    for (const std::string& size : line.Values("--size")) {
        options.sizes.push_back(std::strtof(size.c_str(), nullptr));
        if (!(options.sizes.back() > 0.0f)) return "--size: \"" + size + "\" is not a positive size";
    }
    auto& r = options.replay;
    r.side = std::strtof(line.Value("--side", std::to_string(r.side)).c_str(), nullptr);
    r.own = std::atoi(line.Value("--own", "0").c_str());
    if (const std::string shears = line.Value("--own-shears"); !shears.empty())
        r.ownShears = ParseList(shears);
    r.ownVariants = Orvane::DrawingVariants({}, ParseList(line.Value("--own-speeds")),
                                            ParseList(line.Value("--own-widths")), {});
    for (float angle : ParseList(line.Value("--own-angles"))) r.ownAngles.push_back(static_cast<int>(angle));
    r.askAgain = std::atoi(line.Value("--ask-again", "0").c_str());
    r.learn.perDigit = std::atoi(line.Value("--learn", "0").c_str());
    r.learn.margin = std::strtof(line.Value("--learn-margin", "1e9").c_str(), nullptr);
    r.learn.answerDigits = std::atoi(line.Value("--answer-digits", "3").c_str());
    if (!(r.side > 0.0f)) return "--side: a positive length";
    if (r.own < 0 || r.learn.perDigit < 0 || r.learn.answerDigits < 1)
        return "--own, --learn, --answer-digits: counts";
    if (options.crossCheck && (r.own > 0 || r.learn.perDigit > 0))
        return "--cross-check reads with the set alone";
    for (float w : ParseList(line.Value("--writers"))) options.writers.insert(static_cast<int>(w));
    return {};
}

struct SizeResult {
    int differences = 0;  // drawings on which the indexed and literal classifiers disagree
    std::array<std::array<int, 11>, 10> confusion{};  // [truth][answer], column 10 is -1
    std::vector<double> micros;
    int total = 0;
    int right = 0;
    int rejected = 0;
    double worstWriter = 100.0;
    int worstWriterId = 0;
    std::vector<std::pair<int, Orvane::DigitReader::Reading>> details;  // label, reading
};

using Writers = std::map<int, std::vector<const UnipenReader::Digit*>>;

// Each writer's digits in the order they were written.
Writers ByWriter(const std::vector<UnipenReader::Digit>& digits) {
    // The map runs through the writers by ascending id, whatever their order in the file.
    Writers writers;
    for (const UnipenReader::Digit& d : digits) writers[d.writer].push_back(&d);
    for (auto& [writer, list] : writers) {
        // The order decides which drawings come first and so become own patterns under --own. A
        // stable sort keeps file order between equal indexes.
        std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->index < b->index; });
    }
    return writers;
}

// Computes the features of one drawing at the size and side under test and has both classifiers
// read them. A returned text describes a disagreement; a drawing that yields no features is passed
// over and not counted as a difference.
void CrossCheck(const Orvane::DigitClassifier& classifier, const UnipenReader::Digit& digit,
                const Orvane::WriterReplay::Options& o, SizeResult& result) {
    const auto features = Orvane::LiveProtocol::DrawingFeatures(
        Orvane::LiveProtocol::ToScreen(digit.strokes, o.size), 0, o.side);
    if (!features) return;
    if (const auto difference = Orvane::CrossCheckClassifier(classifier, *features)) {
        std::fprintf(stderr, "\nwriter %d sample %d: %s\n", digit.writer, digit.index, difference->c_str());
        ++result.differences;
    }
}

SizeResult Measure(const std::shared_ptr<const Orvane::PatternSet>& patterns, const Writers& writers,
                   size_t digitCount, const Orvane::WriterReplay::Options& o, bool crossCheck) {
    SizeResult result;
    Orvane::ProgressBar progress("size " + std::to_string(static_cast<int>(o.size)), digitCount);
    const Orvane::DigitClassifier classifier(patterns);
    for (const auto& [writer, digits] : writers) {
        int right = 0;
        const auto readings = Orvane::WriterReplay::Replay(patterns, digits, o);
        for (const auto& reading : readings) {
            result.micros.push_back(reading.micros);
            result.details.emplace_back(reading.label, reading.detail);
            ++result.total;
            right += reading.answer == reading.label;
            result.rejected += reading.answer < 0;
            if (reading.label >= 0 && reading.label <= 9)
                ++result.confusion[reading.label][reading.answer < 0 ? 10 : reading.answer];
        }
        result.right += right;
        const double share = readings.empty() ? 100.0 : 100.0 * right / static_cast<double>(readings.size());
        if (share < result.worstWriter) {
            result.worstWriter = share;
            result.worstWriterId = writer;
        }
        if (crossCheck) {
            for (const auto* digit : digits) CrossCheck(classifier, *digit, o, result);
        }
        progress.Advance(digits.size());
    }
    return result;
}

// Takes the values by copy because it sorts them, then picks the nearest rank. With five values,
// 0.5 gives 0.5 * 4 + 0.5 = 2.5, index 2, the middle one; 0.99 gives 4.46, index 4, the largest.
// With four values the median is index 2, the upper of the middle two.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5)];
}

void Print(float size, const SizeResult& r, bool crossCheck) {
    // At least 1, so a size without readings prints 0.00 % instead of dividing by zero.
    const double total = std::max(1, r.total);
    std::printf("size %g px: %d digits, accuracy %.2f %%, rejection %.2f %%, median %.1f us, p99 %.1f us\n",
                size, r.total, 100.0 * r.right / total, 100.0 * r.rejected / total, Percentile(r.micros, 0.5),
                Percentile(r.micros, 0.99));
    if (crossCheck) {
        std::printf("cross-check: %d of %d drawings differ from the literal classifier\n", r.differences,
                    r.total);
    }
    std::printf("per digit:");
    for (int truth = 0; truth < 10; ++truth) {
        // The row sum includes the rejection column, so a rejected drawing lowers the digit's
        // accuracy: 8 right, 1 wrong and 1 rejected give 80.0. A digit without drawings prints
        // 0.0.
        int all = 0;
        for (int count : r.confusion[truth]) all += count;
        std::printf(" %d %.1f", truth, all ? 100.0 * r.confusion[truth][truth] / all : 0.0);
    }
    std::printf("\nweakest writer: %d, %.1f %%\n", r.worstWriterId, r.worstWriter);
    std::printf("truth\\read    0    1    2    3    4    5    6    7    8    9   -1\n");
    for (int truth = 0; truth < 10; ++truth) {
        std::printf("%10d", truth);
        for (int count : r.confusion[truth]) std::printf(" %4d", count);
        std::printf("\n");
    }
    std::printf("\n");
}

// How close the digit read and the digit needed were, when they differ: the
// best first-pass score of the one read over that of the one needed. A misread
// is a drawing of the needed digit read as another; a real mistake is a
// drawing read right (the child wrote that digit) where any other digit was
// needed. Per bound M: the share of each whose closeness is under M.
void PrintMisreadStudy(const SizeResult& r) {
    std::vector<float> misreads, mistakes;
    for (const auto& [label, d] : r.details) {
        if (d.digit < 0) continue;
        const float read = d.digitScores[d.digit];
        if (d.digit != label) {
            misreads.push_back(read - d.digitScores[label]);
        } else {
            for (int needed = 0; needed < 10; ++needed)
                if (needed != label) mistakes.push_back(read - d.digitScores[needed]);
        }
    }
    std::printf("misread study: %zu misreads, %zu mistakes", misreads.size(), mistakes.size());
    for (float bound : {5.0f, 10.0f, 20.0f, 30.0f, 50.0f, 75.0f, 100.0f, 150.0f}) {
        const auto under = [&](const std::vector<float>& values) {
            return 100.0 *
                   static_cast<double>(
                       std::count_if(values.begin(), values.end(), [&](float v) { return v < bound; })) /
                   static_cast<double>(std::max<size_t>(1, values.size()));
        };
        std::printf(", under %g: misreads %.1f %%, mistakes %.3f %%", bound, under(misreads),
                    under(mistakes));
    }
    std::printf("\n\n");
}

// What the readings would have read with other rules: the template alone, the
// second opinion alone, the second opinion taken below a template margin M
// when at least P sure (DigitReader's rule), and taken when W times its
// log-odds between its digit and the template's beat the template's margin.
void PrintStudy(const SizeResult& r) {
    const auto share = [&](auto rule) {
        int right = 0;
        for (const auto& [label, reading] : r.details) right += rule(reading) == label;
        return 100.0 * right / static_cast<double>(std::max<size_t>(1, r.details.size()));
    };
    std::printf("study: template %.2f %%, second opinion %.2f %%",
                share([](auto& d) { return d.templateDigit; }), share([](auto& d) { return d.modelDigit; }));
    for (float margin : {30.0f, 60.0f, 100.0f, 200.0f, 400.0f}) {
        for (float p : {0.5f, 0.7f, 0.9f, 0.97f}) {
            std::printf(", below %g at %.2f %.2f %%", margin, p, share([&](auto& d) {
                            return Orvane::DigitReader::Combine(d, {margin, p});
                        }));
        }
    }
    for (float weight : {5.0f, 10.0f, 20.0f, 40.0f}) {
        std::printf(", weight %g %.2f %%", weight, share([&](auto& d) {
                        if (Orvane::DigitReader::Combine(d, {1e30f, 0.0f}) == d.templateDigit)
                            return d.templateDigit;  // the rule's own exceptions
                        const float odds = std::log(d.probabilities[d.modelDigit] /
                                                    std::max(d.probabilities[d.templateDigit], 1e-30f));
                        return weight * odds > d.margin ? d.modelDigit : d.templateDigit;
                    }));
    }
    std::printf("\n");
    PrintMisreadStudy(r);
}

}  // namespace

int main(int argc, char** argv) {
    const Orvane::CommandLine line(GRAMMAR, argc, argv);
    if (auto status = line.EarlyExit()) return *status;
    Options options;
    if (const std::string problem = ReadOptions(line, options); !problem.empty()) return line.Misuse(problem);
    std::string error;
    auto digits = UnipenReader::Load(options.unipen, error);
    if (!digits) {
        std::fprintf(stderr, "recognizer_eval: %s\n", error.c_str());
        return 1;
    }
    if (!options.writers.empty()) {
        std::erase_if(*digits,
                      [&](const UnipenReader::Digit& d) { return !options.writers.contains(d.writer); });
    }
    const auto patterns = Orvane::PatternSet::Shared(options.patterns);
    std::printf("%zu patterns from %s, %zu digits from %s\n\n", patterns->NumberDatas().size(),
                options.patterns.c_str(), digits->size(), options.unipen.c_str());
    std::optional<Orvane::TrajectoryModel> model;
    if (!options.model.empty()) {
        std::string fault;
        const auto text = Orvane::TextFile::Read(options.model, fault);
        auto parsed = text ? Orvane::TrajectoryModel::Parse(*text)
                           : Orvane::Result<Orvane::TrajectoryModel>(Orvane::Error{fault});
        if (!parsed) {
            std::fprintf(stderr, "recognizer_eval: %s: %s\n", options.model.c_str(),
                         parsed.ErrorMessage().c_str());
            return 1;
        }
        model = std::move(*parsed);
        options.replay.model = &*model;
    }
    std::printf("second opinion: %s\n", options.model.empty() ? "none" : options.model.c_str());
    const Writers writers = ByWriter(*digits);
    std::printf(
        "side %g, own patterns %d per digit, learning %d per digit below margin %g in answers of %d\n\n",
        options.replay.side, options.replay.own, options.replay.learn.perDigit, options.replay.learn.margin,
        options.replay.learn.answerDigits);
    for (float size : options.sizes) {
        Orvane::WriterReplay::Options o = options.replay;
        o.size = size;
        const SizeResult result = Measure(patterns, writers, digits->size(), o, options.crossCheck);
        Print(size, result, options.crossCheck);
        if (options.study) PrintStudy(result);
    }
    return 0;
}

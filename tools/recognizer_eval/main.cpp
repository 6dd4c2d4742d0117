// Runs the live protocol over a UNIPEN digit file against a pattern folder and
// prints, per digit size, accuracy, rejection, the confusion table and the time
// of one recognition (features plus classification, single-threaded).
#include "platform/CommandLine.h"
#include "recognition/DigitClassifier.h"
#include "recognition/PatternSet.h"
#include "recognition/offline/ClassifierCrossCheck.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/ProgressBar.h"
#include "recognition/offline/UnipenReader.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
};

const Orvane::CommandLine::Grammar GRAMMAR{
    .program = "recognizer_eval",
    .usage =
        "usage: recognizer_eval --patterns DIR --unipen FILE --size S [--size S2 ...] [--writers W1,W2,...]\n"
        "                       [--cross-check]   also prove the indexed classifier equal to the literal "
        "one\n",
    .valued = {"--patterns", "--unipen", "--size", "--writers"},
    .flags = {"--cross-check"},
    .required = {"--patterns", "--unipen", "--size"},
};

// Empty when the options are usable, else what is wrong with them.
std::string ReadOptions(const Orvane::CommandLine& line, Options& options) {
    options.patterns = line.Value("--patterns");
    options.unipen = line.Value("--unipen");
    options.crossCheck = line.Has("--cross-check");
    for (const std::string& size : line.Values("--size")) {
        options.sizes.push_back(std::strtof(size.c_str(), nullptr));
        if (!(options.sizes.back() > 0.0f)) return "--size: \"" + size + "\" is not a positive size";
    }
    std::istringstream list(line.Value("--writers"));
    for (std::string w; std::getline(list, w, ',');) options.writers.insert(std::atoi(w.c_str()));
    return {};
}

struct SizeResult {
    int differences = 0;  // drawings on which the indexed and literal classifiers disagree
    std::array<std::array<int, 11>, 10> confusion{};  // [truth][answer], column 10 is -1
    std::vector<double> micros;
    int total = 0;
    int right = 0;
    int rejected = 0;
};

SizeResult Measure(const Orvane::DigitClassifier& classifier, const std::vector<UnipenReader::Digit>& digits,
                   float size, bool crossCheck) {
    SizeResult result;
    Orvane::ProgressBar progress("size " + std::to_string(static_cast<int>(size)), digits.size());
    for (const UnipenReader::Digit& digit : digits) {
        const auto strokes = Orvane::LiveProtocol::ToScreen(digit.strokes, size);
        const auto start = std::chrono::steady_clock::now();
        const auto features = Orvane::LiveProtocol::DrawingFeatures(strokes);
        const int answer = classifier.CheckNumber(features);
        const auto stop = std::chrono::steady_clock::now();
        if (crossCheck && features) {
            if (const auto difference = Orvane::CrossCheckClassifier(classifier, *features)) {
                std::fprintf(stderr, "\nwriter %d sample %d: %s\n", digit.writer, digit.index,
                             difference->c_str());
                ++result.differences;
            }
        }
        result.micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        ++result.total;
        result.right += answer == digit.label;
        result.rejected += answer < 0;
        if (digit.label >= 0 && digit.label <= 9) ++result.confusion[digit.label][answer < 0 ? 10 : answer];
        progress.Advance();
    }
    return result;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5)];
}

void Print(float size, const SizeResult& r, bool crossCheck) {
    const double total = std::max(1, r.total);
    std::printf("size %g px: %d digits, accuracy %.2f %%, rejection %.2f %%, median %.1f us, p99 %.1f us\n",
                size, r.total, 100.0 * r.right / total, 100.0 * r.rejected / total, Percentile(r.micros, 0.5),
                Percentile(r.micros, 0.99));
    if (crossCheck) {
        std::printf("cross-check: %d of %d drawings differ from the literal classifier\n", r.differences,
                    r.total);
    }
    std::printf("truth\\read    0    1    2    3    4    5    6    7    8    9   -1\n");
    for (int truth = 0; truth < 10; ++truth) {
        std::printf("%10d", truth);
        for (int count : r.confusion[truth]) std::printf(" %4d", count);
        std::printf("\n");
    }
    std::printf("\n");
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
    const Orvane::DigitClassifier classifier(patterns);
    for (float size : options.sizes) {
        Print(size, Measure(classifier, *digits, size, options.crossCheck), options.crossCheck);
    }
    return 0;
}

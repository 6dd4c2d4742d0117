// Chooses the shipped digit patterns from a UNIPEN file by greedy forward
// selection and swap refinement (see GreedySelection.h and docs/recognizer.md).
// Candidates are the digits of the non-held-out writers authored through the
// live protocol at each --author-size (and --author-angle); they are judged on
// the same writers' digits drawn at each --drawing-size, never against a
// pattern of the drawing's own writer (--validation-writers instead splits the
// writers into candidate and validation ones). Held-out writers are left out
// entirely, for measuring the result with recognizer_eval. --drawing-shears,
// --drawing-speeds, --drawing-widths and --drawing-phases judge on slanted, on
// faster or slower, on narrower or wider and on otherwise sampled copies of
// every drawing as well. --edit drawings leaves out of the objective the drawings
// that the whole pool misreads.
#include "GreedySelection.h"
#include "PoolReading.h"
#include "ScoreTable.h"
#include "platform/core/CommandLine.h"
#include "recognition/PatternFile.h"
#include "recognition/offline/DrawingVariants.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/PatternRecorder.h"
#include "recognition/offline/UnipenReader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Orvane::UnipenReader;

struct Options {
    std::string unipen;
    std::filesystem::path out;
    int count = 200;
    int sweeps = 2;
    float clip = 50.0f;
    bool wholeSet = false;  // margins over the whole set instead of the first pass's five
    bool edit = false;
    std::set<int> holdout;
    std::set<int> validationOnly;               // writers that give drawings but no candidates
    float side = Orvane::CanonicalDigit::SIDE;  // the canonical side drawings and patterns are read at
    std::vector<float> authorSizes{160.0f};
    std::vector<int> authorAngles{0};
    // Drawings are read at the canonical side, so one size stands for every size.
    std::vector<float> drawingSizes{160.0f};
    std::vector<float> drawingShears{0.0f};  // slant variants of every validation drawing
    std::vector<float> drawingSpeeds;        // and speed variants, unslanted
    std::vector<float> drawingWidths;        // and width variants, unslanted
    std::vector<float> drawingPhases;        // and sampling-phase variants, unslanted
};

const Orvane::CommandLine::Grammar GRAMMAR{
    .program = "pattern_selector",
    .usage =
        "usage: pattern_selector --unipen FILE --out DIR [--count N] [--sweeps N] [--clip M]\n"
        "                        [--holdout W1,W2,...] [--validation-writers W1,...] [--author-sizes S,...] "
        "[--author-angles A,...]\n"
        "                        [--drawing-sizes S,...] [--objective first-pass|whole-set] [--edit "
        "none|drawings]\n"
        "                        [--drawing-shears K,...] [--drawing-speeds F,...] [--drawing-widths F,...]\n"
        "                        [--drawing-phases P,...] [--side L]\n",
    .valued = {"--unipen", "--out", "--count", "--sweeps", "--clip", "--holdout", "--validation-writers",
               "--author-sizes", "--author-angles", "--drawing-sizes", "--drawing-shears", "--drawing-speeds",
               "--drawing-widths", "--drawing-phases", "--objective", "--edit", "--side"},
    .required = {"--unipen", "--out"},
};

template <typename T>
std::vector<T> ParseList(const std::string& text) {
    std::vector<T> values;
    std::istringstream list(text);
    for (std::string item; std::getline(list, item, ',');)
        values.push_back(static_cast<T>(std::atof(item.c_str())));
    return values;
}

// Replaces `list` with the option's values when it was given.
template <typename T>
void ReadList(const Orvane::CommandLine& line, std::string_view option, std::vector<T>& list) {
    if (const std::string text = line.Value(option); !text.empty()) list = ParseList<T>(text);
}

// Empty when the options are usable, else what is wrong with them.
std::string ReadOptions(const Orvane::CommandLine& line, Options& o) {
    o.unipen = line.Value("--unipen");
    o.out = line.Value("--out");
    o.count = std::atoi(line.Value("--count", "200").c_str());
    o.sweeps = std::atoi(line.Value("--sweeps", "2").c_str());
    o.clip = std::strtof(line.Value("--clip", "50").c_str(), nullptr);
    o.side = std::strtof(line.Value("--side", std::to_string(o.side)).c_str(), nullptr);
    if (!(o.side > 0.0f)) return "--side: a positive length";
    for (int w : ParseList<int>(line.Value("--holdout"))) o.holdout.insert(w);
    for (int w : ParseList<int>(line.Value("--validation-writers"))) o.validationOnly.insert(w);
    ReadList(line, "--author-sizes", o.authorSizes);
    ReadList(line, "--author-angles", o.authorAngles);
    ReadList(line, "--drawing-sizes", o.drawingSizes);
    ReadList(line, "--drawing-shears", o.drawingShears);
    ReadList(line, "--drawing-speeds", o.drawingSpeeds);
    ReadList(line, "--drawing-widths", o.drawingWidths);
    ReadList(line, "--drawing-phases", o.drawingPhases);
    const std::string objective = line.Value("--objective", "first-pass"),
                      edit = line.Value("--edit", "none");
    if (objective != "first-pass" && objective != "whole-set") return "--objective: first-pass or whole-set";
    if (edit != "none" && edit != "drawings") return "--edit: none or drawings";
    o.wholeSet = objective == "whole-set";
    o.edit = edit == "drawings";
    if (o.count < 5) return "--count: at least 5 patterns";
    if (o.authorSizes.empty() || o.drawingSizes.empty())
        return "--author-sizes and --drawing-sizes need a size";
    return {};
}

std::string PatternName(const UnipenReader::Digit& d, float size, int angle) {
    return std::to_string(d.label) + "-w" + std::to_string(d.writer) + "-" + std::to_string(d.index) + "-s" +
           std::to_string(static_cast<int>(size)) + (angle == 0 ? "" : "-r" + std::to_string(angle));
}

bool WriteChosen(const std::filesystem::path& out, const std::vector<Orvane::NumberData>& patterns) {
    std::error_code failure;
    std::filesystem::create_directories(out, failure);
    for (const auto& entry : std::filesystem::directory_iterator(out, failure)) {
        if (entry.path().extension() == ".json") std::filesystem::remove(entry.path(), failure);
    }
    for (const Orvane::NumberData& pattern : patterns) {
        std::string error;
        if (!Orvane::PatternFile::Save(out, pattern, error)) {
            std::fprintf(stderr, "pattern_selector: %s\n", error.c_str());
            return false;
        }
    }
    return true;
}

template <typename Selection>
std::vector<int> Select(Selection selection, const Options& o) {
    while (static_cast<int>(selection.Chosen().size()) < o.count && selection.Grow()) {
        const size_t n = selection.Chosen().size();
        if (n % 10 == 0) {
            std::fprintf(stderr, "%4zu patterns: objective %.0f, validation %.2f %%\n", n,
                         selection.Objective(), 100.0 * selection.Accuracy());
        }
    }
    for (int sweep = 1; sweep <= o.sweeps; ++sweep) {
        const int swaps = selection.Refine();
        std::fprintf(stderr, "sweep %d: %d swaps, objective %.0f, validation %.2f %%\n", sweep, swaps,
                     selection.Objective(), 100.0 * selection.Accuracy());
        if (swaps == 0) break;
    }
    return selection.Chosen();
}

}  // namespace

int main(int argc, char** argv) {
    const Orvane::CommandLine line(GRAMMAR, argc, argv);
    if (auto status = line.EarlyExit()) return *status;
    Options o;
    if (const std::string problem = ReadOptions(line, o); !problem.empty()) return line.Misuse(problem);
    std::string error;
    const auto digits = UnipenReader::Load(o.unipen, error);
    if (!digits) {
        std::fprintf(stderr, "pattern_selector: %s\n", error.c_str());
        return 1;
    }
    const std::vector<Orvane::DrawingVariant> variants =
        Orvane::DrawingVariants(o.drawingShears, o.drawingSpeeds, o.drawingWidths, o.drawingPhases);
    std::vector<Orvane::NumberData> patterns;
    std::vector<ScoreSample> candidates, drawings;
    for (const UnipenReader::Digit& d : *digits) {
        if (o.holdout.contains(d.writer)) continue;
        for (float size : o.validationOnly.contains(d.writer) ? std::vector<float>{} : o.authorSizes) {
            const auto screen = Orvane::LiveProtocol::ToScreen(d.strokes, size);
            for (int angle : o.authorAngles) {
                auto pattern = Orvane::PatternRecorder::Record(PatternName(d, size, angle), screen, error,
                                                               angle, o.side);
                if (!pattern) continue;
                candidates.push_back({Orvane::GroupedFeatures(*pattern), d.label, d.writer});
                patterns.push_back(std::move(*pattern));
            }
        }
        for (float size : o.validationOnly.empty() || o.validationOnly.contains(d.writer)
                              ? o.drawingSizes
                              : std::vector<float>{}) {
            for (const Orvane::DrawingVariant& variant : variants) {
                auto features = Orvane::LiveProtocol::DrawingFeatures(
                    Orvane::LiveProtocol::ToScreen(Orvane::Varied(d.strokes, variant), size), 0, o.side);
                if (features) drawings.push_back({Orvane::GroupedFeatures(*features), d.label, d.writer});
            }
        }
    }
    std::fprintf(stderr, "%zu candidates, %zu validation drawings\n", candidates.size(), drawings.size());
    const ScoreTable table(candidates, drawings);
    if (table.Clamped() > 0)
        std::fprintf(stderr, "%zu scores beyond the stored range, clamped\n", table.Clamped());
    std::vector<int> candidateLabels, drawingLabels;
    for (const ScoreSample& c : candidates) candidateLabels.push_back(c.label);
    for (const ScoreSample& d : drawings) drawingLabels.push_back(d.label);
    std::vector<char> counted(drawings.size(), 1);
    if (o.edit) {
        counted = ReadByWholePool(table, candidateLabels, drawingLabels);
        std::fprintf(stderr, "edited out: %td drawings\n", std::count(counted.begin(), counted.end(), 0));
    }
    const std::vector<int> picked =
        o.wholeSet
            ? Select(GreedySelection<WholeSetState>(table, candidateLabels, drawingLabels, o.clip, counted),
                     o)
            : Select(GreedySelection<FirstPassState>(table, candidateLabels, drawingLabels, o.clip, counted),
                     o);
    std::vector<Orvane::NumberData> chosen;
    std::map<int, int> perDigit;
    for (int c : picked) {
        chosen.push_back(patterns[c]);
        ++perDigit[patterns[c].number];
    }
    std::printf("%zu patterns\nper digit:", chosen.size());
    for (const auto& [digit, n] : perDigit) std::printf(" %d:%d", digit, n);
    std::printf("\n");
    return WriteChosen(o.out, chosen) ? 0 : 1;
}

// Trains the second opinion (TrajectoryModel) on the digits of a UNIPEN file,
// leaving out --holdout writers, and writes the model text. The shipped model
// is this run on every writer of the shared data:
//   trajectory_trainer --unipen ../shared/data/pendigits-train.unipen --out resources/trajectory-model.txt
#include "platform/core/CommandLine.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/TrajectoryTrainer.h"
#include "recognition/offline/UnipenReader.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// Options laid over the trainer's defaults and the digits left after the filter go into one Train
// call, whose model is written as text. Progress and errors go to stderr. The output file is
// opened only after training, so a refused option or an unreadable UNIPEN file leaves an existing
// model untouched.
const Orvane::CommandLine::Grammar GRAMMAR{
    .program = "trajectory_trainer",
    .usage =
        "usage: trajectory_trainer --unipen FILE --out FILE [--holdout W1,W2,...] [--hidden H]\n"
        "                          [--epochs E] [--seed S] [--slant S] [--width W] [--angle A]\n"
        "                          [--rate R] [--decay D]\n",
    .valued = {"--unipen", "--out", "--holdout", "--hidden", "--epochs", "--seed", "--slant", "--width",
               "--angle", "--rate", "--decay"},
    .required = {"--unipen", "--out"},
};

}  // namespace

int main(int argc, char** argv) {
    const Orvane::CommandLine line(GRAMMAR, argc, argv);
    if (auto status = line.EarlyExit()) return *status;
    Orvane::TrajectoryTrainer::Options options;
    // Each default goes through the same text parsing as a given value, so an option left out
    // keeps the trainer's own setting. std::to_string writes floats with six decimals; a default
    // needs to fit in those to arrive unchanged.
    options.hidden = std::atoi(line.Value("--hidden", std::to_string(options.hidden)).c_str());
    options.epochs = std::atoi(line.Value("--epochs", std::to_string(options.epochs)).c_str());
    // The seed's default is set here, not taken from Options like the others.
    options.seed = static_cast<std::uint32_t>(std::atol(line.Value("--seed", "1").c_str()));
    options.slant = std::strtof(line.Value("--slant", std::to_string(options.slant)).c_str(), nullptr);
    options.width = std::strtof(line.Value("--width", std::to_string(options.width)).c_str(), nullptr);
    options.angle = std::strtof(line.Value("--angle", std::to_string(options.angle)).c_str(), nullptr);
    options.rate = std::strtof(line.Value("--rate", std::to_string(options.rate)).c_str(), nullptr);
    options.weightDecay =
        std::strtof(line.Value("--decay", std::to_string(options.weightDecay)).c_str(), nullptr);
    // atoi gives 0 for text without a number, so such a value for --hidden or --epochs is refused
    // here too.
    if (options.hidden < 1 || options.hidden > 1024 || options.epochs < 1)
        return line.Misuse("--hidden 1-1024, --epochs at least 1");
    // A set, so "3,7,7" holds out writers 3 and 7 and counts as two. An empty list yields no item
    // and holds nobody out. The numbers are not compared with the writers in the file, so the
    // count printed below is of the numbers listed.
    std::set<int> holdout;
    std::istringstream items(line.Value("--holdout"));
    for (std::string item; std::getline(items, item, ',');) holdout.insert(std::atoi(item.c_str()));

    std::string error;
    const auto digits = Orvane::UnipenReader::Load(line.Value("--unipen"), error);
    if (!digits) {
        std::fprintf(stderr, "trajectory_trainer: %s\n", error.c_str());
        return 1;
    }
    std::vector<Orvane::TrajectoryTrainer::Sample> samples;
    for (const auto& d : *digits) {
        if (holdout.contains(d.writer) || d.label < 0 || d.label > 9) continue;
        // Training sees the points as they come out of the live protocol at a fixed 160 pixels,
        // the same size stroke_export uses by default.
        samples.push_back(
            {Orvane::LiveProtocol::Points(Orvane::LiveProtocol::ToScreen(d.strokes, 160.0f)), d.label});
    }
    std::fprintf(stderr, "%zu drawings, %zu writers held out\n", samples.size(), holdout.size());
    const Orvane::TrajectoryModel model =
        Orvane::TrajectoryTrainer::Train(samples, options, [&](int epoch, float loss) {
            // The carriage return makes each report overwrite the last one; the newline after
            // training ends that line.
            std::fprintf(stderr, "\repoch %d/%d, loss %.4f", epoch, options.epochs, loss);
        });
    std::fprintf(stderr, "\n");
    std::ofstream out(line.Value("--out"), std::ios::binary);
    out << model.Text();
    // A failed open leaves the stream failed through the write, so this one test covers it too.
    if (!out) {
        std::fprintf(stderr, "trajectory_trainer: cannot write %s\n", line.Value("--out").c_str());
        return 1;
    }
    return 0;
}

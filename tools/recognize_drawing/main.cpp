// Recognises drawings saved as JSON stroke files (screen pixels, y up) as a
// box reads them: the packaged digit patterns (or a folder of them), optionally
// followed by a learner's own patterns taught from drawings, with the packaged
// second opinion beside them; prints each drawing's digit, or -1 when none is read.
#include "platform/core/CommandLine.h"
#include "recognition/DigitClassifier.h"
#include "recognition/DigitReader.h"
#include "recognition/OwnPatterns.h"
#include "recognition/PatternSet.h"
#include "recognition/StrokeFile.h"
#include "recognition/TextFile.h"
#include "recognition/TrajectoryModel.h"
#include "recognition/offline/LiveProtocol.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Orvane;

// The pattern folder is only taken as the second positional argument, so choosing one means naming
// a drawing before it. Both valued options are read with Values below, which is what makes them
// repeatable.
const CommandLine::Grammar GRAMMAR{
    .program = "recognize_drawing",
    .usage =
        "usage: recognize_drawing [STROKES.json [PATTERN_DIR]] [--drawing STROKES.json ...]\n"
        "                         [--taught D:STROKES.json ...]\n"
        "  defaults: the packaged sample drawing and the packaged patterns\n"
        "  --drawing   another drawing to read, repeatable\n"
        "  --taught    a drawing of digit D kept as an own pattern after the pattern set,\n"
        "              as the teaching screen keeps it; repeatable\n",
    .valued = {"--drawing", "--taught"},
    .maxPositional = 2,
};

// Prints the reason for a failure itself, so a caller that gets nullopt only has to stop with
// status 1.
std::optional<std::vector<TimedStroke>> Load(const std::filesystem::path& file) {
    std::string error;
    auto strokes = StrokeFile::Load(file, error);
    if (!strokes) std::fprintf(stderr, "recognize_drawing: %s\n", error.c_str());
    return strokes;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line(GRAMMAR, argc, argv);
    if (auto status = line.EarlyExit()) return *status;
    const std::filesystem::path resources = ORVANE_RESOURCE_DIR;
    const auto& given = line.Positional();
    // The list starts with one drawing even when no positional is given, so "--drawing a.json"
    // alone prints two lines: the packaged sample first, then a.json.
    std::vector<std::filesystem::path> drawings{given.size() > 0 ? std::filesystem::path(given[0])
                                                                 : resources / "samples" / "digit.json"};
    for (const std::string& more : line.Values("--drawing")) drawings.emplace_back(more);
    const std::filesystem::path patterns =
        given.size() > 1 ? std::filesystem::path(given[1]) : resources / "Numbers";

    std::shared_ptr<const PatternSet> set = PatternSet::Shared(patterns);
    // A copy, because the shared set is const and the taught patterns have to be appended after
    // the packaged ones.
    std::vector<NumberData> all = set->NumberDatas();
    for (const std::string& taught : line.Values("--taught")) {
        // The length test comes first so that both characters exist when they are looked at. "7:a"
        // is the shortest form accepted; "12:a.json" is refused because its second character is
        // not a colon.
        if (taught.size() < 3 || taught[0] < '0' || taught[0] > '9' || taught[1] != ':')
            return line.Misuse("--taught: \"" + taught + "\" is not D:STROKES.json");
        const auto strokes = Load(taught.substr(2));
        if (!strokes) return 1;
        // Kept as the teaching screen keeps a drawing: as written and slanted.
        std::vector<NumberData> own = OwnPatterns::FromDrawing(LiveProtocol::Points(*strokes));
        if (own.empty()) return line.Misuse("--taught: " + taught.substr(2) + " has fewer than 3 points");
        // One drawing can yield several patterns, and all of them get the same digit and name:
        // "7:a.json" gives number 7 and name "7-own".
        for (NumberData& data : own) {
            data.number = taught[0] - '0';
            data.name = std::string(1, taught[0]) + "-own";
            all.push_back(std::move(data));
        }
    }
    // Has to be counted before the next statement replaces the set. With 200 packaged patterns and
    // 2 own ones it stays 200, the index at which the own patterns begin.
    const int packaged = static_cast<int>(set->NumberDatas().size());
    // Without taught patterns the shared set is kept as it is. Otherwise a new one is built, and
    // `all` is moved from and must not be used afterwards.
    if (all.size() > set->NumberDatas().size()) set = std::make_shared<const PatternSet>(std::move(all));

    const std::filesystem::path modelFile = resources / "trajectory-model.txt";
    std::string fault;
    const auto text = TextFile::Read(modelFile, fault);
    // An unreadable file and unparsable text both end up as a failed Result, so one check reports
    // either. There is no run without the model here.
    Result<TrajectoryModel> model =
        text ? TrajectoryModel::Parse(*text) : Result<TrajectoryModel>(Error{fault});
    if (!model) {
        std::fprintf(stderr, "recognize_drawing: %s: %s\n", modelFile.c_str(), model.ErrorMessage().c_str());
        return 1;
    }
    const DigitClassifier classifier(set);
    // The reader is given the model's address, so the model has to stay alive until the last
    // drawing is read.
    const DigitReader reader(classifier, packaged, &*model);
    for (const std::filesystem::path& drawing : drawings) {
        const auto strokes = Load(drawing);
        // The first drawing that fails to load ends the run; results printed before it stand.
        if (!strokes) return 1;
        const DigitReader::Reading reading =
            reader.Read(LiveProtocol::DrawingFeatures(*strokes), LiveProtocol::Points(*strokes));
        std::printf("%s: %d\n", drawing.string().c_str(), DigitReader::Combine(reading));
    }
    return 0;
}

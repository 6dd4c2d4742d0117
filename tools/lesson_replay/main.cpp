// The figure a parent sees: whole lessons played through the automation runner
// on the headless app, every answer written right with one writer's recorded
// digits (each recording used once, in the order the writer wrote them), and
// the share of questions the lesson marks right, per operation. The writers'
// digits should be held out of the patterns and the model the app reads with:
// --patterns and --model replace the packaged ones (a fold's, see
// docs/recognizer.md). With --teach the first drawing of each digit is taught
// first, as the teaching screen keeps it (the next one when both readers are
// sure the first is another digit; --keep-odd keeps the first whatever it
// reads); --skip-taught sets aside the drawings --teach would teach and teaches
// nothing, so that a fresh run answers with the same recordings as a taught
// one. Learning from right answers runs across a writer's lessons, whose
// preferences persist between them. Prints each writer's figure, then each topic's.
//   lesson_replay --unipen FILE --writers W,... --patterns DIR --model FILE
//                 [--screen WxH@R] [--teach [--keep-odd] | --skip-taught] [--topics T,...]
#include "app/AppStartup.h"
#include "automation/AutomationRunner.h"
#include "course/CPlayerPrefs.h"
#include "course/Utils.h"
#include "lesson/GameController.h"
#include "platform/core/CommandLine.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/services/CipherSettings.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"
#include "recognition/DigitClassifier.h"
#include "recognition/DigitReader.h"
#include "recognition/OwnPatterns.h"
#include "recognition/PackagedPatterns.h"
#include "recognition/SecondOpinion.h"
#include "recognition/offline/FoldResources.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/UnipenReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Orvane;
using Json = nlohmann::json;

const CommandLine::Grammar GRAMMAR{
    .program = "lesson_replay",
    .usage =
        "usage: lesson_replay --unipen FILE --writers W1,W2,... --patterns DIR --model FILE\n"
        "                     [--screen WxH@R] [--teach [--keep-odd] | --skip-taught] [--topics T1,T2,...]\n"
        "  --screen WxH@R   logical size and pixel ratio (default 1280x800@2, a tablet)\n"
        "  --topics         one topic per operation, lessons taken in order (default 3,13,21,27)\n",
    .valued = {"--unipen", "--writers", "--patterns", "--model", "--screen", "--topics"},
    .flags = {"--teach", "--keep-odd", "--skip-taught"},
    .required = {"--unipen", "--writers", "--patterns", "--model"},
};

struct Tally {
    int questions = 0;
    int right = 0;
    int lessons = 0;
    int lessonsAllRight = 0;
};

// One writer's recordings, each handed out once, in the order written.
class Recordings {
public:
    explicit Recordings(std::vector<const UnipenReader::Digit*> digits) : digits_(std::move(digits)) {}

    // The next unused recording of `digit`, or none when the writer has no more.
    const UnipenReader::Digit* Next(int digit) {
        size_t& at = next_[digit];
        while (at < digits_.size() && digits_[at]->label != digit) ++at;
        return at < digits_.size() ? digits_[at++] : nullptr;
    }

private:
    std::vector<const UnipenReader::Digit*> digits_;
    std::map<int, size_t> next_;
};

class Replay {
public:
    Replay(HeadlessRuntime::Options screen, ResourceReader& resources, std::array<std::uint8_t, 13> salt)
        : screen_(std::move(screen)),
          cipher_(salt),
          services_(
              {.preferences = &store_, .resources = &resources, .random = &random_, .cipher = &cipher_}) {
        CPlayerPrefs::useRijndael(false);
        CPlayerPrefs::useXor(false);
    }

    // As the teaching screen keeps drawings: the first of each digit, or the
    // next one when both readers were sure the first is another digit.
    void Teach(Recordings& recordings, bool askAgain, bool keep = true) {
        OwnPatterns::CheckPackaged();
        const DigitClassifier packaged(PackagedPatterns::Shared());
        const DigitReader reader(packaged, static_cast<int>(packaged.NumberDatas().size()),
                                 SecondOpinion::Packaged());
        for (int digit = 0; digit <= 9; ++digit) {
            const UnipenReader::Digit* d = recordings.Next(digit);
            if (!d) continue;
            if (askAgain) {
                const CanonicalDigit::Strokes strokes = Device(*d);
                const DigitReader::Reading reading =
                    reader.Read(CanonicalDigit::Features(strokes, 0.0f), strokes);
                if (reading.digit != digit && DigitReader::BothSure(reading)) {
                    ++askedAgain;
                    if (const UnipenReader::Digit* next = recordings.Next(digit)) d = next;
                }
            }
            if (keep) OwnPatterns::SetDigit(digit, OwnPatterns::FromDrawing(Device(*d)));
        }
    }
    int askedAgain = 0;

    // Plays one lesson; false when the writer ran out of recordings before its end.
    bool PlayLesson(const std::string& topic, int lesson, Recordings& recordings, Tally& tally,
                    Tally& writer) {
        Utils::SetCurrentTopic(topic);
        Utils::SetCurrentLessonInTopic(topic, lesson);
        runtime_.emplace(screen_);
        runtime_->FrameClock().Set(1'798'016'400.0);
        const ScopedServices clock(
            ScopedServices::CurrentWith([&](Services::Set& s) { s.clock = &runtime_->FrameClock(); }));
        app_.emplace(runtime_->Audio(), runtime_->Urls(), SceneIndex::Lesson);
        runtime_->Attach(app_->GetStage());
        runtime_->RunFrame();
        runner_.emplace(
            *runtime_, app_->GetStage(),
            AutomationRunner::Options{".", [this](const std::filesystem::path& name) { return Load(name); },
                                      &console_});
        bool complete = true;
        int right = 0;
        Wait(0.2f);
        const int count = Lesson()["questionCount"];
        for (int i = 0; i < count && complete; ++i) {
            const Json question = Lesson()["question"];
            const std::string row = app_->GetStage().Find("Quotient_0") ? "Quotient" : "Answer";
            complete = WriteNumber(row, question["answer"], recordings);
            if (complete && question["remainder"] != 0)
                complete = WriteNumber("Remainder", question["remainder"], recordings);
            if (!complete) break;
            Step({{"do", "tap"}, {"node", "CheckButton"}});
            const bool markedRight = Lesson()["buttonState"] == GameController::CheckDisabled;
            ++tally.questions;
            tally.right += markedRight;
            ++writer.questions;
            writer.right += markedRight;
            right += markedRight;
            if (markedRight) {
                Wait(GameController::NEXT_DELAY + 0.05f);
            } else {
                Step({{"do", "tap"}, {"node", "CheckButton"}});
                Wait(0.2f);
            }
        }
        if (complete) {
            ++tally.lessons;
            tally.lessonsAllRight += right == count;
            Wait(GameController::END_DELAY + 2.0f);
        }
        runner_.reset();
        app_.reset();
        return complete;
    }

private:
    CanonicalDigit::Strokes Device(const UnipenReader::Digit& digit) const {
        return LiveProtocol::Points(LiveProtocol::ToScreen(digit.strokes, 100.0f * screen_.pixelRatio));
    }

    Result<AutomationRunner::Strokes> Load(const std::filesystem::path& name) const {
        AutomationRunner::Strokes strokes;
        for (const TimedStroke& stroke :
             LiveProtocol::ToScreen(pending_.at(std::stoul(name.filename().string()))->strokes, 200.0f)) {
            auto& out = strokes.emplace_back();
            for (const TimedPoint& p : stroke) out.push_back({p.position, p.t});
        }
        return strokes;
    }

    bool WriteNumber(const std::string& row, int value, Recordings& recordings) {
        int column = 0;
        do {
            const UnipenReader::Digit* digit = recordings.Next(value % 10);
            if (!digit) return false;
            pending_.push_back(digit);
            Step({{"do", "stroke"},
                  {"file", std::to_string(pending_.size() - 1)},
                  {"node", row + "_" + std::to_string(column++)}});
            value /= 10;
        } while (value > 0);
        return true;
    }

    void Step(const Json& step) {
        auto script = AutomationScript::Parse(Json{{"steps", {step}}}.dump(), "replay");
        if (!script || !runner_->Run(*script)) {
            std::fprintf(stderr, "lesson_replay: step %s failed\n", step.dump().c_str());
            std::exit(1);
        }
    }
    Json Lesson() {
        console_.str("");
        Step({{"do", "dump"}, {"node", "Lesson"}, {"children", false}});
        const Json node = Json::parse(console_.str());
        for (const Json& component : node["components"])
            if (component["type"] == "GameController") return component;
        return Json::object();
    }
    void Wait(float seconds) { Step({{"do", "wait"}, {"seconds", seconds}}); }

    HeadlessRuntime::Options screen_;
    MemoryPreferencesStore store_;
    SeededRandomSource random_{5};
    OpenSslStringCipher cipher_;
    ScopedServices services_;
    std::optional<HeadlessRuntime> runtime_;
    std::optional<AppStartup> app_;
    std::optional<AutomationRunner> runner_;
    std::ostringstream console_;
    std::vector<const UnipenReader::Digit*> pending_;
};

std::vector<int> Numbers(const std::string& text) {
    std::vector<int> values;
    std::istringstream items(text);
    for (std::string item; std::getline(items, item, ',');) values.push_back(std::atoi(item.c_str()));
    return values;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line(GRAMMAR, argc, argv);
    if (auto status = line.EarlyExit()) return *status;
    HeadlessRuntime::Options screen{
        .size = {1280.0f, 800.0f}, .pixelRatio = 2.0f, .resourceRoot = ORVANE_RESOURCE_DIR};
    if (line.Has("--screen")) {
        float w = 0, h = 0, r = 0;
        if (std::sscanf(line.Value("--screen").c_str(), "%fx%f@%f", &w, &h, &r) != 3 || w <= 0 || h <= 0 ||
            r <= 0)
            return line.Misuse("--screen: a size like 390x844@3");
        screen.size = {w, h};
        screen.pixelRatio = r;
    }
    std::vector<std::string> topics;
    for (int topic : Numbers(line.Value("--topics", "3,13,21,27"))) topics.push_back(std::to_string(topic));
    std::string error;
    const auto digits = UnipenReader::Load(line.Value("--unipen"), error);
    if (!digits) {
        std::fprintf(stderr, "lesson_replay: %s\n", error.c_str());
        return 1;
    }
    FoldResources resources(ORVANE_RESOURCE_DIR, line.Value("--patterns"), line.Value("--model"));
    const Result<CipherSettings> settings = CipherSettings::Load(FileResourceReader(ORVANE_RESOURCE_DIR));
    if (!settings) {
        std::fprintf(stderr, "lesson_replay: %s\n", settings.ErrorMessage().c_str());
        return 1;
    }
    std::map<std::string, Tally> byTopic;
    for (int writer : Numbers(line.Value("--writers"))) {
        std::vector<const UnipenReader::Digit*> own;
        for (const UnipenReader::Digit& d : *digits)
            if (d.writer == writer) own.push_back(&d);
        std::stable_sort(own.begin(), own.end(), [](auto* a, auto* b) { return a->index < b->index; });
        Recordings recordings(own);
        Tally writerTally;
        Replay replay(screen, resources, settings->cipherSalt);
        if (line.Has("--teach") || line.Has("--skip-taught"))
            replay.Teach(recordings, !line.Has("--keep-odd"), line.Has("--teach"));
        // The operations in turn, each topic's lessons in order, until the writer's recordings run out.
        bool more = true;
        for (int lesson = 0; more; ++lesson)
            for (const std::string& topic : topics)
                if (more) more = replay.PlayLesson(topic, lesson, recordings, byTopic[topic], writerTally);
        std::printf("writer %d: %d of %d questions marked right, %d taught drawings asked again\n", writer,
                    writerTally.right, writerTally.questions, replay.askedAgain);
    }
    Tally all;
    for (const std::string& topic : topics) {
        const Tally& t = byTopic[topic];
        std::printf("topic %s: %d lessons, %d of %d questions marked right (%.2f %%), %d lessons all right\n",
                    topic.c_str(), t.lessons, t.right, t.questions,
                    t.questions ? 100.0 * t.right / t.questions : 0.0, t.lessonsAllRight);
        all.questions += t.questions, all.right += t.right, all.lessons += t.lessons,
            all.lessonsAllRight += t.lessonsAllRight;
    }
    std::printf("all: %d lessons, %d of %d questions marked right (%.2f %%), %d lessons all right\n",
                all.lessons, all.right, all.questions,
                all.questions ? 100.0 * all.right / all.questions : 0.0, all.lessonsAllRight);
    return 0;
}

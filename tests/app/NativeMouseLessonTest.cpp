// The native app in a window on a virtual X display, started as the README's
// run command starts it (no arguments but its own data folder): a mouse
// session scripted with xdotool clicks topic 1 on the home screen and the start
// of its first lesson, drags a real recorded digit into the answer box and
// clicks Check. Where to click comes from a headless dump at the window's size;
// that the question was answered, from the app's log and its event log.
// Skipped without Xvfb, xdotool, the app or the handwriting data.
#include "lesson/LessonLoader.h"
#include "platform/core/Rect.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/ScopedServices.h"
#include "recognition/StrokeFile.h"
#include "tests/app/FirstStartOffer.h"
#include "tests/app/RecordedDigits.h"
#include "tests/platform/TemporaryFolder.h"
#include "tests/tools/ChildProgram.h"
#include "tests/tools/ShellCommand.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Orvane {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

const std::filesystem::path APP = ORVANE_BINARY_DIR "/app/orvane";
constexpr float WIDTH = 1280.0f;
constexpr float HEIGHT = 800.0f;
constexpr float MAX_PAUSE = 0.3f;  // between the strokes of one digit, well under the box's 0.7 s

// Where the home screen's topic 1, its lesson start and the lesson's first answer box are.
constexpr const char* WHERE_SCRIPT = R"({"steps": [
    {"do": "dump", "node": "Topic_1", "file": "Topic_1.json"},
    {"do": "tap", "node": "Topic_1"}, {"do": "wait", "seconds": 0.5},
    {"do": "dump", "node": "LessonStart_0", "file": "LessonStart_0.json"},
    {"do": "tap", "node": "LessonStart_0"}, {"do": "wait", "seconds": 1.0},
    {"do": "dump", "node": "Answer_0", "file": "Answer_0.json"},
    {"do": "dump", "node": "QuestionArea", "file": "QuestionArea.json"},
    {"do": "dump", "node": "CheckButton", "file": "CheckButton.json"}]})";

// Starts the app in the window, clicks topic 1 and the lesson start (each
// again until the event log has the click, since a click that comes while the
// app still starts may be lost), drags the digit, clicks Check, waits for the
// answer in the log and prints the log and the event log. The drag is one
// xdotool command chain, paced at 60 moves a second like a hand.
constexpr const char* SESSION_SCRIPT = R"(set -u
ORVANE="$1"; DATA="$2"; TOPIC="$3"; START="$4"; CHECK="$5"; DRAG="$6"
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
SDL_VIDEODRIVER=x11 "$ORVANE" --data-dir "$DATA" 2> "$DATA/log.txt" &
APP=$!
logged() { for i in $(seq 20); do "$ORVANE" --events --data-dir "$DATA" 2>/dev/null | grep -q "$1" && return 0; sleep 0.1; done; return 1; }
W=$(timeout 20 xdotool search --sync --onlyvisible --name Orvane 2>/dev/null | head -1)
[ -z "$W" ] && { kill $APP; echo "no window"; exit 3; }
for i in 1 2 3; do xdotool mousemove --window "$W" $TOPIC click 1; logged '"Topic_Click"' && break; done
sleep 0.3
for i in 1 2 3; do xdotool mousemove --window "$W" $START click 1; logged '"Lesson_Click"' && break; done
sleep 1.0
xdotool $(sed "s/WINDOW/$W/g" "$DRAG")
sleep 0.3
xdotool mousemove --window "$W" $CHECK click 1
for i in $(seq 50); do grep -q 'answered' "$DATA/log.txt" && break; sleep 0.1; done
kill $APP; wait $APP 2>/dev/null
grep -v ReadFileContent "$DATA/log.txt"
"$ORVANE" --events --data-dir "$DATA"
)";

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Runs a script on the headless runtime at the window's size, on a fresh data folder; its dumps go to
// `output`.
void RunHeadless(const std::string& script, const std::filesystem::path& output) {
    TemporaryFolder data;
    std::filesystem::create_directories(output);
    std::ofstream(output / "script.json") << script;
    ChildProgram app(APP, {"--headless", "--size", "1280x800", "--script", (output / "script.json").string(),
                           "--data-dir", data.Path().string(), "--output", output.string()});
    ASSERT_EQ(app.Wait(60s), 0) << app.Err();
}

Json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

Rect RectOf(const Json& dump) {
    const Json& r = dump["rect"];
    return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

// The centre of a dumped node, as the x and y arguments of an xdotool mousemove.
std::string Centre(const Json& dump) {
    const Rect rect = RectOf(dump);
    return std::to_string(std::lround(rect.x + rect.width / 2)) + " " +
           std::to_string(std::lround(rect.y + rect.height / 2));
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// A recording scaled (aspect kept) and centred into `box` less 15% on each
// side, in whole canvas pixels (y down), as a mouse can send it.
std::vector<TimedStroke> PlaceInto(const std::vector<TimedStroke>& strokes, const Rect& box) {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    for (const TimedStroke& stroke : strokes)
        for (const TimedPoint& p : stroke) {
            left = std::min(left, p.position.x), right = std::max(right, p.position.x);
            bottom = std::min(bottom, p.position.y), top = std::max(top, p.position.y);
        }
    const float room = 0.7f * std::min(box.width, box.height);
    const float scale = room / std::max({right - left, top - bottom, 1.0f});
    const float x0 = box.x + (box.width - (right - left) * scale) / 2;
    const float y0 = box.y + (box.height + (top - bottom) * scale) / 2;  // the drawing's bottom edge
    std::vector<TimedStroke> placed = strokes;
    for (TimedStroke& stroke : placed)
        for (TimedPoint& p : stroke)
            p.position = {std::round(x0 + (p.position.x - left) * scale),
                          std::round(y0 - (p.position.y - bottom) * scale)};
    return placed;
}

// The same drawing as a stroke file for the headless runner, which counts y up.
std::vector<TimedStroke> YUp(std::vector<TimedStroke> strokes) {
    for (TimedStroke& stroke : strokes)
        for (TimedPoint& p : stroke) p.position.y = HEIGHT - p.position.y;
    return strokes;
}

// The drawing as one xdotool command chain: press, a move every 1/60 s, release, per stroke.
std::string XdotoolDrag(const std::vector<TimedStroke>& strokes) {
    std::ostringstream chain;
    for (size_t s = 0; s < strokes.size(); ++s) {
        const TimedStroke& stroke = strokes[s];
        for (size_t i = 0; i < stroke.size(); ++i) {
            if (i > 0) chain << "sleep " << stroke[i].t - stroke[i - 1].t << " ";
            chain << "mousemove --window WINDOW " << stroke[i].position.x << " " << stroke[i].position.y
                  << " ";
            if (i == 0) chain << "mousedown 1 ";
        }
        chain << "mouseup 1 ";
        if (s + 1 < strokes.size())
            chain << "sleep " << std::min(MAX_PAUSE, strokes[s + 1].front().t - stroke.back().t) << " ";
    }
    return chain.str();
}

TEST(NativeMouseLessonTest, AScriptedMouseOpensTopicOneAndAnswersItsFirstQuestionByHand) {
    if (!Installed("xvfb-run") || !Installed("xdotool")) GTEST_SKIP() << "needs xvfb-run and xdotool";
    if (!std::filesystem::exists(APP)) GTEST_SKIP() << APP << " is not built";
    SKIP_WITHOUT_REAL_DIGITS();
    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    ScopedServices services{{.resources = &resources}};
    const auto questions = LessonLoader::Load("1", 0);
    ASSERT_FALSE(questions.empty());
    const int digit = questions[0].answer;
    ASSERT_LT(digit, 10);

    TemporaryFolder folder;
    const std::filesystem::path where = folder.Path() / "where";
    RunHeadless(WHERE_SCRIPT, where);
    // The box may reach past the question area, which scrolls: draw in its visible part.
    const Rect box = Intersection(
        Intersection(RectOf(Read(where / "Answer_0.json")), RectOf(Read(where / "QuestionArea.json"))),
        {0.0f, 0.0f, WIDTH, HEIGHT});
    ASSERT_GT(box.height, 40.0f) << "no room to write in the answer box";

    // The first recording the box reads as the digit, replayed headless exactly as the mouse will send it.
    Json trial = Json::parse(R"({"steps": [{"do": "tap", "node": "Topic_1"}, {"do": "wait", "seconds": 0.5},
        {"do": "tap", "node": "LessonStart_0"}, {"do": "wait", "seconds": 1.2}]})");
    std::vector<std::vector<TimedStroke>> placed;
    std::filesystem::create_directories(folder.Path() / "trial");
    for (size_t k = 0; k < RecordedDigits::Samples()[digit].size(); ++k) {
        placed.push_back(PlaceInto(RecordedDigits::OnScreen(digit, k), box));
        std::string error;
        const std::string file = "digit_" + std::to_string(k) + ".json";
        ASSERT_TRUE(StrokeFile::Save(folder.Path() / "trial" / file, YUp(placed.back()), error)) << error;
        trial["steps"].push_back({{"do", "stroke"}, {"file", file}});
        trial["steps"].push_back({{"do", "wait"}, {"seconds", 0.1}});
        trial["steps"].push_back(
            {{"do", "dump"}, {"node", "Answer_0"}, {"file", "box_" + std::to_string(k) + ".json"}});
        trial["steps"].push_back({{"do", "wait"}, {"seconds", 0.8}});
    }
    RunHeadless(trial.dump(), folder.Path() / "trial");
    size_t chosen = 0;
    auto readAs = [&](size_t k) {
        const Json dump = Read(folder.Path() / "trial" / ("box_" + std::to_string(k) + ".json"));
        for (const Json& component : dump["components"])
            if (component["type"] == "WriteBox") return component.value("recognizeNumber", -1);
        return -1;
    };
    while (chosen < placed.size() && readAs(chosen) != digit) ++chosen;
    ASSERT_LT(chosen, placed.size()) << "no recording of " << digit << " was read right";
    RecordProperty("recording", static_cast<int>(chosen));

    const std::filesystem::path drag = folder.Path() / "drag.txt";
    std::ofstream(drag) << XdotoolDrag(placed[chosen]);
    const std::filesystem::path session = folder.Path() / "session.sh";
    std::ofstream(session) << SESSION_SCRIPT;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    ASSERT_TRUE(FirstStartOffer::AnsweredIn(data));  // a plain start; about the lesson, not the offer
    const std::string output =
        CommandOutput("timeout 60 xvfb-run -a -s '-screen 0 1280x800x24' bash " + Quoted(session) + " " +
                      Quoted(APP) + " " + Quoted(data) + " '" + Centre(Read(where / "Topic_1.json")) + "' '" +
                      Centre(Read(where / "LessonStart_0.json")) + "' '" +
                      Centre(Read(where / "CheckButton.json")) + "' " + Quoted(drag) + " 2>&1");
    // The home screen took the tap on topic 1 and started its lesson 0; the digit was read and Check pressed.
    EXPECT_NE(output.find(R"("name":"Topic_Click","parameter":"1","value":1)"), std::string::npos) << output;
    EXPECT_NE(output.find(R"("name":"Lesson_Click","parameter":"1","value":0)"), std::string::npos) << output;
    EXPECT_NE(
        output.find("GameController: question 1 of " + std::to_string(questions.size()) + " answered right"),
        std::string::npos)
        << output;
}

}  // namespace
}  // namespace Orvane

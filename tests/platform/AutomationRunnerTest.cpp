/*
 * Replays JSON automation scripts against a headless 640x480 stage and checks what reaches the
 * nodes, the output files and the console. Run writes the steps to a script file in the test's own
 * folder, loads it and hands it to a new runner, so load errors and step errors come back through
 * the same Result. Scripts give points in canvas coordinates with y down, while the logging
 * component keeps world coordinates with y up, so the expected values convert between the two
 * about the stage height.
 */
#include "automation/AutomationRunner.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/IDragHandler.h"
#include "platform/scene/IPointerHandler.h"
#include "platform/scene/Node.h"
#include "platform/scene/PointerEventData.h"
#include "platform/scene/RectMask.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "recognition/StrokeFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Orvane {
namespace {

// Keeps what the toolkit routed to its node, in world coordinates (y up).
class PointerLog final : public Cloneable<PointerLog>, public IDragHandler, public IPointerHandler {
public:
    void OnPointerDown(const PointerEventData& data) override { presses.push_back(data.position); }
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
    // Opens a new list with the drag's start point. OnDrag appends to the newest list, so it
    // relies on a begin having come first.
    void OnBeginDrag(const PointerEventData& data) override { drags.push_back({data.position}); }
    void OnDrag(const PointerEventData& data) override { drags.back().push_back(data.position); }
    // Adds the click count to the node's dumped state, where the dump test reads it back.
    void Describe(nlohmann::json& state) const override { state["clicks"] = clicks; }

    int clicks = 0;
    std::vector<Vector2> presses;
    std::vector<std::vector<Vector2>> drags;
};

Node& Box(Node& root, const char* name, Vector2 position) {
    Node& node = root.CreateChild(name);
    // With anchors and pivot at the lower left, anchoredPosition is the offset of the box's lower
    // left corner from its parent's. Under the root that is world space: y 20 with height 200
    // gives canvas y 480 - 220 = 260 to 460.
    node.anchorMin = node.anchorMax = node.pivot = {0.0f, 0.0f};
    node.anchoredPosition = position;
    node.sizeDelta = {200.0f, 200.0f};
    node.AddComponent<Image>();
    node.AddComponent<PointerLog>();
    return node;
}

// A 640x480 stage with two boxes; "Left" spans canvas x 20..220, y 260..460.
class RunnerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder, so tests running at the same time do not share
        // files.
        dir_ =
            std::filesystem::temp_directory_path() /
            ("orvane-runner-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
        stage_.AddScene([](Node& root) {
            Box(root, "Left", {20.0f, 20.0f});
            Box(root, "Right", {400.0f, 20.0f});
        });
        stage_.LoadScene(0);
        runtime_.Attach(stage_);
        // This frame already counts, which is why tests that measure a step subtract a count taken
        // just before it.
        runtime_.RunFrame();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    Result<int> Run(const std::string& steps) {
        // The stream is a temporary, destroyed at the end of this statement; that flushes and
        // closes the file before Load opens it.
        std::ofstream(dir_ / "script.json") << R"({"steps": )" << steps << "}";
        Result<AutomationScript> script = AutomationScript::Load(dir_ / "script.json");
        if (!script) return Error{script.ErrorMessage()};
        // File names in the steps are resolved against dir_, for the stroke files read as well as
        // the pictures and dumps written.
        AutomationRunner runner(runtime_, stage_, {dir_, load_, &console_});
        return runner.Run(*script);
    }
    // The named node must exist and hold a PointerLog, as those made by Box do.
    PointerLog& Log(const char* name) { return *stage_.Find(name)->GetComponent<PointerLog>(); }

    std::filesystem::path dir_;
    Stage stage_;
    HeadlessRuntime runtime_{{{640.0f, 480.0f}, 1.0f, ORVANE_RESOURCE_DIR}};
    std::ostringstream console_;
    // Turns StrokeFile's error string into a failed Result and copies position and time of each
    // point into the runner's own stroke type, keeping the stroke order.
    AutomationRunner::StrokeLoader load_ =
        [](const std::filesystem::path& file) -> Result<AutomationRunner::Strokes> {
        std::string error;
        auto strokes = StrokeFile::Load(file, error);
        if (!strokes) return Error{error};
        AutomationRunner::Strokes out;
        for (const auto& stroke : *strokes) {
            out.emplace_back();
            for (const auto& p : stroke) out.back().push_back({p.position, p.t});
        }
        return out;
    };
};

TEST_F(RunnerFixture, TapsAndDragsReachTheNamedNodes) {
    Result<int> ran = Run(R"([
        {"do": "tap", "node": "Right"},
        {"do": "drag", "fromNode": "Left", "to": [200, 300], "seconds": 0.2},
        {"do": "press", "at": [500, 300]}, {"do": "release", "at": [500, 300]}
    ])");
    ASSERT_TRUE(ran) << ran.ErrorMessage();
    // Success carries the number of steps run; the press and the release count separately.
    EXPECT_EQ(*ran, 4);
    // One click from the tap, one from the press and release at (500, 300), which lies in the
    // box's canvas area of x 400..600, y 260..460.
    EXPECT_EQ(Log("Right").clicks, 2);
    ASSERT_EQ(Log("Left").drags.size(), 1u);
    // Canvas (200, 300) is world (200, 180): y flips about the 480 px height.
    EXPECT_EQ(Log("Left").drags[0].back(), Vector2(200, 180));
}

TEST_F(RunnerFixture, NodeInAScrollingViewIsScrolledIntoSightFirst) {
    // A 200 px view over a 1000 px row; "Far" starts 700 px right of the view's edge.
    Node& view = stage_.SceneRoot().CreateChild("View");
    // World y 240..440 is above the two boxes at 20..220, so neither of them can catch the tap.
    view.anchorMin = view.anchorMax = view.pivot = {0.0f, 0.0f};
    view.anchoredPosition = {20.0f, 240.0f};
    view.sizeDelta = {200.0f, 200.0f};
    view.AddComponent<RectMask>();
    ScrollView& scroll = view.AddComponent<ScrollView>();
    scroll.vertical = false;
    Node& content = view.CreateChild("Content");
    content.anchorMin = content.anchorMax = content.pivot = {0.0f, 0.0f};
    content.sizeDelta = {1000.0f, 200.0f};
    scroll.content = content;
    Box(content, "Far", {700.0f, 0.0f});
    runtime_.RunFrame();
    Result<int> ran = Run(R"([{"do": "tap", "node": "Far"}])");
    ASSERT_TRUE(ran) << ran.ErrorMessage();
    EXPECT_EQ(Log("Far").clicks, 1);
    // The box covers 700..900 of the row and is as wide as the view, so -700 is the one offset
    // that shows all of it. It is within reach, as the row can scroll by 1000 - 200 = 800.
    EXPECT_FLOAT_EQ(content.anchoredPosition.x, -700.0f);
}

TEST_F(RunnerFixture, StrokeFileIsFittedIntoTheNodeAtItsRate) {
    // The points span 100 x 400 px. Times run on across the strokes, with a pause from 0.5 to 0.8
    // s, so the last point at t = 1 gives the length of the whole replay.
    std::vector<TimedStroke> strokes{{{{1000, 1000}, 0.0f}, {{1000, 600}, 0.25f}, {{1100, 600}, 0.5f}},
                                     {{{1050, 900}, 0.8f}, {{1050, 700}, 1.0f}}};
    std::string error;
    ASSERT_TRUE(StrokeFile::Save(dir_ / "seven.json", strokes, error)) << error;
    const int before = runtime_.FrameCount();
    Result<int> ran = Run(R"([{"do": "stroke", "file": "seven.json", "node": "Left", "rate": 2}])");
    ASSERT_TRUE(ran) << ran.ErrorMessage();
    // 0.5 s at 60 frames a second is 30 frames, and one more is expected for the step; the
    // tolerance of 1 covers rounding at either end.
    EXPECT_NEAR(runtime_.FrameCount() - before, 31, 1) << "1 s of strokes at rate 2 is 0.5 s of frames";
    const auto& drags = Log("Left").drags;
    ASSERT_EQ(drags.size(), 2u);
    // These limits are the box in world coordinates, where its y range is 20..220 instead of the
    // canvas's 260..460.
    for (const auto& drag : drags)
        for (Vector2 p : drag) {
            EXPECT_GE(p.x, 20.0f);
            EXPECT_LE(p.x, 220.0f);
            EXPECT_GE(p.y, 20.0f);
            EXPECT_LE(p.y, 220.0f);
        }
    // The tallest extent (400 px) fills the box less 15% margins: 140 px.
    ASSERT_EQ(Log("Left").presses.size(), 2u);
    // The first stroke goes from y 1000 down to y 600, and 400 px at a scale of 140 / 400 = 0.35
    // make 140. The sign matters too: a figure turned upside down would give -140.
    EXPECT_NEAR(Log("Left").presses[0].y - drags[0].back().y, 140.0f, 1.0f);
    // The first point is 50 px left of the middle of the 100 px wide figure. Scaled by 0.35 that
    // is 17.5 px, or 140 / 8, left of the box's centre at x 120.
    EXPECT_NEAR(Log("Left").presses[0].x, 120.0f - 140.0f / 8, 1.0f)
        << "centred: 100 of 400 px left of the middle";
}

TEST_F(RunnerFixture, WaitsScreenshotsAndDumps) {
    const int before = runtime_.FrameCount();
    Result<int> ran = Run(R"([
        {"do": "wait", "seconds": 0.5}, {"do": "wait", "frames": 3},
        {"do": "key", "key": "back"},
        {"do": "screenshot", "file": "shots/left.png"},
        {"do": "dump", "node": "Left", "file": "left.json"},
        {"do": "dump"}
    ])");
    ASSERT_TRUE(ran) << ran.ErrorMessage();
    // The first wait is 0.5 s * 60 = 30 frames, the second is 3, and the other four steps together
    // take 2.
    EXPECT_EQ(runtime_.FrameCount() - before, 30 + 3 + 2);
    // Nothing here creates "shots", so the step has to make missing folders itself.
    EXPECT_GT(std::filesystem::file_size(dir_ / "shots" / "left.png"), 100u);
    std::ifstream in(dir_ / "left.json");
    const auto left = nlohmann::json::parse(in);
    EXPECT_EQ(left["name"], "Left");
    // Position and size in canvas coordinates, measured from the box's top left corner.
    EXPECT_EQ(left["rect"], nlohmann::json::array({20.0, 260.0, 200.0, 200.0}));
    ASSERT_EQ(left["components"].size(), 2u);
    // The name is given without its Orvane prefix. The index is 1 because Box adds the Image
    // first.
    EXPECT_EQ(left["components"][1]["type"], "(anonymous namespace)::PointerLog");
    EXPECT_EQ(left["components"][1]["clicks"], 0);
    // The dump without a file is the one step that prints, so the whole console text has to parse
    // as a single JSON value.
    const auto summary = nlohmann::json::parse(console_.str());
    EXPECT_EQ(summary["frame"], runtime_.FrameCount());
    EXPECT_EQ(summary["scene"], 0);
}

TEST_F(RunnerFixture, BadScriptsAndFailingStepsNameTheStep) {
    // The message may be just a part of the reported error, since it is looked up with find; a
    // case can stop where the wording no longer matters.
    struct Case {
        const char* steps;
        const char* message;
    };
    // Several numbers are valid JSON but do not fit a narrower type: 2147483648 is one above the
    // largest 32-bit int and 1e39 is beyond a float, so the range check has to precede any
    // conversion. This test's folder holds no seven.json, so the "rate" cases also show that the
    // field is checked before the file is opened.
    const Case cases[] = {
        {R"([{"do": "jump"}])", "step 1 (jump): unknown step"},
        {R"([{"do": "wait"}])", "step 1 (wait): needs \"seconds\" or \"frames\""},
        {R"([{"do": "wait", "frames": 1}, {"do": "tap", "at": [1]}])", "step 2 (tap): \"at\" must be [x, y]"},
        {R"([{"do": "tap"}])", "step 1 (tap): needs \"at\": [x, y] or \"node\""},
        {R"([{"do": "tap", "node": "Nowhere"}])", "step 1 (tap): no node named \"Nowhere\""},
        {R"([{"do": "stroke", "file": "missing.json"}])", "step 1 (stroke): "},
        {R"([{"do": "key", "key": "space"}])", "step 1 (key): \"key\" unknown key \"space\""},
        {R"({"do": "tap"})", "expected an object with a \"steps\" list"},
        // Fields of the wrong kind or range are refused when the script is read, never thrown at replay.
        {R"([{"do": "drag", "from": [1, 1], "to": [5, 5], "seconds": "slow"}])",
         "step 1 (drag): \"seconds\" must be"},
        {R"([{"do": "stroke", "file": "seven.json", "rate": "fast"}])", "step 1 (stroke): \"rate\" must be"},
        {R"([{"do": "stroke", "file": "seven.json", "rate": 0}])", "step 1 (stroke): \"rate\" must be"},
        {R"([{"do": "dump", "children": 1}])", "step 1 (dump): \"children\" must be true or false"},
        {R"([{"do": "screenshot", "file": 5}])", "step 1 (screenshot): \"file\" must be a file name"},
        {R"([{"do": "tap", "at": 1.5, "node": "Left"}])", "step 1 (tap): \"at\" must be [x, y]"},
        {R"([{"do": "tap", "at": [3e9, 5]}])", "step 1 (tap): \"at\" must be [x, y], numbers within 65536"},
        {R"([{"do": "wait", "frames": 2147483648}])", "step 1 (wait): \"frames\" must be a whole number"},
        {R"([{"do": "wait", "frames": 1.5}])", "step 1 (wait): \"frames\" must be a whole number"},
        {R"([{"do": "wait", "seconds": 1e9}])", "step 1 (wait): \"seconds\" must be a number of seconds"},
        {R"([{"do": "wait", "seconds": 1, "frames": 2}])", "step 1 (wait): needs \"seconds\" or \"frames\""},
        {R"([{"do": "wait", "secnds": 1}])", "step 1 (wait): unknown field \"secnds\""},
        {R"([{"do": "screenshot", "file": "../orvane-runner-escape.png"}])",
         "step 1 (screenshot): \"file\" must stay inside"},
        {R"([{"do": "dump", "file": "/tmp/escape.json"}])", "step 1 (dump): \"file\" must stay inside"},
        {R"([{"do": "stroke", "file": "../../etc/passwd"}])", "step 1 (stroke): \"file\" must stay inside"},
        {R"([{"do": "stroke", "file": "endless.json"}])", "\"t\" within 86400 seconds"},
    };
    // This is where "../orvane-runner-escape.png" leads from dir_. It is removed first so that a
    // leftover file cannot fail the check after the loop.
    const std::filesystem::path escaped = dir_.parent_path() / "orvane-runner-escape.png";
    std::filesystem::remove(escaped);
    std::ofstream(dir_ / "endless.json") << R"([[{"x": 1, "y": 1, "t": 0}, {"x": 2, "y": 2, "t": 1e39}]])";
    for (const Case& c : cases) {
        Result<int> ran = Run(c.steps);
        ASSERT_FALSE(ran) << c.steps;
        EXPECT_NE(ran.ErrorMessage().find(c.message), std::string::npos) << ran.ErrorMessage();
    }
    EXPECT_FALSE(std::filesystem::exists(escaped));
    // A name longer than the file system allows is a failed step, not an exception.
    const Result<int> tooLong =
        Run(R"([{"do": "dump", "file": "shots/)" + std::string(300, 'n') + R"(.json"}])");
    // 300 letters exceed the 255 bytes that common file systems allow for one name. The check
    // stops at the step prefix, leaving the rest of the wording free.
    ASSERT_FALSE(tooLong);
    EXPECT_NE(tooLong.ErrorMessage().find("step 1 (dump): "), std::string::npos) << tooLong.ErrorMessage();
}

TEST_F(RunnerFixture, OutputsNeverFollowALinkOutOfTheOutputFolder) {
    namespace fs = std::filesystem;
    // A sibling of dir_, which TearDown does not remove. The test clears it at the end, and also
    // at the start because a failed ASSERT returns before that last clean-up.
    const fs::path outside = dir_.parent_path() / (dir_.filename().string() + "-outside");
    fs::remove_all(outside);
    fs::create_directories(outside);
    std::ofstream(outside / "victim.json") << "kept";
    fs::create_directory_symlink(outside, dir_ / "away");
    fs::create_symlink(outside / "victim.json", dir_ / "victim.json");
    // The target is missing, so exists() on this link answers false, although writing through it
    // would create new.png outside.
    fs::create_symlink(outside / "new.png", dir_ / "dangling.png");
    fs::create_directories(dir_ / "real");
    fs::create_directory_symlink(dir_ / "real", dir_ / "alias");
    // The second path needs a folder that is not there yet, so the check has to come before
    // missing folders are made, or "deeper" would appear outside.
    for (const char* step :
         {R"({"do": "screenshot", "file": "away/shot.png"})",
          R"({"do": "dump", "file": "away/deeper/state.json"})", R"({"do": "dump", "file": "victim.json"})",
          R"({"do": "screenshot", "file": "dangling.png"})"}) {
        Result<int> ran = Run(std::string("[") + step + "]");
        ASSERT_FALSE(ran) << step;
        EXPECT_NE(ran.ErrorMessage().find("outside the output folder"), std::string::npos)
            << ran.ErrorMessage();
    }
    std::ifstream victim(outside / "victim.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "kept");
    // The one entry allowed is victim.json itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1)
        << "nothing made outside";

    Result<int> ran = Run(R"([{"do": "dump", "file": "alias/inside.json"}])");
    EXPECT_TRUE(ran) << "a link that stays inside is followed: " << ran.ErrorMessage();
    EXPECT_TRUE(fs::exists(dir_ / "real" / "inside.json"));
    fs::remove_all(outside);
}

TEST_F(RunnerFixture, ScriptsNestedTooDeeplyAreRefusedWhenRead) {
    // The brackets balance, so the text is well-formed and the depth limit, not a syntax error,
    // has to stop it. At 300000 levels, code that calls itself once per level could run out of
    // stack.
    const std::string deep = std::string(300000, '[') + std::string(300000, ']');
    Result<int> ran = Run(R"([{"do": "dump", "node": )" + deep + "}]");
    ASSERT_FALSE(ran);
    EXPECT_NE(ran.ErrorMessage().find("nested deeper than 16 levels"), std::string::npos)
        << ran.ErrorMessage();
}

}  // namespace
}  // namespace Orvane

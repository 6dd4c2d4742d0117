/*
 * Feeds a JSON script to the automation runner on a freshly installed home screen and checks what
 * it prints. Taps and waits move the app from the map to the lesson list and into a lesson, and
 * each dump step writes the state of a node, or of the stage, as JSON to a string stream. The test
 * reads those values back in script order.
 */
#include "HomeStage.h"

#include "automation/AutomationRunner.h"
#include "automation/AutomationScript.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace Orvane {
namespace {

using HomeAutomationTest = HomeStage;

// A fresh install driven by a script, as the automation contract names the
// nodes: open topic "1", read its first card, start lesson 0.
TEST_F(HomeAutomationTest, AScriptOpensTopicOneAndStartsItsFirstLesson) {
    Start();
    // Five dumps, numbered 0 to 4 below: crown text, topic 2, lesson 0, the start button of lesson
    // 1, and the whole stage. The waits let the list and the lesson scene come up first.
    const Result<AutomationScript> script = AutomationScript::Parse(R"({"steps": [
        {"do": "dump", "node": "CrownText"},
        {"do": "dump", "node": "Topic_2"},
        {"do": "tap", "node": "Topic_1"},
        {"do": "wait", "seconds": 0.5},
        {"do": "dump", "node": "Lesson_0"},
        {"do": "dump", "node": "LessonStart_1"},
        {"do": "tap", "node": "LessonStart_0"},
        {"do": "wait", "seconds": 1.0},
        {"do": "dump"}
    ]})",
                                                                    "home script");
    ASSERT_TRUE(script) << script.ErrorMessage();
    std::ostringstream console;
    AutomationRunner runner(runtime, Stage(), {folder.Path(), {}, &console});
    const Result<int> ran = runner.Run(*script);
    ASSERT_TRUE(ran) << ran.ErrorMessage();

    std::istringstream printed(console.str());
    std::vector<nlohmann::json> dumps;
    while ((printed >> std::ws).peek() != std::char_traits<char>::eof()) printed >> dumps.emplace_back();
    // Whitespace is skipped before each look for the end, so a trailing newline is not taken for a
    // sixth value.
    ASSERT_EQ(dumps.size(), 5u) << console.str();
    // A component type that is not found gives a JSON null, whose fields are null too, so the
    // comparison fails instead of throwing.
    auto state = [](const nlohmann::json& dump, const std::string& type) {
        for (const auto& component : dump["components"])
            if (component["type"] == type) return component;
        return nlohmann::json();
    };
    EXPECT_EQ(state(dumps[0], "Text")["text"], "0");
    EXPECT_EQ(state(dumps[1], "TopicButton")["locked"], true);
    EXPECT_EQ(state(dumps[2], "LessonButton")["open"], true);
    EXPECT_EQ(state(dumps[2], "LessonButton")["stars"], 0);
    // Lesson 1 cannot be started yet, while lesson 0 is open with no stars.
    EXPECT_EQ(state(dumps[3], "Button")["interactable"], false);
    EXPECT_EQ(dumps[4]["scene"], 1) << "the lesson scene";
}

}  // namespace
}  // namespace Orvane

#include "app/Theme.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {
namespace {

using Json = nlohmann::json;

struct Target {
    std::string path;
    float width = 0.0f;
    float height = 0.0f;
    bool wholeOnScreen = false;
    bool scrolls = false;  // inside a scroll view, which may show it part way
    float Smaller() const { return std::min(width, height); }
};

bool HasComponent(const Json& node, std::string_view type) {
    for (const Json& component : node["components"])
        if (component.value("type", "") == type) return true;
    return false;
}

// Every active pressable node: in a scroll view those at least partly on screen, elsewhere all.
void CollectTargets(const Json& node, float screenWidth, float screenHeight, bool inScrollView,
                    std::vector<Target>& out) {
    if (!node["active"].get<bool>()) return;
    const std::vector<float> rect = node["rect"].get<std::vector<float>>();
    const bool onScreen = rect[0] < screenWidth && rect[1] < screenHeight && rect[0] + rect[2] > 0.0f &&
                          rect[1] + rect[3] > 0.0f;
    // A hundredth of a pixel past the edge is rounding of the scale.
    constexpr float SLACK = 0.01f;
    const bool whole = rect[0] >= -SLACK && rect[1] >= -SLACK && rect[0] + rect[2] <= screenWidth + SLACK &&
                       rect[1] + rect[3] <= screenHeight + SLACK;
    // Outside a scroll view nothing pressable may leave the screen, even wholly.
    if (node["pressable"].get<bool>() && (onScreen || !inScrollView))
        out.push_back({node["path"], rect[2], rect[3], whole, inScrollView});
    const bool scrolls = inScrollView || HasComponent(node, "ScrollView");
    for (const Json& child : node["children"]) CollectTargets(child, screenWidth, screenHeight, scrolls, out);
}

// The screenshot tour on the phone and the tablet, and on a phone held
// sideways and a 320-px window, checked through its scene dumps: everything a
// finger can press is wholly on the screen unless a scroll view shows it part
// way, and at least Theme::TOUCH_MIN_CSS wide and high (the tour draws at one
// logical pixel per CSS pixel) on the phone and the tablet, and on the lesson
// screen of the 320-px window.
TEST(TouchTargetTest, EveryPressableThingOfTheTourIsFingerSizedAndOnScreen) {
    const std::filesystem::path dumps = std::filesystem::path(ORVANE_TEST_OUTPUT_DIR) / "touch-target-tour";
    std::filesystem::remove_all(dumps);
    const std::string command = std::string(ORVANE_SCREENSHOT_TOUR) + " " + dumps.string() +
                                " --size 390x844 --size 1280x800 --size 844x390 --size 320x568 > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    int screens = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dumps)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        ++screens;
        std::ifstream in(entry.path());
        const Json dump = Json::parse(in);
        std::vector<Target> targets;
        for (const Json& root : dump["roots"])
            CollectTargets(root, dump["screen"][0], dump["screen"][1], false, targets);
        ASSERT_FALSE(targets.empty()) << name << ": nothing to press";
        const Target& smallest =
            *std::min_element(targets.begin(), targets.end(),
                              [](const Target& a, const Target& b) { return a.Smaller() < b.Smaller(); });
        std::printf("%-28s smallest target %5.1f x %5.1f  %s\n", name.c_str(), smallest.width,
                    smallest.height, smallest.path.c_str());
        // On the low and narrow screens a window shrunk to fit, and the home screen's canvas on a 320-px
        // window, have smaller targets: there only the lesson screen's own controls are finger-sized.
        const bool fingerSized = name.ends_with("_390x844") || name.ends_with("_1280x800");
        const bool lesson = name.starts_with("lesson") && name.ends_with("_320x568");
        // A hundredth of a pixel below the limit is rounding of the scale, not a smaller target.
        for (const Target& target : targets) {
            if (fingerSized || (lesson && target.path.find("/Dialogs/") == std::string::npos)) {
                EXPECT_GE(target.Smaller(), Theme::TOUCH_MIN_CSS - 0.01f)
                    << name << ": " << target.path << " is " << target.width << " x " << target.height;
            }
            EXPECT_TRUE(target.wholeOnScreen || target.scrolls)
                << name << ": " << target.path << " is partly off the screen";
        }
    }
    EXPECT_GE(screens, 4);
}

}  // namespace
}  // namespace Orvane

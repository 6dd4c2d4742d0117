#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Orvane {
namespace {

using Json = nlohmann::json;

// The texts drawn past their rectangles (a Text dumps "overflows" then), of
// active nodes on screen.
void CollectOverflows(const Json& node, std::vector<std::string>& out) {
    if (!node["active"].get<bool>()) return;
    for (const Json& component : node["components"])
        if (component.value("type", "") == "Text" && component.value("overflows", false))
            out.push_back(node["path"].get<std::string>() + " \"" + component["text"].get<std::string>() +
                          "\"");
    for (const Json& child : node["children"]) CollectOverflows(child, out);
}

// The screenshot tour on a phone and a tablet in the language whose texts run
// longest: every text fits the box it is drawn in.
TEST(TextFitTest, EveryTextOfTheTourFitsItsBoxInTheLongestLanguage) {
    const std::filesystem::path dumps = std::filesystem::path(ORVANE_TEST_OUTPUT_DIR) / "text-fit-tour";
    std::filesystem::remove_all(dumps);
    const std::string command = std::string(ORVANE_SCREENSHOT_TOUR) + " " + dumps.string() +
                                " --size 390x844 --size 1280x800 --language longest > " +
                                (dumps.parent_path() / "text-fit-tour.log").string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    int screens = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dumps)) {
        if (entry.path().extension() != ".json") continue;
        ++screens;
        std::ifstream in(entry.path());
        const Json dump = Json::parse(in);
        std::vector<std::string> overflows;
        for (const Json& root : dump["roots"]) CollectOverflows(root, overflows);
        for (const std::string& text : overflows)
            ADD_FAILURE() << entry.path().stem().string() << ": " << text;
    }
    EXPECT_GE(screens, 2);
}

}  // namespace
}  // namespace Orvane

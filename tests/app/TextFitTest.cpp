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
    // The recogniser bench is a developer's screen, in English only.
    if (!node["active"].get<bool>() || node["name"] == "NumberBox2Mode") return;
    for (const Json& component : node["components"])
        if (component.value("type", "") == "Text" && component.value("overflows", false))
            out.push_back(node["path"].get<std::string>() + " \"" + component["text"].get<std::string>() +
                          "\"");
    for (const Json& child : node["children"]) CollectOverflows(child, out);
}

class TextFitTest : public ::testing::TestWithParam<const char*> {};

// The screenshot tour on a phone and a tablet: every text fits the box it is
// drawn in, in the language whose texts run longest overall and in each of the
// others (a single word can still be longest in another: "Handschuhe").
TEST_P(TextFitTest, EveryTextOfTheTourFitsItsBox) {
    const std::string language = GetParam();
    const std::filesystem::path dumps =
        std::filesystem::path(ORVANE_TEST_OUTPUT_DIR) / ("text-fit-" + language);
    std::filesystem::remove_all(dumps);
    const std::string command = std::string(ORVANE_SCREENSHOT_TOUR) + " " + dumps.string() +
                                " --size 390x844 --size 1280x800 --language " + language + " > " +
                                dumps.string() + ".log 2>&1";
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

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::Values("en", "de", "es", "fr"),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Orvane

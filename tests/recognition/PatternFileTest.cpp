#include "recognition/PatternFile.h"
#include "recognition/PatternSet.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Orvane {
namespace {

const NumberData SEVEN{7, "7-2", {{-192, 5}, {-176, -21}}, {{-200, 0}, {38, 16}}};

TEST(PatternFileTest, WritesOneCompactLineInKeyOrder) {
    EXPECT_EQ(PatternFile::Write(SEVEN),
              "{\"number\":7,\"name\":\"7-2\",\"finalX\":[{\"x\":-192.0,\"y\":5.0},{\"x\":-176.0,\"y\":-21.0}],"
              "\"finalY\":[{\"x\":-200.0,\"y\":0.0},{\"x\":38.0,\"y\":16.0}]}\n");
}

TEST(PatternFileTest, ReadsBackWhatItWroteAndWholeNumbersEitherWay) {
    std::string error;
    EXPECT_EQ(PatternFile::Parse(PatternFile::Write(SEVEN), error), SEVEN);
    const auto plain = PatternFile::Parse(
        R"({"number":7,"name":"7-2","finalX":[{"x":-192,"y":5},{"x":-176,"y":-21.0}],)"
        R"("finalY":[{"x":-200,"y":0},{"x":38.0,"y":16}]})",
        error);
    EXPECT_EQ(plain, SEVEN) << error;
}

TEST(PatternFileTest, ReportsWhatIsWrong) {
    const struct { const char* text; const char* error; } cases[] = {
        {"{\"number\":7,", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"name":"7-2","finalX":[],"finalY":[]})", "\"number\" is missing or not an integer"},
        {R"({"number":"7","name":"7-2","finalX":[],"finalY":[]})", "\"number\" is missing or not an integer"},
        {R"({"number":7,"finalX":[],"finalY":[]})", "\"name\" is missing or not a string"},
        {R"({"number":7,"name":"7-2","finalX":[{"x":1}],"finalY":[]})", "\"finalX\" or \"finalY\" is missing"},
        {R"({"number":7,"name":"7-2","finalX":[]})", "\"finalX\" or \"finalY\" is missing"},
        {R"({"number":12,"name":"12-1","finalX":[],"finalY":[]})", "\"number\" 12 is not a digit"},
        {R"({"number":7,"name":"7-2","finalX":[{"x":16,"y":0},{"x":0,"y":0}],"finalY":[]})", "not sorted"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PatternFile::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

class PatternFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("orvane-patterns-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void Save(const NumberData& data) {
        std::string error;
        ASSERT_TRUE(PatternFile::Save(folder, data, error)) << error;
    }
    std::filesystem::path folder;
};

TEST_F(PatternFolderTest, LoadsEveryJsonInNameOrderAndSkipsBadFiles) {
    Save({3, "3-b", {{0, 1}}, {}});
    Save({1, "1-a", {{0, 2}}, {}});
    Save(SEVEN);
    std::ofstream(folder / "2-broken.json") << "{\"number\":";
    std::ofstream(folder / "notes.txt") << "not a pattern";
    std::vector<std::string> lines;
    const LogSink previous = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const PatternSet set = PatternSet::Load(folder);
    SetLogSink(previous);
    std::vector<std::string> names;
    for (const NumberData& p : set.NumberDatas()) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"1-a", "3-b", "7-2"}));
    EXPECT_EQ(set.NumberDatas()[2], SEVEN);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("2-broken.json"), std::string::npos) << lines[0];
}

TEST_F(PatternFolderTest, SavingAgainReplacesTheFileWithTheSameBytes) {
    Save(SEVEN);
    std::string error;
    ASSERT_TRUE(PatternFile::Load(folder / "7-2.json", error));
    Save(SEVEN);
    std::ifstream in(folder / "7-2.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, PatternFile::Write(SEVEN));
}

TEST_F(PatternFolderTest, SharedSetIsParsedOncePerFolder) {
    Save(SEVEN);
    const auto first = PatternSet::Shared(folder);
    Save({1, "1-a", {{0, 2}}, {}});
    const auto second = PatternSet::Shared(folder / ".");
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->NumberDatas().size(), 1u);
    EXPECT_TRUE(PatternSet::Shared(folder / "missing")->NumberDatas().empty());
}

}  // namespace
}  // namespace Orvane

/*
 * Checks the JSON text of a digit pattern and the sets built from folders of such files. The first
 * tests pass strings between PatternFile::Write and Parse; the folder tests save patterns in a
 * temporary folder named after the running test and read them back through PatternFile, PatternSet
 * or PackagedPatterns. Where skipped files are expected, the log sink is swapped for one that
 * collects or drops lines, and the previous sink is put back before the checks. The packaged tests
 * install a FileResourceReader through ScopedServices, so the reader has to outlive that scope.
 */
#include "recognition/PatternFile.h"
#include "recognition/PatternSet.h"

#include "platform/core/Log.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/ScopedServices.h"
#include "recognition/PackagedPatterns.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace Orvane {
namespace {

// Both point lists already stand in an order Parse accepts: finalX rises in x from -192 to -176
// although its y falls from 5 to -21. Whole numbers of this size are exact as floats, so the tests
// can compare with plain equality. The name gives the file name too: saved, this pattern is
// 7-2.json.
const NumberData SEVEN{7, "7-2", {{-192, 5}, {-176, -21}}, {{-200, 0}, {38, 16}}};

TEST(PatternFileTest, WritesOneCompactLineInKeyOrder) {
    EXPECT_EQ(
        PatternFile::Write(SEVEN),
        "{\"number\":7,\"name\":\"7-2\",\"finalX\":[{\"x\":-192.0,\"y\":5.0},{\"x\":-176.0,\"y\":-21.0}],"
        "\"finalY\":[{\"x\":-200.0,\"y\":0.0},{\"x\":38.0,\"y\":16.0}]}\n");
}

TEST(PatternFileTest, ReadsBackWhatItWroteAndWholeNumbersEitherWay) {
    std::string error;
    // Parse returns an optional, and an empty one is unequal to SEVEN, so a refused text fails
    // this check as well.
    EXPECT_EQ(PatternFile::Parse(PatternFile::Write(SEVEN), error), SEVEN);
    // Mixes -192 with -21.0 and 38.0, since JSON written by other tools may leave out the
    // fraction; both forms have to give the same floats.
    const auto plain =
        PatternFile::Parse(R"({"number":7,"name":"7-2","finalX":[{"x":-192,"y":5},{"x":-176,"y":-21.0}],)"
                           R"("finalY":[{"x":-200,"y":0},{"x":38.0,"y":16}]})",
                           error);
    EXPECT_EQ(plain, SEVEN) << error;
}

TEST(PatternFileTest, ReportsWhatIsWrong) {
    // Each text has one fault, paired with a fragment of the message it must produce. For the
    // numbers past 32 bits, 4294967297 is 2^32 + 1 and -4294967295 is 1 - 2^32: cut to 32 bits
    // both become 1, a digit that would even fit the name 1-a.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{\"number\":7,", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"name":"7-2","finalX":[],"finalY":[]})", "\"number\" is missing or not an integer"},
        {R"({"number":"7","name":"7-2","finalX":[],"finalY":[]})", "\"number\" is missing or not an integer"},
        {R"({"number":7,"finalX":[],"finalY":[]})", "\"name\" is missing or not a string"},
        {R"({"number":7,"name":"7-2","finalX":[{"x":1}],"finalY":[]})",
         "\"finalX\" or \"finalY\" is missing"},
        {R"({"number":7,"name":"7-2","finalX":[]})", "\"finalX\" or \"finalY\" is missing"},
        {R"({"number":12,"name":"12-1","finalX":[],"finalY":[]})", "\"number\" 12 is not a digit"},
        {R"({"number":7,"name":"7-2","finalX":[{"x":16,"y":0},{"x":0,"y":0}],"finalY":[]})", "not sorted"},
        // Past 32 bits the number would wrap to a digit before its range check.
        {R"({"number":4294967297,"name":"1-a","finalX":[],"finalY":[]})",
         "\"number\" 4294967297 is not a digit"},
        {R"({"number":-4294967295,"name":"1-a","finalX":[],"finalY":[]})", "is not a digit"},
        // 1e39 would read as float infinity and spoil the scores of its whole block.
        {R"({"number":7,"name":"7-2","finalX":[{"x":1e39,"y":0}],"finalY":[]})", "numbers within 1024"},
        {R"({"number":7,"name":"7-2","finalX":[],"finalY":[{"x":0,"y":-1025}]})", "numbers within 1024"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PatternFile::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

class PatternFolderTest : public ::testing::Test {
protected:
    // The test's name in the path keeps tests that run at the same time in separate processes out
    // of each other's files. Removing the folder first clears what a crashed run left behind, as
    // TearDown does not run then.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("orvane-patterns-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void Save(const NumberData& data) {
        std::string error;
        // A failed ASSERT leaves this helper but not the test that called it: the failure is
        // recorded and the test goes on.
        ASSERT_TRUE(PatternFile::Save(folder, data, error)) << error;
    }
    std::filesystem::path folder;
};

TEST_F(PatternFolderTest, LoadsEveryJsonInNameOrderAndSkipsBadFiles) {
    // Saved as 3, 1, 7, so the order 1, 3, 7 expected below cannot come from the order of writing.
    Save({3, "3-b", {{0, 1}}, {}});
    Save({1, "1-a", {{0, 2}}, {}});
    Save(SEVEN);
    // Sorts between 1-a and 3-b, so finding 3-b and 7-2 in the set shows that loading goes on
    // after a bad file. The temporary stream closes at the end of the statement, which puts the
    // text on disk before Load.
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
    // One line for two unusable files: the broken JSON is reported, while notes.txt is passed over
    // silently for its extension.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("2-broken.json"), std::string::npos) << lines[0];
}

TEST_F(PatternFolderTest, SavingAgainReplacesTheFileWithTheSameBytes) {
    Save(SEVEN);
    std::string error;
    ASSERT_TRUE(PatternFile::Load(folder / "7-2.json", error));
    Save(SEVEN);
    std::ifstream in(folder / "7-2.json");
    // Stream buffer iterators keep whitespace and the final newline, which formatted reading would
    // drop, so an appended or shortened file would show.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, PatternFile::Write(SEVEN));
}

TEST_F(PatternFolderTest, SharedSetIsParsedOncePerFolder) {
    Save(SEVEN);
    const auto first = PatternSet::Shared(folder);
    // Saved after the first call, this pattern would make the set two long if the folder were
    // parsed again; the size of 1 below shows it was not. The second call spells the folder with a
    // trailing dot, so the spelling must not matter to the cache either.
    Save({1, "1-a", {{0, 2}}, {}});
    const auto second = PatternSet::Shared(folder / ".");
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->NumberDatas().size(), 1u);
    EXPECT_TRUE(PatternSet::Shared(folder / "missing")->NumberDatas().empty());
}

// The packaged set is cached by the folder it was read from: a reader made
// where a freed one lived (same address) must not get the old reader's patterns.
TEST_F(PatternFolderTest, PackagedSetIsCachedByItsFolderNotByTheReader) {
    std::filesystem::create_directories(folder / "full" / PackagedPatterns::FOLDER);
    std::string error;
    ASSERT_TRUE(PatternFile::Save(folder / "full" / PackagedPatterns::FOLDER, SEVEN, error)) << error;
    std::optional<FileResourceReader> reader;
    const auto packaged = [&](const std::filesystem::path& root) {
        // Destroys the previous reader and builds the next in the same storage, so the readers for
        // both roots share one address.
        reader.emplace(root);
        Services::Set set = Services::Current();
        set.resources = &*reader;
        const ScopedServices installed(set);
        return PackagedPatterns::Shared();
    };
    const LogSink previous = SetLogSink([](std::string_view) {});
    const auto full = packaged(folder / "full");
    const auto missing = packaged(folder / "missing");
    SetLogSink(previous);
    EXPECT_EQ(full->NumberDatas().size(), 1u);
    EXPECT_TRUE(missing->NumberDatas().empty());
    EXPECT_EQ(packaged(folder / "full" / ".")->NumberDatas().size(), 1u);
}

TEST_F(PatternFolderTest, AnUnreadablePackagedFileIsSkippedLikeAMalformedOne) {
    const std::filesystem::path numbers = folder / PackagedPatterns::FOLDER;
    std::filesystem::create_directories(numbers);
    std::string error;
    ASSERT_TRUE(PatternFile::Save(numbers, SEVEN, error)) << error;
    // Too large to be a packaged text: refused unread, like a file the disk cannot give back.
    std::ofstream(numbers / "0-huge.json").close();
    // Grows the empty file to one byte over the limit, 1048577, the size the log line must name.
    // The leading 0 sorts it before 7-2.json, so the good pattern has to survive a skipped file
    // ahead of it.
    std::filesystem::resize_file(numbers / "0-huge.json", ResourceReader::MAX_TEXT_BYTES + 1);
    FileResourceReader reader(folder);
    Services::Set set = Services::Current();
    set.resources = &reader;
    const ScopedServices installed(set);
    std::vector<std::string> lines;
    const LogSink previous = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const auto patterns = PackagedPatterns::Shared();
    SetLogSink(previous);
    ASSERT_EQ(patterns->NumberDatas().size(), 1u);
    EXPECT_EQ(patterns->NumberDatas()[0], SEVEN);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Digit pattern skipped: "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("0-huge.json: 1048577 bytes"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace Orvane

/*
 * Checks how FolderFileExchange saves files into a data folder and offers those found there and in
 * a downloads folder. Save returns the full path, Offered lists the files of one extension, and
 * Pick hands the content of a listed file to a callback. Names and paths that lead elsewhere have
 * to be refused. Both folders lie inside a temporary folder, and the data folder is not created
 * beforehand, so Save has to do it.
 */
#include "TemporaryFolder.h"

#include "platform/desktop/FolderFileExchange.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace Orvane {
namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FolderFileExchange, SavesIntoTheDataFolderAndOffersWhatBothFoldersHold) {
    TemporaryFolder folder;
    const auto data = folder.Path() / "data";
    const auto downloads = folder.Path() / "Downloads";
    std::filesystem::create_directories(downloads);
    FolderFileExchange files(data, downloads);

    // The length is given because the text holds a zero byte, where a plain C string would end:
    // five characters, the zero and 0xff make 7.
    const std::string bytes("line\n\0\xff", 7);
    Result<std::string> saved = files.Save("Mia.orvane", bytes);
    ASSERT_TRUE(saved.Ok()) << saved.ErrorMessage();
    EXPECT_EQ(*saved, (data / "Mia.orvane").string()) << "the full path, to show";
    EXPECT_EQ(Read(data / "Mia.orvane"), bytes);
    EXPECT_TRUE(files.Save("Mia.orvane", "again").Ok()) << "a second save replaces the file";
    std::ofstream(downloads / "Ben.orvane") << "ben";
    std::ofstream(downloads / "notes.txt") << "no";
    // Makes Mia's file an hour older than Ben's, so the order doesn't hang on how finely the disk
    // keeps times.
    std::filesystem::last_write_time(
        data / "Mia.orvane",
        std::filesystem::last_write_time(downloads / "Ben.orvane") - std::chrono::hours(1));
    EXPECT_EQ(files.Offered(".orvane"),
              (std::vector<std::string>{(downloads / "Ben.orvane").string(), (data / "Mia.orvane").string()}))
        << "newest first, of the extension only";

    // The optional shows whether the callback ran, the Result inside it whether the read worked.
    // Both are checked straight after Pick, so it has to call back before it returns.
    std::optional<Result<std::string>> picked;
    files.Pick(".orvane", (downloads / "Ben.orvane").string(),
               [&](Result<std::string> got) { picked = got; });
    ASSERT_TRUE(picked && picked->Ok());
    EXPECT_EQ(**picked, "ben");
}

TEST(FolderFileExchange, RefusesANameThatIsNoFileOfItsFoldersAndPicksNothingElse) {
    TemporaryFolder folder;
    FolderFileExchange files(folder.Path() / "data", folder.Path() / "Downloads");
    for (const char* name : {"", "..", "../escape.orvane", "sub/x.orvane"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.Save(name, "x").Ok());
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "escape.orvane"));
    // Has the right extension but lies beside the two folders, so its place is the only reason to
    // refuse it.
    std::ofstream(folder.Path() / "secret.orvane") << "not offered";
    std::optional<Result<std::string>> picked;
    files.Pick(".orvane", (folder.Path() / "secret.orvane").string(),
               [&](Result<std::string> got) { picked = got; });
    // A refusal must reach the callback too, or the caller would wait for an answer that never
    // comes.
    ASSERT_TRUE(picked.has_value());
    EXPECT_FALSE(picked->Ok()) << "only what Offered lists is read";
}

}  // namespace
}  // namespace Orvane

/*
 * Checks how FileResourceReader finds texts under a root folder, what it refuses and how it lists
 * a folder. The fixture's Write puts files below "root" in a temporary folder, and the tests read
 * them back by paths without an extension. Errors come back in a Result, or for a single file of a
 * folder in that entry's error field. The last test reads the real packaged resources instead.
 */
#include "TemporaryFolder.h"

#include "platform/services/FileResourceReader.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Orvane {
namespace {

class FileResourceReaderTest : public ::testing::Test {
protected:
    // The path is relative to the root, so one that starts with "../" lands beside it, still
    // inside the temporary folder. Missing parent folders are created.
    void Write(const std::filesystem::path& relative, const std::string& text) {
        const auto file = folder.Path() / "root" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Must stay above reader, whose initialiser uses it. The root itself appears only with the
    // first Write, after the reader is built.
    TemporaryFolder folder;
    FileResourceReader reader{folder.Path() / "root"};
};

TEST_F(FileResourceReaderTest, ReadsATextByPathWithoutExtension) {
    Write("Topics/topic12.json", "{\"lessons\": []}\n");
    Write("notes.txt", "plain");
    Write("both.json", "json wins");
    Write("both.txt", "txt loses");
    EXPECT_EQ(reader.ReadText("Topics/topic12").ValueOr(""), "{\"lessons\": []}\n");
    EXPECT_EQ(reader.ReadText("notes").ValueOr(""), "plain");
    EXPECT_EQ(reader.ReadText("both").ValueOr(""), "json wins");

    Result<std::string> missing = reader.ReadText("Topics/topic99");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.ErrorMessage().find("topic99"), std::string::npos) << missing.ErrorMessage();
}

TEST_F(FileResourceReaderTest, RefusesPathsThatLeaveTheRoot) {
    // This file really exists where two of the paths below lead, so their refusal is not just a
    // missing file.
    Write("../secret.json", "outside");
    Write("Topics/topic1.json", "inside");
    for (const char* path : {"../secret", "Topics/../../secret", "/etc/hostname", "", ".."}) {
        EXPECT_FALSE(reader.ReadText(path).Ok()) << path;
        EXPECT_FALSE(reader.ReadFolder(path).Ok()) << path;
    }
    // A "." step stays inside the root and is allowed.
    EXPECT_TRUE(reader.ReadText("Topics/./topic1").Ok());
}

TEST_F(FileResourceReaderTest, ReadsAFolderInFileNameOrder) {
    Write("Numbers/b.json", "B");
    Write("Numbers/10.json", "ten");
    Write("Numbers/2.txt", "two");
    Write("Numbers/a.json", "A");
    Write("Numbers/picture.svg", "<svg/>");
    Write("Numbers/deeper/c.json", "not direct");
    Result<std::vector<ResourceText>> texts = reader.ReadFolder("Numbers");
    ASSERT_TRUE(texts.Ok()) << texts.ErrorMessage();
    std::vector<std::string> names;
    for (const auto& text : *texts) names.push_back(text.name + "=" + text.text);
    // Names are sorted as text, so "10" comes before "2". The .svg and the file in the subfolder
    // are left out.
    EXPECT_EQ(names, (std::vector<std::string>{"10=ten", "2=two", "a=A", "b=B"}));
    // A missing folder is an error, not an empty list.
    EXPECT_FALSE(reader.ReadFolder("NoSuchFolder").Ok());
}

TEST_F(FileResourceReaderTest, ATextLargerThanAnyPackagedOneIsRefusedUnread) {
    Write("Topics/topic40.json", "");
    // 40u << 20 is 41943040 bytes, the number in the message below. Resizing gives the file that
    // length without the test having to write it.
    std::filesystem::resize_file(folder.Path() / "root/Topics/topic40.json", 40u << 20);
    // Exactly at the limit, which is still accepted.
    Write("Topics/topic1.json", std::string(ResourceReader::MAX_TEXT_BYTES, ' '));
    const Result<std::string> huge = reader.ReadText("Topics/topic40");
    ASSERT_FALSE(huge.Ok());
    EXPECT_NE(huge.ErrorMessage().find("41943040 bytes, more than a packaged text may have"),
              std::string::npos)
        << huge.ErrorMessage();
    EXPECT_TRUE(reader.ReadText("Topics/topic1").Ok());
    // In a folder, the file is listed with its error and the others are read.
    Result<std::vector<ResourceText>> texts = reader.ReadFolder("Topics");
    ASSERT_TRUE(texts.Ok()) << texts.ErrorMessage();
    // topic1 sorts before topic40, so entry 0 is the good text and entry 1 the one with the error.
    ASSERT_EQ(texts->size(), 2u);
    EXPECT_TRUE((*texts)[0].error.empty());
    EXPECT_NE((*texts)[1].error.find("topic40.json"), std::string::npos) << (*texts)[1].error;
}

TEST(PackagedResources, HoldTheCipherSettings) {
    FileResourceReader reader(ORVANE_RESOURCE_DIR);
    EXPECT_TRUE(reader.ReadText("settings/cipher").Ok());
}

}  // namespace
}  // namespace Orvane

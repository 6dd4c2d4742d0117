/*
 * Checks how command-line arguments and environment variables turn into the folders the desktop
 * program uses. The first tests go through the parser; the others set the option fields directly
 * and ask for the data folder or the resource root. Environment changes are held by scoped
 * objects, so their order and lifetime matter within a test.
 */
#include "ScopedEnvironment.h"
#include "TemporaryFolder.h"

#include "platform/desktop/DesktopOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace Orvane {
namespace {

// Taking a vector lets the tests write a plain brace list. The list starts with a real argument,
// not with a program name: "--shot" comes back among the other arguments.
Result<DesktopOptions> Parse(std::vector<const char*> args) { return DesktopOptions::Parse(args); }

TEST(DesktopOptions, ReadsBothFormsAndKeepsOtherArguments) {
    Result<DesktopOptions> options = Parse({"--shot", "--data-dir", "/tmp/d", "--resources=/r", "x"});
    ASSERT_TRUE(options.Ok()) << options.ErrorMessage();
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->resourcesDir, "/r");
    EXPECT_EQ(options->otherArguments, (std::vector<std::string>{"--shot", "x"}));
    EXPECT_EQ(options->DatabaseFile(), std::filesystem::path("/tmp/d/preferences.db"));
}

TEST(DesktopOptions, AnOptionWithoutItsFolderIsAnError) {
    // The three ways to leave out the folder: nothing follows, nothing stands after the equals
    // sign, and the same after an unrelated argument. The first entry spells out its type because
    // the loop deduces the element type from it.
    for (const auto& args :
         {std::vector<const char*>{"--data-dir"}, {"--resources="}, {"x", "--resources"}}) {
        Result<DesktopOptions> options = Parse(args);
        ASSERT_FALSE(options.Ok()) << args.back();
        EXPECT_NE(options.ErrorMessage().find("needs a folder"), std::string::npos);
    }
}

TEST(DesktopOptions, DataFolderFollowsXdgThenHome) {
    DesktopOptions options;
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", "/xdg");
        EXPECT_EQ(options.DataDir(), std::filesystem::path("/xdg/orvane"));
    }
    // Without XDG_DATA_HOME the folder is built below HOME; the explicit dataDir set further down
    // wins over both.
    ScopedEnvironment noXdg("XDG_DATA_HOME", nullptr);
    ScopedEnvironment home("HOME", "/home/child");
    EXPECT_EQ(options.DataDir(), std::filesystem::path("/home/child/.local/share/orvane"));
    options.dataDir = "/given";
    EXPECT_EQ(options.DataDir(), std::filesystem::path("/given"));
}

TEST(DesktopOptions, FindsTheResourcesBesideTheExecutableOrAsGiven) {
    // The test programs live in <build>/tests, the resources in <build>/resources.
    Result<std::filesystem::path> found = DesktopOptions{}.ResourceRoot();
    ASSERT_TRUE(found.Ok()) << found.ErrorMessage();
    // Both sides are made canonical so that links or dots in either path do not matter.
    EXPECT_EQ(std::filesystem::canonical(*found), std::filesystem::canonical(ORVANE_RESOURCE_DIR));

    TemporaryFolder folder;
    DesktopOptions given;
    given.resourcesDir = folder.Path();
    // An error becomes an empty path here, which fails the comparison.
    EXPECT_EQ(given.ResourceRoot().ValueOr({}), folder.Path());
    given.resourcesDir = folder.Path() / "missing";
    EXPECT_FALSE(given.ResourceRoot().Ok());
}

}  // namespace
}  // namespace Orvane

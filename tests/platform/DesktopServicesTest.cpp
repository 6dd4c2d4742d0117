#include "TemporaryFolder.h"

#include "platform/core/Log.h"
#include "platform/core/WallClock.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/ResourceReader.h"
#include "platform/services/StartNotices.h"
#include "platform/services/StringCipher.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

TEST(DesktopServices, InstallsTheDesktopSetAndPutsThePreviousBack) {
    TemporaryFolder folder;
    DesktopOptions options;
    options.dataDir = folder.Path() / "data";
    options.resourcesDir = ORVANE_RESOURCE_DIR;
    const Services::Set before = Services::Current();
    {
        auto services = DesktopServices::Start(options);
        ASSERT_TRUE(services.Ok()) << services.ErrorMessage();
        EXPECT_EQ(Services::Current().preferences, &(*services)->Store());
        Services::Preferences().SetInt("coins", 3);
        EXPECT_TRUE(Services::Resources().ReadText("settings/cipher").Ok());
        EXPECT_EQ(Services::Cipher().Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
        EXPECT_GT(Services::Clock().LocalSecondsSince1970(), 1.6e9);
    }
    EXPECT_EQ(Services::Current().preferences, before.preferences);
    auto reopened = SqlitePreferencesStore::Open(options.DatabaseFile());
    ASSERT_TRUE(reopened.Ok());
    EXPECT_EQ((*reopened)->GetInt("coins"), 3);
}

TEST(DesktopServices, ReportsMissingResourcesAndTouchesNothing) {
    TemporaryFolder folder;
    DesktopOptions options;
    options.dataDir = folder.Path() / "data";
    options.resourcesDir = folder.Path() / "no resources";
    const Services::Set before = Services::Current();
    auto services = DesktopServices::Start(options);
    ASSERT_FALSE(services.Ok());
    EXPECT_NE(services.ErrorMessage().find("no resources"), std::string::npos) << services.ErrorMessage();
    EXPECT_EQ(Services::Current().preferences, before.preferences);

    std::filesystem::create_directories(options.resourcesDir);  // a root without "settings/cipher"
    services = DesktopServices::Start(options);
    ASSERT_FALSE(services.Ok());
    EXPECT_NE(services.ErrorMessage().find("cipher"), std::string::npos) << services.ErrorMessage();
}

// Two apps on one store would both pay the daily gift.
TEST(DesktopServices, ASecondStartOnAFolderInUseIsRefusedUntilTheFirstEnds) {
    TemporaryFolder folder;
    DesktopOptions options;
    options.dataDir = folder.Path() / "data";
    options.resourcesDir = ORVANE_RESOURCE_DIR;
    {
        auto first = DesktopServices::Start(options);
        ASSERT_TRUE(first.Ok()) << first.ErrorMessage();
        auto second = DesktopServices::Start(options);
        ASSERT_FALSE(second.Ok());
        EXPECT_NE(second.ErrorMessage().find("already running"), std::string::npos) << second.ErrorMessage();
        EXPECT_NE(second.ErrorMessage().find(options.DataDir().string()), std::string::npos);
        EXPECT_EQ(Services::Current().preferences, &(*first)->Store());
    }
    EXPECT_TRUE(DesktopServices::Start(options).Ok());
}

TEST(DesktopServices, StartsOnAStoreThatCannotBeWrittenAndSaysSo) {
    TemporaryFolder folder;
    DesktopOptions options;
    options.dataDir = folder.Path() / "data";
    options.resourcesDir = ORVANE_RESOURCE_DIR;
    std::filesystem::create_directories(options.DatabaseFile());  // a folder where the file should be
    StartNotices::Take();
    const LogSink previous = SetLogSink([](std::string_view) {});
    auto services = DesktopServices::Start(options);
    SetLogSink(previous);
    ASSERT_TRUE(services.Ok()) << services.ErrorMessage();
    EXPECT_FALSE((*services)->Store().Writable());
    EXPECT_EQ(StartNotices::Take(), std::vector<std::string>{StartNotices::PROGRESS_NOT_KEPT});
}

}  // namespace
}  // namespace Orvane

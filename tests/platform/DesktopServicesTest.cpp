/*
 * Starts the desktop services on a temporary data folder and checks what they do to the global
 * Services set. A successful Start installs its own services, which stay until its result is
 * destroyed; then the previous set returns. A failed Start must leave the set as it was and name
 * the cause. The tests compare the set before and after through its preferences pointer.
 */
#include "TemporaryFolder.h"

#include "platform/core/WallClock.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/ResourceReader.h"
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
        // The inner block ends the life of the services, so that the checks after it see the
        // restored set and a database nobody else holds open.
        auto services = DesktopServices::Start(options);
        ASSERT_TRUE(services.Ok()) << services.ErrorMessage();
        EXPECT_EQ(Services::Current().preferences, &(*services)->Store());
        Services::Preferences().SetInt("coins", 3);
        EXPECT_TRUE(Services::Resources().ReadText("settings/cipher").Ok());
        EXPECT_EQ(Services::Cipher().Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
        // 1.6e9 seconds after 1970 falls in 2020, so a clock that counts from program start would
        // fail here.
        EXPECT_GT(Services::Clock().LocalSecondsSince1970(), 1.6e9);
    }
    EXPECT_EQ(Services::Current().preferences, before.preferences);
    // Opening the file anew shows that the value reached the disk, though the test never calls
    // Flush.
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
    // The folder now exists but is empty, so the start fails on the settings instead and the
    // message has to name them.
    services = DesktopServices::Start(options);
    ASSERT_FALSE(services.Ok());
    EXPECT_NE(services.ErrorMessage().find("cipher"), std::string::npos) << services.ErrorMessage();
}

}  // namespace
}  // namespace Orvane

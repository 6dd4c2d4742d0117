// Learners on the desktop runtime's own stores: the data folder's database,
// a database file per learner, the history as a table in it.
#include "LearnerServices.h"

#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/SqliteLearnerStores.h"
#include "platform/desktop/SqlitePreferencesStore.h"
#include "tests/platform/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

// The store of the current release after a lesson played by hand, wearables
// bought, the gift taken and the settings changed (sound and music off,
// German, no reading aloud, a relaxed countdown, bracket division): written by
// running the main build's headless app through the whole-app test's script.
const std::filesystem::path FIXTURE = ORVANE_SOURCE_DIR "/tests/data/single-learner-store.db";

class NativeLearnersTest : public ::testing::Test {
protected:
    NativeLearnersTest() {
        options.dataDir = folder.Path() / "data";
        options.resourcesDir = ORVANE_RESOURCE_DIR;
        std::filesystem::create_directories(options.dataDir);
    }
    ~NativeLearnersTest() override { Learners::Stop(); }

    // The app's start on the data folder: the desktop services, then (unless told) the learners.
    void StartApp(bool learners = true) {
        Learners::Stop();
        services.reset();
        auto started = DesktopServices::Start(options);
        ASSERT_TRUE(started.Ok()) << started.ErrorMessage();
        services = std::move(started).Value();
        if (learners) Learners::Start(AppStartup::DeviceKeys());
    }
    void StopApp() {
        Learners::Stop();
        services.reset();
    }
    static std::map<std::string, StoredValue> FileContents(const std::filesystem::path& file) {
        return Contents(*SqlitePreferencesStore::Open(file).Value());
    }

    LogSink previousSink_ = SetLogSink([](std::string_view) {});
    TemporaryFolder folder;
    DesktopOptions options;
    std::unique_ptr<DesktopServices> services;
};

TEST_F(NativeLearnersTest, AStoreOfTheCurrentReleaseIsAdoptedAsTheFirstLearnerWithEveryKeyEqual) {
    std::filesystem::copy_file(FIXTURE, options.DatabaseFile());
    std::filesystem::copy_file(FIXTURE, folder.Path() / "before.db");
    const auto before = FileContents(folder.Path() / "before.db");
    ASSERT_GT(before.size(), 20u);

    // A lesson a tool kept in the device's own history goes with the adoption.
    const PracticeRecord lesson{
        "2027-01-02 10:00:00", "1", 0, false, 140, 3, 42.0f, {{"add", {2, 3}, true, 1.5f, 0, {}}}};
    StartApp(false);
    Services::History().Append(lesson);
    StartApp();
    EXPECT_EQ(Contents(Services::Preferences()), before);
    EXPECT_EQ(Services::History().Read(), std::vector<PracticeRecord>{lesson});
    StopApp();
    // The learner's file holds the learner's keys, the device's the settings and the roster.
    const std::string id(Learners::SINGLE_ID);
    const auto learner = FileContents(SqliteLearnerStores(options.dataDir).File(id));
    auto device = FileContents(options.DatabaseFile());
    EXPECT_TRUE(device.erase("learners"));
    EXPECT_THAT(device, ::testing::SizeIs(4));
    for (const char* key : {"sound_enabled", "music_enabled", "language", "read_aloud"})
        EXPECT_EQ(device.at(key), before.at(key)) << key;
    for (const char* key :
         {"coins", "countdown", "division_type", "learned_patterns", "numstar_topic1_lesson0"})
        EXPECT_EQ(learner.at(key), before.at(key)) << key;
    EXPECT_EQ(learner.size() + device.size(), before.size());

    StartApp();
    EXPECT_EQ(Contents(Services::Preferences()), before) << "a restart finds everything where it was";
    EXPECT_EQ(Learners::All().size(), 1u);
    EXPECT_EQ(Services::History().Read(), std::vector<PracticeRecord>{lesson}) << "once";
    StartApp(false);
    EXPECT_EQ(Services::History().Count(), 0u) << "the device's own history is empty";
}

TEST_F(NativeLearnersTest, EachLearnerIsADatabaseFileWithItsHistoryAndAFileCarriesBoth) {
    StartApp();
    const std::string mia = Learners::Current().id;
    const std::string ben = *Learners::Add("Ben", "pet:1");
    Learners::Switch(ben);
    PracticeRecord lesson{"2027-01-02 10:00:00", "1", 0, false, 140, 3, 42.0f, {}};
    lesson.questions.push_back({"mul", {12, 3}, false, 5.5f, 2, {{6, 0}}});
    Services::Preferences().BeginTransaction();
    Services::Preferences().SetInt("numstar_topic1_lesson0", 3);
    Services::History().Append(lesson);
    Services::Preferences().CommitTransaction();
    StopApp();
    EXPECT_TRUE(std::filesystem::exists(options.dataDir / ("learner-" + ben + ".db")));

    StartApp();
    EXPECT_EQ(Learners::Current().id, ben);
    EXPECT_EQ(Services::History().Read(), std::vector<PracticeRecord>{lesson});
    Learners::Switch(mia);
    EXPECT_EQ(Services::History().Count(), 0u);
    EXPECT_FALSE(Services::Preferences().HasKey("numstar_topic1_lesson0"));

    const std::string copy = *Learners::AddFromFile(*Learners::Save(ben));
    Learners::Switch(copy);
    EXPECT_EQ(Services::History().Read(), std::vector<PracticeRecord>{lesson});
    EXPECT_EQ(Services::Preferences().GetInt("numstar_topic1_lesson0"), 3);
    ASSERT_TRUE(Learners::Remove(ben));
    EXPECT_FALSE(std::filesystem::exists(options.dataDir / ("learner-" + ben + ".db")));
}

}  // namespace
}  // namespace Orvane

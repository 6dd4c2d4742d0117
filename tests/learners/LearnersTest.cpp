/*
 * Drives Learners over an in-memory device: adoption of a single store, switching, removal,
 * learner files and recovery at start. A test usually lays keys straight into the device, calls
 * Start, and then looks from two sides: through Services::Preferences, as the app does, and
 * through the learner's own store, which shows where a key really lies. Stop followed by Start
 * plays a restart on the same device, so the state a kill would leave is built by hand between the
 * two. The learners' stores sit inside that one device store, so clearing or comparing the device
 * covers them as well.
 */
#include "LearnerServices.h"

#include "course/Utils.h"
#include "platform/services/PracticeHistory.h"
#include "rewards/CurrencyController.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

using ::testing::ElementsAre;

// What the app keeps today, each kind once, as an earlier release left it in the single store.
const std::map<std::string, StoredValue> SINGLE_STORE{
    {"numstar_topic1_lesson0", 3},
    {"current_topic_id", std::string("1")},
    {"coins", std::string("yFqsO0bHt+DeffpHsxsdYg==")},
    {"own_patterns", std::string("[{\"number\":7}]\n\0\xff", 18)},
    {"volume_hint", 0.25f},
    {"sound_enabled", 0},
    {"game_config_2", std::string("{}")},
};

// Adds the old single store and a sample lesson to the fixture. It does not call Start, because
// what lies in the device before that call is what a test varies.
class LearnersTest : public LearnerServices {
protected:
    // Writes to the device itself, not through the app's store, so the keys lie where an install
    // without learners has them. Call it before Start.
    void FillSingleStore() {
        for (const auto& [key, value] : SINGLE_STORE) StoredValues::Write(device, key, value);
    }
    // What the app reads through its store, for every key of the single store.
    std::map<std::string, StoredValue> SeenByTheApp() {
        std::map<std::string, StoredValue> seen;
        // A key that does not read is left out of the map, so a lost key fails the comparison with
        // SINGLE_STORE. Extra keys are not noticed here.
        for (const auto& [key, value] : SINGLE_STORE)
            if (auto read = StoredValues::Read(Services::Preferences(), key)) seen.emplace(key, *read);
        return seen;
    }
    // Equal arguments give equal records, so a test can build the expected lesson anew. The times
    // 61.5 and 3.25 are exact in binary and can be compared with == after being stored.
    PracticeRecord Lesson(const std::string& topic, int score) {
        PracticeRecord lesson{"2027-01-02 10:00:00", topic, 0, false, score, 2, 61.5f, {}};
        lesson.questions.push_back({"add", {12, 30}, true, 3.25f, 1, {{4, 9}}});
        return lesson;
    }
};

TEST_F(LearnersTest, AnInstallOfOneStoreBecomesTheFirstLearnerWithEveryKeyEqual) {
    FillSingleStore();
    Start();
    EXPECT_EQ(SeenByTheApp(), SINGLE_STORE);
    ASSERT_EQ(Learners::All().size(), 1u);
    const std::string id = Learners::Current().id;
    // The learner's keys went to the learner's store; the device keeps its settings and the roster.
    std::map<std::string, StoredValue> learner = SINGLE_STORE;
    // These two are device settings, so five of the seven keys are expected in the learner's
    // store.
    learner.erase("sound_enabled");
    learner.erase("game_config_2");
    EXPECT_EQ(StoreOf(id), learner);
    EXPECT_EQ(device.HasKey("coins"), false);
    EXPECT_EQ(device.GetInt("sound_enabled"), 0);
    // A second start finds the roster and changes nothing.
    Learners::Stop();
    Start();
    EXPECT_EQ(SeenByTheApp(), SINGLE_STORE);
    EXPECT_EQ(Learners::All().size(), 1u);
}

// A kill during the adoption leaves one of these; the next start ends it with nothing lost or doubled.
TEST_F(LearnersTest, AnAdoptionCutShortAtAnyStepEndsAtTheNextStart) {
    for (const bool rosterWritten : {false, true}) {
        SCOPED_TRACE(rosterWritten ? "the roster written, the old copies left" : "copied, no roster yet");
        // The second pass begins with the first pass's learners still running; they are stopped
        // before the store under them is emptied.
        Learners::Stop();
        device.DeleteAll();
        FillSingleStore();
        Start();  // the whole adoption, to learn where it puts things
        const std::string id = Learners::Current().id;
        // Kept as text because DeleteAll below wipes the roster with everything else.
        const std::string roster = *device.GetString("learners");
        Learners::Stop();
        device.DeleteAll();
        FillSingleStore();
        // Copies the learner's keys while the originals stay in the device, as when the kill came
        // before they were deleted. The two device settings are skipped, since adoption does not
        // move them.
        for (const auto& [key, value] : SINGLE_STORE)
            if (key != "sound_enabled" && key != "game_config_2")
                StoredValues::Write(*stores.Open(id).preferences, key, value);
        if (rosterWritten) device.SetString("learners", roster);
        Start();
        EXPECT_EQ(SeenByTheApp(), SINGLE_STORE);
        EXPECT_EQ(Learners::All().size(), 1u);
        // Also holds when the roster was already there: finding a roster must not stop the start
        // from clearing old copies.
        EXPECT_FALSE(device.HasKey("numstar_topic1_lesson0"));
    }
}

TEST_F(LearnersTest, TwoLearnersNeverMixAndSwitchingShowsTheOthersState) {
    FillSingleStore();
    Start();
    const std::string mia = Learners::Current().id;
    int switched = 0;
    Learners::SetSwitchHook([&] { ++switched; });
    Result<std::string> added = Learners::Add("Ben", "pet:1");
    ASSERT_TRUE(added.Ok());
    const std::string ben = *added;
    EXPECT_EQ(Learners::Current().id, mia) << "adding does not switch";

    ASSERT_TRUE(Learners::Switch(ben));
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(Learners::Current(), (Learner{ben, "Ben", "pet:1"}));
    // A new learner starts as a fresh install does, with the device's settings.
    EXPECT_EQ(Utils::GetNumStar("1", 0), 0);
    EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY);
    EXPECT_FALSE(Services::Preferences().HasKey("own_patterns"));
    EXPECT_EQ(Services::Preferences().GetInt("sound_enabled"), 0);
    // Ben's values differ from Mia's, 1 star against 3 and his own patterns text, so a write that
    // reached the wrong store would show after the switch.
    Utils::SetNumStar("1", 0, 1);
    CurrencyController::SetBalance(7);
    Services::Preferences().SetInt("owned_Hat_2", 1);
    Services::Preferences().SetString("own_patterns", "ben's");
    Services::History().Append(Lesson("1", 120));
    Services::Preferences().SetInt("sound_enabled", 1);  // shared: Mia hears it too

    ASSERT_TRUE(Learners::Switch(mia));
    EXPECT_EQ(Utils::GetNumStar("1", 0), 3);
    EXPECT_FALSE(Services::Preferences().HasKey("owned_Hat_2"));
    EXPECT_EQ(Services::Preferences().GetString("own_patterns"),
              std::get<std::string>(SINGLE_STORE.at("own_patterns")));
    EXPECT_EQ(Services::History().Count(), 0u);
    EXPECT_EQ(Services::Preferences().GetInt("sound_enabled"), 1);
    Learners::Switch(ben);
    EXPECT_EQ(CurrencyController::GetBalance(), 7);
    EXPECT_EQ(Services::History().Read(), std::vector<PracticeRecord>{Lesson("1", 120)});

    // The current learner is remembered across starts.
    Learners::Stop();
    Start();
    EXPECT_EQ(Learners::Current().id, ben);
    // The adopted learner has no name or picture yet, and the list keeps the order of adding.
    EXPECT_EQ(Learners::All(), (std::vector<Learner>{{mia, "", ""}, {ben, "Ben", "pet:1"}}));
}

TEST_F(LearnersTest, RemovingOneLearnerLeavesTheOtherAndTheLastIsNeverRemoved) {
    FillSingleStore();
    Start();
    const std::string mia = Learners::Current().id;
    const std::string ben = *Learners::Add("Ben", "colour:blue");
    ASSERT_TRUE(Learners::Rename(mia, "Mia"));
    ASSERT_TRUE(Learners::SetPicture(mia, "colour:red"));
    Learners::Switch(ben);
    Services::Preferences().SetInt("total_score", 50);
    // Taken while Ben is current, to show later that removing him leaves Mia's store as it was.
    const auto miaStore = StoreOf(mia);

    EXPECT_FALSE(Learners::Remove("9")) << "an unknown id";
    ASSERT_TRUE(Learners::Remove(ben)) << "the current one, too";
    EXPECT_EQ(Learners::Current(), (Learner{mia, "Mia", "colour:red"}));
    EXPECT_EQ(StoreOf(ben).size(), 0u) << "its store is gone";
    EXPECT_EQ(StoreOf(mia), miaStore);
    EXPECT_EQ(SeenByTheApp(), SINGLE_STORE);
    EXPECT_FALSE(Learners::Remove(mia));
    EXPECT_EQ(Learners::All().size(), 1u);
    // A new learner never gets a removed one's id.
    EXPECT_NE(*Learners::Add("Cleo", "colour:green"), ben);
}

TEST_F(LearnersTest, ALearnerFileCarriesEveryKeyWithItsKindAndEveryLesson) {
    FillSingleStore();
    Start();
    const std::string mia = Learners::Current().id;
    Learners::Rename(mia, "Mia Zoë");
    Learners::SetPicture(mia, "pet:2");
    // The length is given because the text begins with a null byte, where a plain C string would
    // end. Line breaks, a percent sign and a byte that is not valid UTF-8 test the file's
    // escaping, in the key as well as in the value.
    Services::Preferences().SetString("odd key\n%", std::string("\0 a\tb%\r\n\x80", 10));
    Services::Preferences().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    // Below the smallest normal float, so it is lost if writing or reading rounds such values to
    // zero.
    Services::Preferences().SetFloat("tiny", 1e-42f);
    Services::History().Append(Lesson("1", 120));
    Services::History().Append(Lesson("+x", -3));
    const auto saved = Contents(*stores.Open(mia).preferences);

    Result<std::string> file = Learners::Save(mia);
    ASSERT_TRUE(file.Ok()) << file.ErrorMessage();
    EXPECT_EQ(Learners::FileName(mia), "Mia-Zoë.orvane") << "only what a file name holds safely";
    Result<std::string> added = Learners::AddFromFile(*file);
    ASSERT_TRUE(added.Ok()) << added.ErrorMessage();
    EXPECT_EQ(Learners::Current().id, mia) << "adding does not switch";
    EXPECT_EQ(Learners::All().back(), (Learner{*added, "Mia Zoë", "pet:2"}));

    auto copy = StoreOf(*added);
    // NaN equals nothing: compared by its bits.
    EXPECT_TRUE(std::isnan(std::get<float>(copy.at("nan"))));
    // Taken out of both maps, since one NaN would make them unequal even after a perfect copy.
    copy.erase("nan");
    auto original = saved;
    original.erase("nan");
    EXPECT_EQ(copy, original);
    Learners::Switch(*added);
    EXPECT_EQ(Services::History().Read(), (std::vector<PracticeRecord>{Lesson("1", 120), Lesson("+x", -3)}));
}

TEST_F(LearnersTest, ABadLearnerFileIsRefusedAndChangesNothing) {
    FillSingleStore();
    Start();
    Services::History().Append(Lesson("1", 120));
    const std::string good = *Learners::Save(Learners::Current().id);
    std::string tampered = good;
    // The key has 22 characters and a space follows, so offset 23 is the star count: 3 becomes 9.
    // The file keeps its length and layout, so a check of size alone would let it through.
    tampered[tampered.find("numstar_topic1_lesson0 3") + 23] = '9';
    std::string newer = good;
    // Only the version in the header changes. The message expected for it shows that a newer
    // format is told apart from damage.
    newer.replace(0, std::string("orvane-learner 1").size(), "orvane-learner 2");
    const struct {
        const char* what;
        std::string bytes;
        const char* says;
    } CASES[] = {
        {"cut short", good.substr(0, good.size() / 2), "damaged"},
        {"one byte short", good.substr(0, good.size() - 1), "damaged"},
        {"a star count changed", tampered, "damaged"},
        {"a newer format", newer, "newer version"},
        {"another file", "numstar_topic1_lesson0,3\n", "not a learner file"},
        {"empty", "", "not a learner file"},
    };
    // Holds the roster and the learners' stores too, so a half-added learner would show as a
    // difference.
    const auto deviceBefore = Contents(device);
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.what);
        Result<std::string> added = Learners::AddFromFile(c.bytes);
        ASSERT_FALSE(added.Ok());
        EXPECT_THAT(added.ErrorMessage(), ::testing::HasSubstr(c.says));
        EXPECT_EQ(Contents(device), deviceBefore) << "no learner, no store";
        EXPECT_EQ(Learners::All().size(), 1u);
    }
}

TEST_F(LearnersTest, AnUnreadableRosterIsRebuiltFromTheStoresAndARemovalCutShortEndsAtTheNextStart) {
    FillSingleStore();
    Start();
    const std::string mia = Learners::Current().id;
    const std::string ben = *Learners::Add("Ben", "pet:1");
    Learners::Switch(ben);
    Services::Preferences().SetInt("total_score", 9);
    Learners::Stop();
    // A store that no roster has listed; it can be found only by asking the stores themselves.
    stores.Open("77").preferences->SetInt("total_score", 1);
    device.SetString("learners", "{\"learn");
    Start();
    std::vector<std::string> ids;
    for (const Learner& learner : Learners::All()) ids.push_back(learner.id);
    EXPECT_THAT(ids, ElementsAre("1", "2", "77")) << "every store is kept when the roster does not read";
    EXPECT_EQ(StoreOf(mia).size(), SINGLE_STORE.size() - 2);
    EXPECT_NE(*Learners::Add("Cleo", "pet:3"), "77") << "and no id is given twice";

    // Ben removed from the roster, and the app killed before his store was deleted.
    Learners::Stop();
    // Id 2 is gone from the list but still named under removing, while its store is full. That
    // note is what lets the next start finish the deletion.
    device.SetString(
        "learners",
        "{\"learners\":[{\"id\":\"1\",\"name\":\"\",\"picture\":\"\"}],\"current\":\"1\",\"next\":3,"
        "\"removing\":[\"2\"]}");
    Start();
    EXPECT_EQ(StoreOf(ben).size(), 0u);
    EXPECT_EQ(StoreOf(mia).size(), SINGLE_STORE.size() - 2);
    // The finished removal is struck from the saved roster, so a later start does not repeat it.
    EXPECT_EQ(device.GetString("learners")->find("removing"), std::string::npos);
}

TEST_F(LearnersTest, WithoutTheRuntimesLearnerStoresThereIsOneLearnerInTheStoreAsBefore) {
    // Must come before Start, which then finds no learner stores. The other services stay those of
    // the fixture.
    ScopedServices single(
        ScopedServices::CurrentWith([](Services::Set& set) { set.learnerStores = nullptr; }));
    FillSingleStore();
    Start();
    EXPECT_EQ(&Services::Preferences(), &device);
    EXPECT_EQ(Learners::All(), (std::vector<Learner>{{std::string(Learners::SINGLE_ID), "", ""}}));
    EXPECT_FALSE(Learners::Add("Ben", "pet:1").Ok());
    EXPECT_FALSE(Learners::Switch("2"));
    // Equal to the whole map, so no key was moved and no roster was written.
    EXPECT_EQ(Contents(device), SINGLE_STORE);
}

}  // namespace
}  // namespace Orvane

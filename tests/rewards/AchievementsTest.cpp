/*
 * Tests goals that form one chain per kind, of which only the first unclaimed goal is shown and
 * gains progress. Check feeds an event into the shown goal, TakeReward claims it and hands back
 * the next one of its kind, and each goal's state is kept as a text record in the preference
 * store. The fixture works on a five-goal list, and its store outlives a reload, which is how a
 * changed list is tested against old progress.
 */
#include "course/Utils.h"
#include "rewards/AchievementRecord.h"
#include "rewards/CurrencyController.h"
#include "rewards/MyAchievements.h"
#include "tests/course/PrefsTestServices.h"

#include <nlohmann/json.hpp>

namespace Orvane {
namespace {

using TaskType = MyAchievements::TaskType;

// Builds one list entry in the form Load reads, locked and without progress. Here flags and
// numbers are real JSON values, while the stored records hold them as strings.
nlohmann::json Task(const std::string& id, const std::string& type, int total, int reward = 5) {
    return {{"id", id},
            {"description", "Goal " + id},
            {"icon", "task_star"},
            {"isUnlocked", false},
            {"totalStep", total},
            {"currentStep", 0},
            {"type", type},
            {"reward_type", "ruby"},
            {"reward_number", reward},
            {"isRewardReceived", false}};
}

// A fresh MyAchievements on a small list: two star goals (10, 20), two score
// goals (100, 200), one crown goal.
class AchievementsTest : public PrefsTestServices {
protected:
    AchievementsTest() { Reload(List()); }

    static nlohmann::json List() {
        return nlohmann::json::array({Task("star_1", "CollectStar", 10), Task("star_2", "CollectStar", 20),
                                      Task("score_1", "EarnScore", 100, 7), Task("score_2", "EarnScore", 200),
                                      Task("crown_1", "CollectCrown", 3)});
    }

    // Starts over with a new object, which also drops any onAchievementComplete handler. The store
    // is left alone, so a second call acts like a restart with another list.
    void Reload(const nlohmann::json& list) {
        achievements = MyAchievements();
        achievements.Load(list.dump());
        achievements.UpdateData();
    }

    // Dereferences without a check, so the id has to be in the current list.
    const Achievement& Get(const std::string& id) { return *achievements.GetAchievement(id); }

    std::vector<std::string> ShownIds() const {
        std::vector<std::string> ids;
        for (const Achievement& shown : achievements.GetAchievementsToShow()) ids.push_back(shown.id);
        return ids;
    }

    // Three stars a lesson, topic after topic, until the learner has count.
    static void CollectStars(int count) {
        // A count of 25 fills eight lessons with 3 stars and a ninth with 1. The count then falls
        // to zero or below, which stops the inner loop for the remaining topics too. Too few
        // lessons would leave the total short, so callers assert it.
        for (const Topic& topic : Utils::GetAllTopic())
            for (int lesson = 0; lesson < Utils::GetLessonCount(topic.id) && count > 0; ++lesson, count -= 3)
                Utils::SetNumStar(topic.id, lesson, std::min(count, 3));
    }

    MyAchievements achievements;
};

TEST_F(AchievementsTest, OneShownAchievementPerKindInKindOrder) {
    // The order follows the kinds, not the list, where the crown goal comes last.
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"star_1", "crown_1", "score_1"}));
    EXPECT_EQ(achievements.maxShown, 5);
    EXPECT_EQ(achievements.BuildType(0, ""), "CollectStar");
    EXPECT_EQ(achievements.BuildType(4, ""), "BuyItem");
}

TEST_F(AchievementsTest, TwelveStarsUnlockTheFirstAndTheSecondShowsTwelveOfTwentyAfterClaiming) {
    CollectStars(12);
    ASSERT_EQ(Utils::GetTotalStar(), 12);
    int completed = 0;
    achievements.onAchievementComplete = [&completed] { ++completed; };
    // Star and crown checks pass the learner's total with true; score checks pass only the points
    // just earned, with false. The total of 12 is cut to the goal's 10.
    achievements.Check(TaskType::CollectStar, Utils::GetTotalStar(), true);
    EXPECT_EQ(Get("star_1").currentStep, 10);
    EXPECT_TRUE(Get("star_1").isUnlocked);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Get("star_2").currentStep, 0) << "further down the chain gains nothing";
    ASSERT_EQ(achievements.GetAchievementNeedtoReceive().size(), 1u);

    // The first goal stopped at 10, so the 12 on its successor cannot be carried over from it; it
    // has to come from the learner's real total.
    const std::optional<Achievement> next = achievements.TakeReward("star_1");
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->id, "star_2");
    EXPECT_EQ(next->currentStep, 12);
    EXPECT_FALSE(next->isUnlocked);
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"star_2", "crown_1", "score_1"}));
}

TEST_F(AchievementsTest, ANextGoalAlreadyPassedShowsUnclampedUntilTheNextCheck) {
    CollectStars(25);
    const int stars = Utils::GetTotalStar();
    ASSERT_EQ(stars, 25);
    achievements.Check(TaskType::CollectStar, stars, true);
    const std::optional<Achievement> next = achievements.TakeReward("star_1");
    ASSERT_TRUE(next.has_value());
    // Claiming copies the total as it is, so the row reads 25 of 20 and stays locked. Only the
    // following Check cuts it to 20 and unlocks it.
    EXPECT_EQ(next->currentStep, stars);
    EXPECT_FALSE(Get("star_2").isUnlocked);
    achievements.Check(TaskType::CollectStar, stars, true);
    EXPECT_EQ(Get("star_2").currentStep, 20);
    EXPECT_TRUE(Get("star_2").isUnlocked);
}

TEST_F(AchievementsTest, ScoreAccumulatesOnTheShownGoalOnlyAndTheOvershootIsLost) {
    achievements.Check(TaskType::EarnScore, 70, false);
    // 70 + 50 = 120 is cut to 100, and the 20 left over do not move on to the second goal. The 40
    // earned before claiming are lost as well, so score_2 begins at 0 and then counts only the 30.
    achievements.Check(TaskType::EarnScore, 50, false);
    EXPECT_EQ(Get("score_1").currentStep, 100);
    EXPECT_TRUE(Get("score_1").isUnlocked);
    achievements.Check(TaskType::EarnScore, 40, false);
    EXPECT_EQ(Get("score_1").currentStep, 100);
    EXPECT_EQ(Get("score_2").currentStep, 0) << "not shown until the first is claimed";
    achievements.TakeReward("score_1");
    EXPECT_EQ(Get("score_2").currentStep, 0) << "other kinds keep their progress";
    achievements.Check(TaskType::EarnScore, 30, false);
    EXPECT_EQ(Get("score_2").currentStep, 30);
}

TEST_F(AchievementsTest, AKindWhoseChainIsDoneShowsNoRowAndIgnoresEvents) {
    achievements.Check(TaskType::CollectCrown, 3, true);
    // The crown chain has a single goal, so claiming it returns no successor.
    EXPECT_FALSE(achievements.TakeReward("crown_1").has_value());
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"star_1", "score_1"}));
    // Taken after claiming, so the later comparison shows that an event for a finished chain does
    // not rewrite the record.
    const std::string before = store.GetString("achievement_crown_1").value_or("");
    achievements.Check(TaskType::CollectCrown, 1, true);
    EXPECT_EQ(Get("crown_1").currentStep, 3);
    EXPECT_EQ(store.GetString("achievement_crown_1"), before);
}

TEST_F(AchievementsTest, AChangedListKeepsStoredProgressAndTakesNewTextsAndTotals) {
    achievements.Check(TaskType::CollectStar, 10, true);
    achievements.TakeReward("star_1");
    achievements.Check(TaskType::CollectStar, 15, true);
    nlohmann::json changed = List();
    // Index 1 is star_2, whose record was stored at 15 of 20. The stored step must survive while
    // the text, total and reward come from the new list.
    changed[1]["description"] = "Collect 25 stars";
    changed[1]["totalStep"] = 25;
    changed[1]["reward_number"] = 40;
    Reload(changed);
    EXPECT_TRUE(Get("star_1").reward.received);
    EXPECT_EQ(Get("star_2").description, "Collect 25 stars");
    EXPECT_EQ(Get("star_2").totalStep, 25);
    EXPECT_EQ(Get("star_2").reward.number, 40);
    EXPECT_EQ(Get("star_2").currentStep, 15);
}

TEST_F(AchievementsTest, TheStoredRecordHasItsFixedFormAndEveryValueIsAString) {
    // The initializer gives the total (3) before the current step (2), the reverse of their order
    // in the record.
    Achievement ach{"a\"1", "Say \"hi\"", "task_star", true, "NoMistake", 3, 2, {"ruby", 5, false}};
    achievements.SaveAchievement(ach);
    // Compares the whole text, so key order and spacing are part of the format. The quote in the
    // id is escaped inside the record but stays raw in the store key.
    EXPECT_EQ(store.GetString("achievement_a\"1"),
              R"({"id":"a\"1", "description":"Say \"hi\"", "icon":"task_star", "isUnlocked":"true", )"
              R"("type":"NoMistake", "currentStep":"2", "totalStep":"3", "reward_type":"ruby", )"
              R"("reward_number":"5", "isRewardReceived":"false"})");
}

TEST_F(AchievementsTest, StoredValuesReadThroughTheirText) {
    struct Case {
        std::string stored;
        bool unlocked;
        bool received;
        int step;
    };
    // An empty text or "false" in any letter case reads as false, and other text such as "yes"
    // reads as true. A step that is no number becomes 0. Plain JSON booleans and numbers are
    // accepted beside strings.
    const Case cases[] = {
        {R"({"isUnlocked":"TRUE", "isRewardReceived":"False", "currentStep":"4"})", true, false, 4},
        {R"({"isUnlocked":"yes", "isRewardReceived":"", "currentStep":"four"})", true, false, 0},
        {R"({"isUnlocked":true, "isRewardReceived":"fAlSe", "currentStep":7})", true, false, 7},
    };
    for (const Case& c : cases) {
        store.SetString("achievement_star_1", c.stored);
        const std::optional<Achievement> read = achievements.GetAchievementFromPref("star_1");
        ASSERT_TRUE(read.has_value()) << c.stored;
        EXPECT_EQ(read->isUnlocked, c.unlocked) << c.stored;
        EXPECT_EQ(read->reward.received, c.received) << c.stored;
        EXPECT_EQ(read->currentStep, c.step) << c.stored;
    }
    store.SetString("achievement_star_1", "");
    EXPECT_FALSE(achievements.GetAchievementFromPref("star_1").has_value()) << "an empty record is no record";
    // Broken JSON counts as no record, the same as an empty one, and must not throw.
    store.SetString("achievement_star_1", "[1, 2");
    EXPECT_FALSE(achievements.GetAchievementFromPref("star_1").has_value());
    EXPECT_EQ(AchievementRecord::Parse(nlohmann::json::object()).totalStep, 1) << "a missing total counts 1";
}

TEST_F(AchievementsTest, ThePackagedListHasAGoalOfEveryKind) {
    achievements.LoadFile("tasks");
    // Each kind shows at most one row, so five rows mean that all five kinds are present.
    EXPECT_EQ(achievements.GetAchievementsToShow().size(), 5u);
}

}  // namespace
}  // namespace Orvane

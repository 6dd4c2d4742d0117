/*
 * Checks the packaged catalogue, topic files, practice questions and achievement list against the
 * rules of the course. The fixture installs an empty store, the real resource reader and a fixed
 * seed as services, and the tests then call the same static loaders the lesson uses.
 * GameController::LoadLesson takes just a topic id, so a test that wants a particular stored
 * lesson selects it first with Utils::SetCurrentLessonInTopic. Expected values sit in the tables
 * here and in PracticeRanges.h, so content that moves a skill or an operand size to another topic
 * needs those tables changed with it.
 */
#include "PracticeRanges.h"

#include "course/CUtils.h"
#include "course/Catalogue.h"
#include "course/JsonFields.h"
#include "course/TopicFile.h"
#include "course/Utils.h"
#include "lesson/authoring/QuestionMeasure.h"
#include "platform/core/Log.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace Orvane {
namespace {

using Question = GameController::Question;

constexpr std::size_t LONGEST_NAME = 20;
constexpr std::size_t LONGEST_DESCRIPTION = 24;

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx. "×x" takes
// three bytes, C3 97 78, and counts as 2 because 97 is skipped; size() would charge accented names
// too much against the limits above.
std::size_t Characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The shipped resources, a fresh store and a seeded random source; any log line is a fault.
class PackagedContentTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so logLines exists before the sink that appends to
    // it is installed, and services_ follows after that. Keep previousSink_ below logLines.
    PackagedContentTest()
        : previousSink_(SetLogSink([this](std::string_view line) { logLines.emplace_back(line); })) {}
    // The sink holds this fixture's address, so it must be replaced before logLines is destroyed;
    // the destructor body runs ahead of the members' destruction.
    ~PackagedContentTest() override { SetLogSink(previousSink_); }

    std::vector<std::string> logLines;
    MemoryPreferencesStore store;
    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    SeededRandomSource random{2024};

private:
    LogSink previousSink_;
    // Declared last so that it is destroyed first, while the store, reader and random source it
    // points to are still alive.
    ScopedServices services_{{.preferences = &store, .resources = &resources, .random = &random}};
};

// Returns nullopt for a question that can be answered, otherwise its text for the failure message.
// The answer may have at most five digits, and a division needs a positive divisor larger than the
// remainder: 17 ÷ 5 with remainder 2 passes, with remainder 5 it would not.
std::optional<std::string> AnswerableFault(const Question& q) {
    const bool fine = q.A >= 0 && q.B >= 0 && q.answer >= 0 && q.remainder >= 0 &&
                      Utils::GetLength(q.answer) <= 5 &&
                      (q.operation != GameController::Operation::Div || (q.B > 0 && q.remainder < q.B));
    if (fine) return std::nullopt;
    return std::to_string(q.A) + GameController::OperationToString(q.operation) + std::to_string(q.B);
}

TEST_F(PackagedContentTest, TheCatalogueHasFourClassesOfThreeRisingGroups) {
    const auto classes = Catalogue::LoadLessonJson();
    // An empty result may come with no log line, so the message checks before it takes the first
    // one.
    ASSERT_EQ(classes.size(), 4u) << (logLines.empty() ? "" : logLines[0]);
    // Lives outside the class loop because topic ids must be unique across the whole catalogue,
    // not just within a class.
    std::set<std::string> ids;
    for (std::size_t c = 0; c < classes.size(); ++c) {
        // The position of a class doubles as its operation: the lesson test below compares each
        // question's operation with this type.
        EXPECT_EQ(classes[c]->type, static_cast<int>(c));
        ASSERT_EQ(classes[c]->groups.size(), 3u);
        for (std::size_t g = 0; g < 3; ++g) {
            const Group& group = *classes[c]->groups[g];
            EXPECT_EQ(group.groupType, static_cast<int>(g));
            EXPECT_LE(Characters(group.name), LONGEST_NAME) << group.name;
            ASSERT_GE(group.topics.size(), 2u);
            ASSERT_LE(group.topics.size(), 6u);
            // A topic after a practice topic would never unlock.
            EXPECT_TRUE(group.topics.back()->isPractice) << group.name;
            // Together with the check on the last topic this leaves exactly one practice topic, at
            // the end, which lets the drill test below take topics.back() as the practice topic.
            EXPECT_EQ(std::count_if(group.topics.begin(), group.topics.end(),
                                    [](auto& t) { return t->isPractice; }),
                      1);
            for (const auto& topic : group.topics) {
                EXPECT_TRUE(ids.insert(topic->id).second) << "duplicate topic id " << topic->id;
                EXPECT_LE(Characters(topic->name), LONGEST_NAME) << topic->name;
                EXPECT_LE(Characters(topic->description), LONGEST_DESCRIPTION) << topic->description;
            }
        }
    }
    EXPECT_EQ(classes[0]->groups[0]->topics[0]->id, "1") << "the default current topic opens the course";
    EXPECT_TRUE(logLines.empty());
}

TEST_F(PackagedContentTest, EveryLessonOfEveryOrdinaryTopicLoadsTenAnswerableQuestions) {
    int lessons = 0;
    for (const auto& each : Catalogue::LoadLessonJson())
        for (const auto& group : each->groups)
            for (const auto& topic : group->topics) {
                if (topic->isPractice) continue;
                const auto text = TopicFile::Read(topic->id);
                ASSERT_TRUE(text) << "no file for topic " << topic->id;
                const int count = Utils::GetLessonCount(topic->id);
                // Counts the lessons in two independent ways, since the loop below trusts
                // GetLessonCount to reach the last one.
                EXPECT_EQ(count, static_cast<int>(TopicFile::Lessons(*text)->size()))
                    << "streamed and tree counts differ";
                EXPECT_GE(count, 5) << topic->id;
                EXPECT_LE(count, 8) << topic->id;
                for (int lesson = 0; lesson < count; ++lesson, ++lessons) {
                    // LoadLesson reads the current lesson from the stored progress, so without
                    // this line each pass would load the same lesson again.
                    Utils::SetCurrentLessonInTopic(topic->id, lesson);
                    const auto questions = GameController::LoadLesson(topic->id);
                    ASSERT_EQ(questions.size(), 10u) << topic->id << "/" << lesson;
                    for (const Question& q : questions) {
                        EXPECT_EQ(static_cast<int>(q.operation), each->type) << topic->id << "/" << lesson;
                        const auto fault = AnswerableFault(q);
                        EXPECT_FALSE(fault) << topic->id << "/" << lesson << ": " << fault.value_or("");
                    }
                }
            }
    // Guards against an empty pass: with no classes or no lessons, the loops above would check
    // nothing and succeed.
    EXPECT_GT(lessons, 150);
    // The message is evaluated only on failure, when logLines has at least one entry, so front()
    // is valid here.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(PackagedContentTest, EveryPracticeTopicGeneratesWithinItsRanges) {
    for (const Topic& topic : Utils::GetAllTopic()) {
        if (!Topic::IsPracticeId(topic.id)) continue;
        // An id missing from the table fails the test, so a new practice topic needs its row in
        // ExpectedPracticeRange.
        const auto range = ExpectedPracticeRange(topic.id);
        ASSERT_TRUE(range) << "unexpected practice id " << topic.id;
        // Practice questions are drawn at random, so one set proves little; a hundred sets reach
        // more of the range, and the fixed seed keeps a failure repeatable.
        for (int set = 0; set < 100; ++set)
            for (const Question& q : GameController::LoadLesson(topic.id)) {
                const auto violation = PracticeViolation(*range, q);
                ASSERT_FALSE(violation) << topic.id << ": " << *violation;
                ASSERT_FALSE(AnswerableFault(q)) << topic.id;
            }
    }
}

// The skill each topic introduces to its class: every question of that topic
// shows it, and no question of an earlier topic of the class needs it.
struct SkillRow {
    Skill skill;
    const char* topicId;
};
// The lookup below stops at the first row with a topic's id, so a second row for the same topic
// would be ignored. Topics without a row may need only skills introduced earlier in their class.
constexpr SkillRow INTRODUCED_SKILLS[] = {
    {Skill::Carry, "4"},
    {Skill::CarryTwice, "6"},
    {Skill::CarryAllTheWay, "8"},
    {Skill::Borrow, "12"},
    {Skill::BorrowTwice, "14"},
    {Skill::BorrowThroughZero, "16"},
    {Skill::TwoDigitMultiplier, "23"},
    {Skill::Remainder, "27"},
    {Skill::TwoDigitDivisor, "31"},
};

// The digit counts a topic's name promises for every question.
struct DigitsRow {
    const char* topicId;
    // Both bounds are inclusive. The row for topic "5" reads 3, 3, 2, 3: A has exactly three
    // digits, B has two or three.
    int lowA, highA, lowB, highB;
};
constexpr DigitsRow PROMISED_DIGITS[] = {
    {"5", 3, 3, 2, 3},  {"7", 4, 4, 3, 4},  {"13", 3, 3, 3, 3}, {"15", 4, 4, 3, 4}, {"20", 2, 2, 1, 1},
    {"21", 3, 3, 1, 1}, {"22", 4, 4, 1, 1}, {"23", 2, 2, 2, 2}, {"24", 3, 3, 2, 2}, {"28", 2, 2, 1, 1},
    {"30", 3, 4, 1, 1}, {"31", 2, 3, 2, 2}, {"32", 3, 4, 2, 2},
};

std::string Text(const Question& q) {
    return std::to_string(q.A) + " " + GameController::OperationToString(q.operation) + " " +
           std::to_string(q.B);
}

// Every lesson's questions of an ordinary topic; thirty generated sets of a practice topic.
std::vector<Question> QuestionsOf(const Topic& topic) {
    std::vector<Question> all;
    // A practice topic has no stored lessons to count; each LoadLesson call generates a new set
    // for it.
    const int sets = topic.isPractice ? 30 : Utils::GetLessonCount(topic.id);
    for (int lesson = 0; lesson < sets; ++lesson) {
        if (!topic.isPractice) Utils::SetCurrentLessonInTopic(topic.id, lesson);
        const auto questions = GameController::LoadLesson(topic.id);
        all.insert(all.end(), questions.begin(), questions.end());
    }
    return all;
}

TEST_F(PackagedContentTest, EveryTopicShowsTheSkillItIntroducesAndNeedsNoneThatComesLater) {
    for (const auto& each : Catalogue::LoadLessonJson()) {
        // Starts empty for each class, so a skill learned in one class does not excuse its use in
        // another.
        std::vector<Skill> known;
        for (const auto& group : each->groups)
            for (const auto& topic : group->topics) {
                const auto introduced =
                    std::find_if(std::begin(INTRODUCED_SKILLS), std::end(INTRODUCED_SKILLS),
                                 [&](const SkillRow& row) { return topic->id == row.topicId; });
                // Added before the topic's questions are examined, because a topic may need the
                // very skill it introduces.
                if (introduced != std::end(INTRODUCED_SKILLS)) known.push_back(introduced->skill);
                for (const Question& q : QuestionsOf(*topic)) {
                    if (introduced != std::end(INTRODUCED_SKILLS)) {
                        EXPECT_TRUE(QuestionMeasure::Shows(q, introduced->skill))
                            << "topic " << topic->id << ": " << Text(q) << " does not show "
                            << QuestionMeasure::Name(introduced->skill);
                    }
                    // Checks the opposite direction: whatever a question needs must already be in
                    // known, which grows in catalogue order. Moving a topic ahead of the one that
                    // teaches its skill fails here.
                    for (Skill need : QuestionMeasure::Needs(q))
                        EXPECT_NE(std::find(known.begin(), known.end(), need), known.end())
                            << "topic " << topic->id << ": " << Text(q) << " needs "
                            << QuestionMeasure::Name(need) << " before its class introduces it";
                }
            }
    }
}

TEST_F(PackagedContentTest, TopicsNamedByDigitsKeepTheirDigitCounts) {
    for (const DigitsRow& row : PROMISED_DIGITS) {
        // QuestionsOf reads just the id and isPractice, so the catalogue entry is not needed. This
        // relies on isPractice being false in a new Topic.
        Topic topic;
        topic.id = row.topicId;
        for (const Question& q : QuestionsOf(topic)) {
            EXPECT_TRUE(Utils::GetLength(q.A) >= row.lowA && Utils::GetLength(q.A) <= row.highA &&
                        Utils::GetLength(q.B) >= row.lowB && Utils::GetLength(q.B) <= row.highB)
                << "topic " << row.topicId << ": " << Text(q);
        }
    }
}

// A practice set drills its group: its largest operands have digit counts the
// group's own questions have, not those of a group before or after it.
TEST_F(PackagedContentTest, EveryPracticeTopicDrillsTheSizeOfItsGroup) {
    // Collects the distinct digit counts of A or of B. The set is sorted, so its last element is
    // the largest count.
    const auto digitCounts = [](const std::vector<Question>& questions, bool first) {
        std::set<int> counts;
        for (const Question& q : questions) counts.insert(Utils::GetLength(first ? q.A : q.B));
        return counts;
    };
    for (const auto& each : Catalogue::LoadLessonJson())
        for (const auto& group : each->groups) {
            std::vector<Question> lessons;
            for (const auto& topic : group->topics)
                if (!topic->isPractice) {
                    const auto questions = QuestionsOf(*topic);
                    lessons.insert(lessons.end(), questions.begin(), questions.end());
                }
            const auto practice = QuestionsOf(*group->topics.back());
            // Only the largest count is compared. If practice draws A from 10 to 999, its largest
            // count is 3 and some lesson of the group must have a three-digit A; shorter operands
            // are not checked. Taking rbegin() needs at least one practice question.
            for (bool first : {true, false})
                EXPECT_TRUE(digitCounts(lessons, first).count(*digitCounts(practice, first).rbegin()))
                    << group->topics.back()->id << " in " << group->name << ": longest "
                    << (first ? "A" : "B");
        }
}

TEST_F(PackagedContentTest, AchievementChainsRiseAndStayWithinTheCurriculum) {
    int lessons = 0;
    for (const Topic& topic : Utils::GetAllTopic())
        if (!Topic::IsPracticeId(topic.id)) lessons += Utils::GetLessonCount(topic.id);
    // The highest total each achievement type can ask for. Stars and crowns are bounded by the
    // ordinary lessons, three stars and one crown apiece: 160 lessons would give 480 and 160.
    // INT32_MAX marks the types without such a bound.
    const std::map<std::string, int> ceilings = {
        {"CollectStar", 3 * lessons}, {"CollectCrown", lessons}, {"NoMistake", INT32_MAX},
        {"EarnScore", INT32_MAX},     {"BuyItem", INT32_MAX},
    };
    const auto text = CUtils::ReadFileContent("tasks");
    ASSERT_TRUE(text);
    const auto list = JsonFields::Parse(*text);
    ASSERT_TRUE(list && list->is_array());
    std::map<std::string, std::vector<std::pair<int, int>>> chains;  // totals and rubies, in list order
    std::set<std::string> ids;
    for (const auto& item : *list) {
        // These assertions also protect the dereferences further down, which take the fields for
        // granted.
        for (const char* key : {"id", "description", "icon", "type", "reward_type"})
            ASSERT_TRUE(JsonFields::Text(item, key)) << key;
        for (const char* key : {"totalStep", "currentStep", "reward_number"})
            ASSERT_TRUE(JsonFields::Int(item, key)) << key;
        for (const char* key : {"isUnlocked", "isRewardReceived"}) {
            const auto found = item.find(key);
            ASSERT_TRUE(found != item.end() && found->is_boolean()) << key;
        }
        EXPECT_TRUE(ids.insert(*JsonFields::Text(item, "id")).second);
        EXPECT_EQ(JsonFields::Int(item, "currentStep"), 0);
        // Appending keeps the order of the list, and the checks on rising steps below depend on
        // it.
        chains[*JsonFields::Text(item, "type")].emplace_back(*JsonFields::Int(item, "totalStep"),
                                                             *JsonFields::Int(item, "reward_number"));
    }
    // Equal sizes plus the lookup of each type below mean that the types in the list are exactly
    // those in ceilings, none missing and none extra.
    ASSERT_EQ(chains.size(), ceilings.size());
    for (const auto& [type, steps] : chains) {
        ASSERT_TRUE(ceilings.count(type)) << type;
        EXPECT_GE(steps.size(), 3u) << type;
        EXPECT_LE(steps.size(), 6u) << type;
        EXPECT_GT(steps.front().first, 0) << type;
        EXPECT_GT(steps.front().second, 0) << type;
        // Totals must rise strictly while rewards may repeat: (10, 5), (20, 5) passes, but (10,
        // 5), (10, 8) fails.
        for (std::size_t i = 1; i < steps.size(); ++i) {
            EXPECT_GT(steps[i].first, steps[i - 1].first) << type;
            EXPECT_GE(steps[i].second, steps[i - 1].second) << type;
        }
        // Totals rise, so the last one is the largest and comparing it alone covers the chain.
        EXPECT_LE(steps.back().first, ceilings.at(type)) << type << " cannot be completed";
    }
}

}  // namespace
}  // namespace Orvane

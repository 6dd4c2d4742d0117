/*
 * Checks how the course catalogue is turned from JSON into classes, groups and topics, and what
 * happens when the JSON is missing or malformed. Tests write "classes.json" into the temporary
 * resource folder first and then load it, either as a linked tree through Catalogue or as a flat
 * list through Utils. Parsing reports the path of the faulty member; loading turns such a fault
 * into a log line and an empty result.
 */
#include "CourseFilesTest.h"

#include "course/Catalogue.h"
#include "course/Utils.h"

namespace Orvane {
namespace {

using CatalogueTest = CourseFilesTest;

// Built to tell similar cases apart: ids "7x" and "7X" differ only in case, a topic is named
// "Practice" although the flag comes from the id, class types jump from 0 to 3, and the unknown
// member "extra" must be ignored.
const char* const TWO_CLASSES = R"({"classes": [
  {"class_type": 0, "class_name": "Addition", "groups": [
    {"group_type": 0, "group_name": "Small", "topics": [
      {"topic_name": "One", "topic_desc": "first", "topic_id": "1"},
      {"topic_name": "Practice", "topic_desc": "random", "topic_id": "7x"}]},
    {"group_type": 1, "group_name": "Big", "topics": [
      {"topic_name": "Upper", "topic_desc": "not practice", "topic_id": "7X"}]}]},
  {"class_type": 3, "class_name": "Division", "groups": [
    {"group_type": 2, "group_name": "Share", "topics": [
      {"topic_name": "Two", "topic_desc": "second", "topic_id": "2", "extra": true}]}]}]})";

TEST_F(CatalogueTest, BuildsTheTreeWithBackReferencesAndPracticeFlags) {
    Write("classes.json", TWO_CLASSES);
    const auto classes = Catalogue::LoadLessonJson();
    // An ASSERT, because the lines below index into the result and would read past its end if the
    // load had failed.
    ASSERT_EQ(classes.size(), 2u);
    const Class& addition = *classes[0];
    EXPECT_EQ(addition.type, 0);
    EXPECT_EQ(addition.name, "Addition");
    ASSERT_EQ(addition.groups.size(), 2u);
    const Group& small = *addition.groups[0];
    // Compares addresses, not contents: a group must point to the very class object that holds it,
    // and a topic to its group. These references are valid only while the loaded classes live.
    EXPECT_EQ(small.parentClass, &addition);
    EXPECT_EQ(small.groupType, 0);
    EXPECT_EQ(small.name, "Small");
    ASSERT_EQ(small.topics.size(), 2u);
    EXPECT_EQ(small.topics[0]->group, &small);
    EXPECT_EQ(small.topics[0]->description, "first");
    EXPECT_FALSE(small.topics[0]->isPractice);
    EXPECT_TRUE(small.topics[1]->isPractice) << "a lower-case x marks practice";
    EXPECT_FALSE(addition.groups[1]->topics[0]->isPractice) << "an upper-case X does not";
    EXPECT_EQ(classes[1]->type, Class::DIVISION_TYPE);
    EXPECT_EQ(classes[1]->groups[0]->topics[0]->id, "2");
}

// An empty topics array is valid input: the group is kept with no topics instead of being dropped
// or reported.
TEST_F(CatalogueTest, AGroupWithoutTopicsStaysAnEmptyGroup) {
    Write("classes.json",
          R"({"classes": [{"class_type": 1, "class_name": "C", "groups": [
               {"group_type": 0, "group_name": "G", "topics": []}]}]})");
    const auto classes = Catalogue::LoadLessonJson();
    ASSERT_EQ(classes.size(), 1u);
    ASSERT_EQ(classes[0]->groups.size(), 1u);
    EXPECT_TRUE(classes[0]->groups[0]->topics.empty());
}

// The flat list crosses group and class borders in file order. Its topics carry id, name and
// description only: the group pointer is null and the practice flag is false even for "7x", so
// callers cannot rely on either.
TEST_F(CatalogueTest, GetAllTopicFlattensInFileOrderWithOnlyTheTexts) {
    Write("classes.json", TWO_CLASSES);
    const auto topics = Utils::GetAllTopic();
    std::vector<std::string> ids;
    for (const Topic& topic : topics) {
        ids.push_back(topic.id);
        EXPECT_EQ(topic.group, nullptr);
        EXPECT_FALSE(topic.isPractice) << topic.id;
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "7x", "7X", "2"}));
    EXPECT_EQ(topics[3].name, "Two");
    EXPECT_EQ(topics[3].description, "second");
}

TEST_F(CatalogueTest, AMalformedCatalogueIsReportedWithTheMemberAtFault) {
    // Each fault sits at a different depth, to check that the path names the exact element.
    // 4294967296 is 2 to the power of 32; cut down to 32 bits it would become 0, a valid class
    // type, so it must be refused instead.
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"{\"classes\": [", "not valid JSON"},
        {"[]", "root.classes: missing or not an array"},
        {R"({"classes": [{"class_type": "0", "class_name": "A", "groups": []}]})",
         "root.classes[0].class_type: missing or not a 32-bit integer"},
        {R"({"classes": [{"class_type": 0, "class_name": "A", "groups": [
             {"group_type": 0, "group_name": "G", "topics": [{"topic_name": "T", "topic_desc": "D", "topic_id": 5}]}]}]})",
         "root.classes[0].groups[0].topics[0].topic_id: missing or not a string"},
        {R"({"classes": [{"class_type": 4294967296, "class_name": "A", "groups": []}]})",
         "root.classes[0].class_type: missing or not a 32-bit integer"},
    };
    for (const auto& c : cases) {
        const auto parsed = Catalogue::Parse(c.text);
        ASSERT_FALSE(parsed.Ok()) << c.text;
        // Position 0 means the message starts with the expected text; further detail may follow
        // it.
        EXPECT_EQ(parsed.ErrorMessage().find(c.fault), 0u) << parsed.ErrorMessage();
    }
}

TEST_F(CatalogueTest, AMissingOrBadCatalogueGivesAnEmptyMapAndALogLine) {
    // Nothing has been written yet, so this is the missing-file case. The file written next is
    // valid JSON of the wrong shape, and it gives the same empty result with a different log line.
    EXPECT_TRUE(Catalogue::LoadLessonJson().empty());
    EXPECT_TRUE(Logged("Course catalogue \"classes\" is missing"));
    Write("classes.json", "{\"classes\": 3}");
    EXPECT_TRUE(Catalogue::LoadLessonJson().empty());
    EXPECT_TRUE(Logged("Course catalogue \"classes\": root.classes: missing or not an array"));
}

}  // namespace
}  // namespace Orvane

/*
 * Turns the course plan and its finished lessons into JSON text. The catalogue is built as one
 * JSON value and printed by the library, while topic files are laid out by hand around questions
 * that the library prints.
 */
#include "ContentWriter.h"

#include <nlohmann/json.hpp>

namespace Orvane {
namespace {

// Ordered: members appear in the order the readers document them.
using Json = nlohmann::ordered_json;

// Each inner pair starts with a string, which makes the library read the braces as an object and
// not an array.
Json TopicEntry(const CoursePlan::Topic& topic) {
    return {{"topic_name", topic.name}, {"topic_desc", topic.description}, {"topic_id", topic.id}};
}

Json GroupEntry(const CoursePlan::Group& group) {
    Json topics = Json::array();
    for (const auto& topic : group.topics) topics.push_back(TopicEntry(topic));
    return {{"group_type", group.groupType}, {"group_name", group.name}, {"topics", topics}};
}

Json QuestionEntry(const GameController::Question& question) {
    return {{"A", question.A},
            {"B", question.B},
            {"operation", GameController::OperationToString(question.operation)}};
}

}  // namespace

std::string ContentWriter::Catalogue(const std::vector<CoursePlan::Class>& classes) {
    Json entries = Json::array();
    for (const auto& each : classes) {
        Json groups = Json::array();
        for (const auto& group : each.groups) groups.push_back(GroupEntry(group));
        entries.push_back({{"class_type", each.type}, {"class_name", each.name}, {"groups", groups}});
    }
    return Json{{"classes", entries}}.dump(2) + "\n";
}

// dump() without an indent keeps a question on one line. JSON allows no trailing comma, so the
// last question and the last lesson end without one.
std::string ContentWriter::TopicFile(const std::vector<LessonMaker::Lesson>& lessons) {
    std::string text = "{\n  \"lessons\": [\n";
    for (std::size_t l = 0; l < lessons.size(); ++l) {
        text += "    {\"questions\": [\n";
        for (std::size_t q = 0; q < lessons[l].size(); ++q)
            text +=
                "      " + QuestionEntry(lessons[l][q]).dump() + (q + 1 < lessons[l].size() ? ",\n" : "\n");
        text += l + 1 < lessons.size() ? "    ]},\n" : "    ]}\n";
    }
    return text + "  ]\n}\n";
}

}  // namespace Orvane
